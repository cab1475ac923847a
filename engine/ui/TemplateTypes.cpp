/*
 * Keeps template types in two maps, one from C++ type to name and one from name to entry, so a
 * lookup by type ends in the lookup by name.
 */
#include "engine/ui/TemplateTypes.h"

namespace engine {

TemplateTypes& TemplateTypes::Global() {
    static TemplateTypes types;
    return types;
}

void TemplateTypes::Add(std::type_index type, Entry entry) {
    // Runs before the next line moves entry away.
    byType_[type] = entry.name;
    byName_[entry.name] = std::move(entry);
}

const TemplateTypes::Entry* TemplateTypes::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const TemplateTypes::Entry* TemplateTypes::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : Find(it->second);
}

}  // namespace engine
