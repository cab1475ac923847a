#pragma once
#include "engine/scene/GameObject.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace engine {

class TemplateFields;

// The one table of component types: each is registered once with its name,
// how to make it, and the one function that reads and writes its template
// properties. Templates create components by name; a live component's type
// name comes from here.
//
//   ComponentRegistry::Global().Register<PlayScene>("PlayScene",
//       [](PlayScene& c, TemplateFields& f) { f.Field("speed", c.speed); });
class ComponentRegistry {
public:
    using Factory = Component* (*)(GameObject&);
    using Fields = std::function<void(Component&, TemplateFields&)>;
    struct Entry {
        std::string name;
        Factory create = nullptr;
        Fields fields;  // empty: the type has no template properties
    };

    static ComponentRegistry& Global();

    // Registering a name or a type again replaces its entry.
    template <typename T>
    void Register(std::string name, std::function<void(T&, TemplateFields&)> fields = {}) {
        Entry entry{std::move(name), [](GameObject& go) -> Component* { return go.AddComponent<T>(); }, {}};
        if (fields) entry.fields = [fields](Component& c, TemplateFields& f) { fields(static_cast<T&>(c), f); };
        Add(std::type_index(typeid(T)), std::move(entry));
    }

    // Null when the name or type is not registered.
    const Entry* Find(std::string_view name) const;
    const Entry* Find(const std::type_info& type) const;
    // The entry of the component's concrete type.
    const Entry* Find(const Component& component) const { return Find(typeid(component)); }
    Component* Create(std::string_view name, GameObject& target) const;
    std::vector<std::string> Names() const;

private:
    void Add(std::type_index type, Entry entry);

    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

}  // namespace engine
