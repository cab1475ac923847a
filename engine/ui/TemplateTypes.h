#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/TemplateFields.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// Component types that templates can carry, with the function that reads and
// writes their properties. Registering here also registers the type's factory
// in the ComponentRegistry. A game component registers once at start:
//
//   TemplateTypes::Global().Register<PlayScene>("PlayScene",
//       [](PlayScene& c, TemplateFields& f) { f.Field("speed", c.speed); });
class TemplateTypes {
public:
    using Fields = std::function<void(Component&, TemplateFields&)>;
    struct Entry {
        std::string name;
        Fields fields;  // may be empty: the type has no template properties
    };

    static TemplateTypes& Global();

    template <typename T>
    void Register(std::string name, std::function<void(T&, TemplateFields&)> fields = {}) {
        ComponentRegistry::Global().Register<T>(name);
        Fields erased;
        if (fields) erased = [fields](Component& c, TemplateFields& f) { fields(static_cast<T&>(c), f); };
        Add(std::type_index(typeid(T)), {std::move(name), std::move(erased)});
    }

    const Entry* Find(std::string_view name) const;
    const Entry* Find(const std::type_info& type) const;

private:
    void Add(std::type_index type, Entry entry);

    std::map<std::string, Entry, std::less<>> byName_;
    std::map<std::type_index, std::string> byType_;
};

// Registers the engine's UI components (done once, on first template use).
void RegisterUiTemplateTypes();

}  // namespace engine
