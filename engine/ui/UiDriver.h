#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/NodePath.h"

#include <string_view>

namespace engine {

class GameObject;
class World;

// Drives the UI the way a player would, for tests: finds a node by path,
// queues pointer events at its centre on screen and steps the world. A path's
// first step names a node at any depth ("main_canvas/root/close_button").
class UiDriver {
public:
    explicit UiDriver(World& world, double frameSeconds = 1.0 / 60.0);

    // The node a path means on screen, among those NodePath::FindAll gives: the
    // active one on the topmost canvas, the later in hierarchy order (drawn
    // over) on a tie; an inactive one only when no active one matches.
    static GameObject* FindOnTop(World& world, std::string_view path, NodePath::Start start);
    GameObject* Find(std::string_view path) const { return FindOnTop(world_, path, NodePath::Start::AnyDepth); }
    // The centre of the node's rectangle in screen pixels (origin bottom-left).
    Vector2 ScreenCenter(const GameObject* go) const;
    // The topmost object the pointer would hit there.
    GameObject* HitAt(Vector2 screenPoint) const;
    // Whether a press at the node's centre reaches the node or something below it.
    bool IsReachable(std::string_view path) const;

    // Press and release at the node's centre in one frame. False when the node
    // is missing or something else lies on top (the click is still made).
    bool Click(std::string_view path);
    // Press at the centre, move by `screenDelta` in `steps` frames, release.
    bool Drag(std::string_view path, Vector2 screenDelta, int steps = 5);

    void PointerDown(Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void PointerUp(Vector2 screenPoint);
    void Step(int frames = 1);

private:
    bool Reaches(const GameObject* target, Vector2 point) const;

    World& world_;
    double frame_;
};

}  // namespace engine
