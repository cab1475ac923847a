#pragma once
#include <string>
#include <typeinfo>

namespace engine {

// A type's own name as a person writes it: without namespaces, enclosing
// classes or template arguments ("LoaderHelper" for
// Tarnwick::Helpers::LoaderHelper, "ObjectsHelper" for ObjectsHelper<Card>).
// Objects and stored keys named after a type use it.
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
