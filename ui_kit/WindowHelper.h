#pragma once
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"

namespace Tarnwick::Helpers {

// The aspect guard: at the end of every frame in which the screen's size
// changed, covers the game with the "support_scene" notice while the longer
// side is 2.5 times the shorter or more, and closes it once it is less.
class WindowHelper : public engine::Component {
public:
    // Makes the guard on an object "WindowHelper", kept across scene loads,
    // unless one is alive already.
    static void StartWindowHelper();

    // Supported: longer side over shorter below this.
    static constexpr float kLongestRatio = 2.5f;
    static constexpr const char* kNoticeScene = "support_scene";

    bool screen_support = true;
    // The size last measured; none at the start, so the first frame measures.
    engine::Vector2 screen_size;

    void Start() override;

private:
    engine::Routine Watch();
    void Measure();
};

}  // namespace Tarnwick::Helpers
