#pragma once
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Tarnwick::Helpers {

// An instance of the named template under `parent` (the scene root when
// null), keeping the template's local placement; what it names comes
// through the asset lookup too. Null, with a warning naming `caller`, when
// there is no such template.
engine::GameObject* InstantiateTemplate(std::string_view name, engine::Transform* parent, std::string_view caller);

}  // namespace Tarnwick::Helpers
