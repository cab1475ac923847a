#pragma once
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
class Transform;
}

// The top menu strip "main_menu_ui" over the table: coins, level, missions
// and the daily bonus. For now the strip is made, slid in and out and
// removed; what it shows comes with the strip itself.
class MainMenuHelper {
public:
    static constexpr const char* kTemplateName = "main_menu_ui";
    static constexpr float kSlideSeconds = 0.25f;
    static constexpr float kHiddenY = 700;

    // Makes the strip under `transform` when there is none, and shows it.
    static void CreateMenu(engine::Transform* transform, bool is_show_task);
    // Slides the strip out and removes it.
    static void DestoryMenu();
    // Post-game steps: show the strip (the queue goes on when it is in),
    // make it ignore input, remove it (the queue goes on when it is gone).
    static void AppendViewMenu(engine::Transform* transform);
    static void AppendDisableMenu();
    static void AppendDestoryMenu();

    // The strip, or none.
    static engine::GameObject* Menu() { return menu.get(); }
    // The strip's coin and experience counters show the record's.
    static constexpr const char* kCoinsNumber = "booster_coins/number";
    static constexpr const char* kCoinsIcon = "booster_coins/icon";
    static constexpr const char* kExperienceNumber = "level_experience/number";
    static void Refresh();

private:
    static bool Make(engine::Transform* parent);

    static inline engine::Handle<engine::GameObject> menu;
};
