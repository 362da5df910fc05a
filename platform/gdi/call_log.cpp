/*
 * Keeps a process-wide registry of open call logs, formats logged lines of any length, and names
 * GDI handles for the transcript. Each CallLog adds itself to the registry when built and leaves
 * it at close or destruction, so callers that log object calls can reach every open log. Labels
 * are per log: a handle keeps its first label, and each kind counts its own numbers from 1.
 */
#include "platform/gdi/call_log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "platform/gdi/gdi_handles.h"

namespace {

std::vector<CallLog*>& logs() {
    // A function-local static, so the registry exists even for a CallLog built during static
    // initialisation.
    static std::vector<CallLog*> all;
    return all;
}

const char* kind_prefix(GdiKind kind) {
    switch (kind) {
        case GdiKind::Pen: return "pen";
        case GdiKind::Font: return "font";
        case GdiKind::Brush: return "brush";
        case GdiKind::Dc: return "dc";
        case GdiKind::Bitmap: return "bitmap";
        case GdiKind::Free: break;
    }
    return "object";
}

}  // namespace

CallLog::CallLog() { logs().push_back(this); }

CallLog::~CallLog() { close(); }

void CallLog::close() {
    // open_ makes close idempotent, so the destructor after an explicit close does no second
    // erase.
    if (!open_) return;
    open_ = false;
    auto& all = logs();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<CallLog*>& live_call_logs() { return logs(); }

void CallLog::add(const char* format, ...) {
    char line[1024];
    va_list args;
    va_start(args, format);
    const int length = std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    // vsnprintf returns the full length. A line of 1024 characters or more is formatted again into
    // a string of exactly that size, after a fresh va_start, since the first va_list is spent.
    if (length < static_cast<int>(sizeof line)) {
        lines_.emplace_back(line);
        return;
    }
    std::string longer(static_cast<size_t>(length) + 1, '\0');
    va_start(args, format);
    std::vsnprintf(longer.data(), longer.size(), format, args);
    va_end(args);
    // Drops the extra byte that held vsnprintf's terminator.
    longer.pop_back();
    lines_.push_back(std::move(longer));
}

std::string CallLog::label(uintptr_t handle) {
    if (handle == 0) return "NULL";
    if (const char* stock = gdi_stock_name(handle)) return stock;
    if (auto known = labels_.find(handle); known != labels_.end()) return known->second;
    GdiKind kind;
    if (!gdi_lookup_any(handle, &kind)) {
        char text[40];
        std::snprintf(text, sizeof text, "invalid(0x%llx)", static_cast<unsigned long long>(handle));
        return text;
    }
    // Counters are indexed by kind: the first pen seen reads pen#1, the next pen#2.
    const int number = ++next_number_[static_cast<int>(kind)];
    std::string name = std::string(kind_prefix(kind)) + "#" + std::to_string(number);
    labels_.emplace(handle, name);
    return name;
}

std::string quoted_bytes(const char* bytes, int length) {
    std::string out = "\"";
    for (int i = 0; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte >= 0x20 && byte < 0x7f) {
            out += static_cast<char>(byte);
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        }
    }
    out += '"';
    return out;
}
