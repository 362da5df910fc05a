// Finding resources by name, and the program's own embedded script.
#include <cstdint>
#include <cstdio>
#include <strings.h>

#include "platform/rc/resources.h"

namespace rc {

extern const char kEmbeddedScript[];
extern const std::size_t kEmbeddedScriptSize;

namespace {

template <typename Record>
const Record* find_named(const std::vector<Record>& records, const char* name) {
    if (!name) return nullptr;
    // A small integer in place of a pointer names a numbered resource.
    std::string number;
    if (reinterpret_cast<uintptr_t>(name) >> 16 == 0) {
        number = std::to_string(reinterpret_cast<uintptr_t>(name));
        name = number.c_str();
    }
    for (const Record& record : records) {
        if (strcasecmp(record.name.c_str(), name) == 0) return &record;
    }
    return nullptr;
}

ResourceSet parse_embedded() {
    std::string error;
    std::optional<ResourceSet> set = parse_resource_script(std::string(kEmbeddedScript, kEmbeddedScriptSize), &error);
    if (set) return std::move(*set);
    // Only a broken build gets here: say so once and carry on without
    // resources, so windows and dialogs report their own failures.
    std::fprintf(stderr, "quorvane: embedded resources: %s\n", error.c_str());
    return {};
}

}  // namespace

const Menu* find_menu(const ResourceSet& set, const char* name) { return find_named(set.menus, name); }

const AcceleratorTable* find_accelerators(const ResourceSet& set, const char* name) {
    return find_named(set.accelerators, name);
}

const DialogTemplate* find_dialog(const ResourceSet& set, const char* name) { return find_named(set.dialogs, name); }

const ResourceSet& program_resources() {
    static const ResourceSet set = parse_embedded();
    return set;
}

}  // namespace rc
