#pragma once
#include <string_view>
#include <vector>

namespace engine {

class Transform;
class World;

// The one node-path rule. A path is child names joined by '/', walked from a
// node one level at a time among its direct children: at each level the first
// child of that name in child order, inactive ones included; a missing step
// fails the whole lookup. Names may hold '/': at each level the whole rest of
// the path is first tried as one child's name, then its next segment alone.
// An empty path is the node itself; an empty segment (a leading, doubled or
// trailing '/') is a missing step unless a name holds it whole.
class NodePath {
public:
    // Where a failed walk stopped: the last node reached and the step not found under it.
    struct Miss {
        const Transform* reached = nullptr;
        std::string_view step;
    };

    // Where a path from the world starts: its first segment names a root, or any node.
    enum class Start { Roots, AnyDepth };

    // The first direct child named exactly `name`; '/' in it is no separator.
    static Transform* Child(const Transform& parent, std::string_view name);
    // The node `path` names below `from`, or null (filling `miss` when given).
    static Transform* Walk(const Transform& from, std::string_view path, Miss* miss = nullptr);
    // Every node `path` names from the world: each start node named by the whole
    // path, or by its first segment with the rest walked from there. In
    // hierarchy order (depth first, child order); nodes being destroyed, and
    // what lies below them, start nothing. An empty path names nothing.
    static std::vector<Transform*> FindAll(const World& world, std::string_view path, Start start);
};

}  // namespace engine
