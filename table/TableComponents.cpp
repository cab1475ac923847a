/*
 * Ties the component names used in templates to their C++ types and says how each type's fields
 * are filled. RegisterTableComponents hands the registry one function per type that has fields to
 * fill; those functions name the template keys and the members they belong to. Single links pass
 * through RefField, while plain numbers and the list of piles go straight to Field. The key
 * strings are a contract with the templates, so a key changed on one side alone no longer matches.
 */
#include "table/TableComponents.h"

#include "framework/FrameworkComponents.h"
#include "table/Card.h"
#include "table/PlayScene.h"
#include "table/PlayStartScene.h"
#include "table/Poker.h"
#include "table/Poker_Stack.h"
#include "table/TipInformation.h"
#include "table_aids/BottomUI.h"
#include "table_aids/LevelCompletedScene.h"
#include "table_aids/MagicScene.h"
#include "table_aids/NoMove.h"
#include "table_aids/ResurrectionScene.h"
#include "table_aids/UIAppButton.h"
#include "ui_kit/SafeAreaUI.h"

#include "engine/scene/template/TemplateFields.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

namespace {

// One function serves Card, Poker and Poker_Stack, because it needs no more than these four
// members under the same names. Renaming one of them in a single class stops that class's
// registration from compiling.
template <typename T>
void LinkFields(T& card, engine::TemplateFields& f) {
    f.Field("index_list", card.index_list);
    f.Field("child_index", card.child_index);
    f.Field("parent_index", card.parent_index);
    f.Field("current_Stack_index_i", card.current_Stack_index_i);
}

// The setter keeps a reference to the handle, not a copy, so the target lands in the component's
// own member. The component must therefore still exist when the setter runs.
template <typename T>
void RefField(engine::TemplateFields& f, const char* key, engine::Handle<T>& held) {
    f.Ref<T>(key, held.get(), [&held](T* target) { held = target; });
}

// The table template's links: the pile bases in pile order, the card layer,
// the labels, the masks and the celebration's skip button.
void PlaySceneFields(PlayScene& s, engine::TemplateFields& f) {
    // The fields shared by scenes are handled by the common helper; the lines after it add what
    // this table has of its own.
    Tarnwick::Helpers::BaseSceneFields(s, f);
    RefField(f, "safe_area", s.safe_area);
    RefField(f, "poker_parent", s.table.poker_parent);
    RefField(f, "tipInformation", s.tipInformation);
    f.Field("poker_stack_list", s.table.poker_stack_list);
    RefField(f, "img_mask", s.img_mask);
    RefField(f, "shoupai_mask", s.shoupai_mask);
    RefField(f, "auto_shoupai_mask", s.auto_shoupai_mask);
    RefField(f, "magic_anim", s.magic_anim);
    RefField(f, "skip_animation_background", s.skip_animation_background);
}

void PlayStartSceneFields(PlayStartScene& s, engine::TemplateFields& f) {
    Tarnwick::Helpers::BaseSceneFields(s, f);
    RefField(f, "safe_area", s.safe_area);
}

void TipInformationFields(TipInformation& t, engine::TemplateFields& f) {
    RefField(f, "gameTime_Text", t.gameTime_Text);
    RefField(f, "score_Text", t.score_Text);
    RefField(f, "step_Text", t.step_Text);
}

}  // namespace

void RegisterTableComponents(engine::ComponentRegistry& registry) {
    registry.Register<PlayScene>("PlayScene", PlaySceneFields);
    registry.Register<TipInformation>("TipInformation", TipInformationFields);
    registry.Register<Card>("Card", LinkFields<Card>);
    registry.Register<Poker>("Poker", LinkFields<Poker>);
    registry.Register<Poker_Stack>("Poker_Stack", LinkFields<Poker_Stack>);
    // The bottom bar's component sits in the table's template.
    registry.Register<BottomUI>("BottomUI");
    registry.Register<PlayStartScene>("PlayStartScene", PlayStartSceneFields);
    // The button adds no template fields of its own, so the lambda passes on just those of a
    // selectable.
    registry.Register<UIAppButton>(
        "UIAppButton", [](UIAppButton& b, engine::TemplateFields& f) { engine::SelectableTemplateFields(b, f); });
    Tarnwick::Helpers::RegisterScene<NoMove>("NoMove", registry);
    Tarnwick::Helpers::RegisterScene<MagicScene>("MagicScene", registry);
    Tarnwick::Helpers::RegisterScene<ResurrectionScene>("ResurrectionScene", registry);
    Tarnwick::Helpers::RegisterScene<LevelCompletedScene>("LevelCompletedScene", registry);
}
