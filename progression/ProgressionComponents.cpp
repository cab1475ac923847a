/*
 * Makes the progression scenes and the booster counter known to the component registry by name.
 * The scenes need no fields of their own described here, while the counter also lists what its
 * template fills in.
 */
#include "progression/ProgressionComponents.h"

#include "framework/FrameworkComponents.h"
#include "progression/ChallengesScene.h"
#include "progression/DailyBonusScene.h"
#include "progression/DailyMissionScene.h"
#include "progression/StaticBoosterNumberUI.h"

#include "engine/ui/canvas/Text.h"

void RegisterProgressionComponents(engine::ComponentRegistry& registry) {
    Tarnwick::Helpers::RegisterScene<ChallengesScene>("ChallengesScene", registry);
    Tarnwick::Helpers::RegisterScene<DailyMissionScene>("DailyMissionScene", registry);
    Tarnwick::Helpers::RegisterScene<DailyBonusScene>("DailyBonusScene", registry);
    registry.Register<StaticBoosterNumberUI>("StaticBoosterNumberUI", [](StaticBoosterNumberUI& c,
                                                                         engine::TemplateFields& f) {
        f.Field("booster", c.booster);
        // The label is a reference to another component, so it is passed with its current value
        // and a setter, unlike the plain booster string.
        f.Ref<engine::Text>("number_label", c.number_label.get(), [&c](engine::Text* t) { c.number_label = t; });
    });
}
