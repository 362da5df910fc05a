/*
 * Walks the source tree under a root and collects, as text lines, every include that breaks the
 * folder table. sources_of picks the .h and .cpp files of the table's folders and of platform.
 * check_file reads each file's include lines through includes_of and flags Qt headers outside
 * platform/qt/ and quoted includes into a folder its own may not use. For window-free files it
 * also follows quoted includes through reached_window to platform/win32.h or a Qt header. Faults
 * gather in one vector, in sorted file order.
 */
#include "tests/layering/layering_check.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

// The folders a folder's files may include from, besides its own.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"model", {"platform"}},
    {"settings", {"model", "resources"}},
    {"chart", {"model", "platform"}},
    {"fit", {"settings", "model"}},
    {"sweep", {"chart", "settings", "model", "platform"}},
    {"dialogs", {"sweep", "fit", "settings", "chart", "model", "platform", "resources"}},
    {"app", {"dialogs", "sweep", "fit", "settings", "chart", "model", "platform", "resources"}},
    {"cli", {"dialogs", "sweep", "fit", "settings", "chart", "model", "platform"}},
    {"tools", {"fit", "settings", "model", "platform"}},
};

// Files that must not reach the Win32 subset or Qt, through any header.
bool is_window_free(const std::string& file) {
    // A path with no slash gives its whole name as the folder, which matches none of these.
    const std::string folder = file.substr(0, file.find('/'));
    if (folder == "model" || folder == "settings" || folder == "fit" || folder == "tools") return true;
    // The sweep engine; its plot is a chart.
    return folder == "sweep" && file.find("sweep_plot") == std::string::npos;
}

struct Include {
    bool quoted;
    std::string path;
};

std::vector<Include> includes_of(const fs::path& file) {
    // Spaces may sit around '#' and 'include'; group 1 is the opening delimiter, group 2 the path
    // up to the first '>' or '"'. A file that cannot be opened yields no includes.
    static const std::regex kInclude(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, kInclude)) found.push_back({match[1] == "\"", match[2]});
    return found;
}

// <QWidget> counts; a bare <Q> does not.
bool is_qt(const Include& include) { return !include.quoted && include.path.size() > 1 && include.path[0] == 'Q'; }

// The forbidden header the file reaches through its quoted includes, or "".
std::string reached_window(const fs::path& root, const std::string& file, std::set<std::string>* seen) {
    // A file already visited yields nothing, which ends include cycles.
    if (!seen->insert(file).second) return "";
    for (const Include& include : includes_of(root / file)) {
        if (is_qt(include)) return "<" + include.path + ">";
        if (!include.quoted) continue;
        if (include.path == "platform/win32.h") return include.path;
        // Quoted paths resolve against root only, so an include not found there is not followed.
        if (!fs::exists(root / include.path)) continue;
        const std::string through = reached_window(root, include.path, seen);
        // The first hit ends the search and comes back as a chain, e.g. "chart/chart.h ->
        // platform/win32.h".
        if (!through.empty()) return include.path == through ? through : include.path + " -> " + through;
    }
    return "";
}

std::vector<std::string> sources_of(const fs::path& root) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string file = fs::relative(entry.path(), root).generic_string();
        const std::string folder = file.substr(0, file.find('/'));
        if (kMayInclude.count(folder) || folder == "platform") files.push_back(file);
    }
    // Directory order is unspecified; sorting keeps the fault list stable.
    std::sort(files.begin(), files.end());
    return files;
}

void check_file(const fs::path& root, const std::string& file, std::vector<std::string>* faults) {
    const std::string folder = file.substr(0, file.find('/'));
    const bool qt_file = file.rfind("platform/qt/", 0) == 0;
    for (const Include& include : includes_of(root / file)) {
        if (is_qt(include) && !qt_file)
            faults->push_back(file + ": includes <" + include.path + ">, only platform/qt/ knows Qt");
        // Platform files may include any quoted path, but the Qt check above still applies to
        // them.
        if (!include.quoted || folder == "platform") continue;
        const std::string target = include.path.substr(0, include.path.find('/'));
        // Never end here: sources_of keeps only table folders and platform, and platform files
        // left at the line above.
        const auto allowed = kMayInclude.find(folder);
        if (target != folder && include.path.find('/') != std::string::npos && !allowed->second.count(target))
            faults->push_back(file + ": includes " + include.path);
    }
    // One include can give two faults: a direct one above and a reach from here.
    if (!is_window_free(file)) return;
    std::set<std::string> seen;
    const std::string reached = reached_window(root, file, &seen);
    if (!reached.empty()) faults->push_back(file + ": reaches " + reached);
}

}  // namespace

std::vector<std::string> layering_faults(const fs::path& root) {
    std::vector<std::string> faults;
    for (const std::string& file : sources_of(root)) check_file(root, file, &faults);
    return faults;
}
