#include "chart/shown_series.h"

#include <algorithm>
#include <cctype>

bool every_series_shown(const bool shown[kSeriesCount]) {
    return std::all_of(shown, shown + kSeriesCount, [](bool on) { return on; });
}

namespace {

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int series_of(std::string_view name) {
    if (name.size() != 1) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    for (int s = 0; s < kSeriesCount; ++s)
        if (kSeriesLetters[s] == letter) return s;
    return -1;
}

}  // namespace

bool read_series_set(std::string_view text, bool shown[kSeriesCount]) {
    bool set[kSeriesCount] = {};
    bool any = false;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        const int s = series_of(trimmed(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (s < 0 || set[s]) return false;
        set[s] = any = true;
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (!any) return false;
    std::copy(std::begin(set), std::end(set), shown);
    return true;
}

std::string series_set_text(const bool shown[kSeriesCount]) {
    std::string text;
    for (int s = 0; s < kSeriesCount; ++s) {
        if (!shown[s]) continue;
        if (!text.empty()) text += ',';
        text += kSeriesLetters[s];
    }
    return text;
}
