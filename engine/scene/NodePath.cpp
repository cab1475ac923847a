/*
 * Finds nodes by name path. Child tests one level, Walk repeats it down the path, and FindAll
 * picks start nodes from the world and hands the rest of the path to Walk. Nothing is stored
 * between calls.
 */
#include "engine/scene/NodePath.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {

Transform* NodePath::Child(const Transform& parent, std::string_view name) {
    for (Transform* c : parent.children())
        if (c->gameObject()->name() == name) return c;
    return nullptr;
}

Transform* NodePath::Walk(const Transform& from, std::string_view path, Miss* miss) {
    if (path.empty()) return const_cast<Transform*>(&from);
    const Transform* node = &from;
    // For "a/b/c" this tries a child named "a/b/c", then "a"; under "a" it tries "b/c", then "b";
    // then "c". A matched step is final: if the walk fails further down, a later sibling of the
    // same name is not tried.
    for (;;) {
        auto slash = path.find('/');
        if (slash != std::string_view::npos)
            if (Transform* whole = Child(*node, path)) return whole;
        std::string_view step = path.substr(0, slash);
        Transform* next = step.empty() ? nullptr : Child(*node, step);
        if (!next) {
            // The step is a view into the caller's path, so it is valid only as long as that text.
            if (miss) *miss = {node, step};
            return nullptr;
        }
        if (slash == std::string_view::npos) return next;
        node = next;
        path = path.substr(slash + 1);
    }
}

std::vector<Transform*> NodePath::FindAll(const World& world, std::string_view path, Start start) {
    std::vector<Transform*> found;
    if (path.empty()) return found;
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto consider = [&](Transform* t) {
        const std::string& name = t->gameObject()->name();
        if (name == path) found.push_back(t);
        else if (!first.empty() && !rest.empty() && name == first)
            if (Transform* hit = Walk(*t, rest)) found.push_back(hit);
    };
    const auto& roots = world.RootTransforms();
    // Pushed in reverse, so that popping from the back visits the first root, and later the first
    // child, first.
    std::vector<Transform*> stack(roots.rbegin(), roots.rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        if (t->gameObject()->IsDestroying()) continue;
        consider(t);
        if (start == Start::AnyDepth) stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    return found;
}

}  // namespace engine
