#pragma once
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Transform;
}

namespace Tarnwick::ScenesManager {
class BaseScene;
}

namespace Tarnwick::Helpers {

// The small recurring effects of screens: the icon toast that grows out,
// holds, folds and flies its icon to a button; the new-goals toast that
// leaves a badge on the missions button; and the red-dot news badges, one
// per node.
class MyEffectHelper {
public:
    MyEffectHelper() = default;

    // Grows for 0.5 s and holds 2 s (a press anywhere skips to the end of
    // the hold), then fades its text while the icon slides to the middle
    // (0.5 s), flies the icon to `end` (world, 0.5 s), and calls back.
    // Horizontally at the scene's centre; `start` gives its height and depth.
    static void CreateMessage(ScenesManager::BaseScene* scene, engine::Vector3 start, const std::string& message,
                              const std::string& icon, engine::Vector3 end, std::function<void()> callAction);
    // The same toast with the new-goals text, no skipping, flying to the
    // button; the button then pulses and gets the missions badge, and the
    // callback runs, unless the button is gone by then.
    static void CreateDailyMission(ScenesManager::BaseScene* scene, engine::Vector3 start, engine::Transform* button,
                                   std::function<void()> callAction);
    static void DestoryDailyMission(engine::Transform* button);

    // One badge per node: nothing when it has one. A layer above 0 gives the
    // badge a sorting canvas of its own at that order.
    static void CreateRedDot(engine::Transform* node, engine::Vector2 localPosition, float scale, std::int16_t layer);
    static void DestoryRedDot(engine::Transform* node);
    static bool ExistRedDot(engine::Transform* node);

    static constexpr const char* kToastTemplate = "toast_icon_message_ui.prefab";
    static constexpr const char* kRedDotTemplate = "red_dot_ui";
    static constexpr const char* kRedDotName = "____________RedDot";
    static constexpr const char* kDailyMissionName = "____________DailyMission";
    static constexpr const char* kNewGoalsKey = "message_new_goals_available";
    // What the toast's code binds below its root.
    static constexpr const char* kLabelBackground = "label_background";
    static constexpr const char* kLabel = "label_background/label";
    static constexpr const char* kIconBackground = "icon_background";
    static constexpr const char* kIcon = "icon_background/icon";
};

}  // namespace Tarnwick::Helpers
