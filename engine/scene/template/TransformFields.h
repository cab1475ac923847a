#pragma once

namespace engine {

class TemplateFields;
class Transform;

// The template properties of a node's transform (a rect transform's anchors,
// pivot, size and anchored position, or a plain one's local position; then
// rotation and scale), read or written like a component's.
void TransformFields(Transform& t, TemplateFields& f);

}  // namespace engine
