/*
 * Keeps two maps in step: byName_ owns the entries and byType_ leads from a C++ type to a name.
 * Lookup by type therefore takes two steps, and Add has to clear both sides before it writes.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(std::type_index type, Entry entry) {
    // One name per type and one type per name: drop what either had before.
    if (auto old = byType_.find(type); old != byType_.end()) byName_.erase(old->second);
    // If type A held "Door" and B now registers "Door", A's row goes, or Find on A would return
    // B's entry. erase returns the next iterator, so the loop advances by hand.
    for (auto it = byType_.begin(); it != byType_.end();)
        it = it->second == entry.name ? byType_.erase(it) : std::next(it);
    byType_[type] = entry.name;
    byName_[entry.name] = std::move(entry);
}

// The pointer leads into the map: adding other names leaves it valid, but registering the same
// type again erases the entry it points to.
const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(std::type_index(type));
    return it == byType_.end() ? nullptr : Find(it->second);
}

Component* ComponentRegistry::Create(std::string_view name, GameObject& target) const {
    const Entry* entry = Find(name);
    return entry ? entry->create(target) : nullptr;
}

// Names come out in sorted order, as the map keeps them.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, entry] : byName_) out.push_back(name);
    return out;
}

}  // namespace engine
