#include "engine/scene/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Global() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string name, Factory factory) { factories_[std::move(name)] = std::move(factory); }

bool ComponentRegistry::Contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }

Component* ComponentRegistry::Create(std::string_view name, GameObject& target) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second(target);
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine
