#pragma once
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Creates components by their type name, so templates can name them.
class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;

    static ComponentRegistry& Global();

    template <typename T>
    void Register(std::string name) {
        Register(std::move(name), [](GameObject& go) -> Component* { return go.AddComponent<T>(); });
    }
    void Register(std::string name, Factory factory);
    bool Contains(std::string_view name) const;
    // Null when the name is unknown.
    Component* Create(std::string_view name, GameObject& target) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
