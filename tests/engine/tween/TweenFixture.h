/*
 * Gives the tween tests a world to step, short ways to make nodes and reach the manager, and a
 * trace that callbacks write to, so a test can compare what ran, and in which order, with an
 * expected list.
 */
#pragma once
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "support/WorldFixture.h"

#include <string>
#include <vector>

namespace spider::testing {

// A World with a trace of what tween callbacks said, tagged with the frame.
class TweenFixture : public WorldFixture {
protected:
    engine::Transform* Node(const char* name = "node") { return engine::GameObject::Create(name)->transform(); }
    engine::TweenManager& Tweens() { return engine::TweenManager::Get(); }

    // The text is copied into the callback, but the trace is reached through this, so the callback
    // must not run after the fixture is gone.
    std::function<void()> Mark(std::string what) {
        return [this, what] { trace.push_back(what); };
    }
    std::function<void()> MarkFrame(std::string what) {
        // The frame is read when the callback runs, not when it is made.
        return [this, what] { trace.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }

    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace spider::testing
