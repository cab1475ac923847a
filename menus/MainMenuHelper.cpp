/*
 * Builds the menu strip from its template, keeps its coin and experience counters current, and
 * slides it in or out, either at once or as steps of the post-game queue. The strip lives in one
 * shared handle, which Make fills and the other methods test before use. A queued step that
 * returns true holds the queue until MyStackHelper::UpdateStack is called, so its slide must end
 * in that call; one that returns false has nothing to wait for.
 */
#include "menus/MainMenuHelper.h"

#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "framework/GameData.h"
#include "framework/MyStackHelper.h"
#include "framework/StringExtension.h"
#include "progression/BoosterHelper.h"

#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"

namespace {

// Slides the strip to y. `done` runs when the slide ends, on a timer of its
// own: a strip destroyed meanwhile ends its tween silently, and the queue
// waiting on `done` must still go on.
void Slide(engine::GameObject* strip, float y, std::function<void()> done) {
    // Without a strip or a RectTransform nothing moves, yet `done` still comes after the same 0.25
    // seconds.
    if (auto* rect = strip ? strip->GetComponent<engine::RectTransform>() : nullptr)
        engine::DOAnchorPosY(rect, y, MainMenuHelper::kSlideSeconds);
    engine::DelayedCall(MainMenuHelper::kSlideSeconds, [done = std::move(done)] {
        if (done) done();
    });
}

void SlideOutAndRemove(std::function<void()> done) {
    engine::Handle<engine::GameObject> strip = MainMenuHelper::Menu();
    // The callback holds a handle, since the strip may be destroyed by others during the slide;
    // `done` then still runs.
    Slide(strip.get(), MainMenuHelper::kHiddenY, [strip, done = std::move(done)] {
        if (engine::GameObject* gone = strip.get()) engine::Object::Destroy(gone);
        if (done) done();
    });
}

}  // namespace

bool MainMenuHelper::Make(engine::Transform* parent) {
    // A strip that exists stays under its present parent, and its counters are not refreshed here.
    if (menu) return true;
    const auto found = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Template>(kTemplateName);
    if (!found || !parent) return false;
    Tarnwick::Helpers::LoaderAssetResolver assets;
    engine::TemplateLoader loader(&assets);
    engine::GameObject* made = loader.Instantiate(*found);
    if (!made) return false;
    made->transform()->SetParent(parent, false);
    menu = made;
    // Refresh reads `menu`, so the handle must be set first.
    Refresh();
    return true;
}

void MainMenuHelper::Refresh() {
    engine::GameObject* strip = menu.get();
    if (!strip) return;
    // A path or Text that the template lacks is skipped.
    const auto show = [strip](const char* path, const std::string& text) {
        engine::Transform* node = strip->transform()->Find(path);
        if (auto* label = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr) label->SetText(text);
    };
    show(kCoinsNumber, Tarnwick::Extensions::StringExtension::ToLongString(
                           static_cast<std::int32_t>(BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins))));
    show(kExperienceNumber, std::to_string(GameData::Get().total_experience) + " XP");
}

void MainMenuHelper::CreateMenu(engine::Transform* transform, bool /*is_show_task*/) {
    if (Make(transform)) menu->SetActive(true);
}

void MainMenuHelper::DestoryMenu() {
    if (menu) SlideOutAndRemove(nullptr);
}

void MainMenuHelper::AppendViewMenu(engine::Transform* transform) {
    // The step may run long after this call, so the parent is held by handle and looked up again
    // then.
    engine::Handle<engine::Transform> parent(transform);
    MyStackHelper::AppendStack([parent] {
        // Must be read before Make, which sets `menu`.
        const bool existed = static_cast<bool>(menu);
        if (!Make(parent.get())) return false;  // nothing to wait for
        menu->SetActive(true);
        auto* rect = menu->GetComponent<engine::RectTransform>();
        // Only a strip made just now is moved: from y 0 it would start at 300 and slide to 0. One
        // already there slides from where it stands.
        if (!existed && rect) rect->SetAnchoredPosition({rect->anchoredPosition().x, rect->anchoredPosition().y + 300});
        Slide(menu.get(), 0, [] { MyStackHelper::UpdateStack(); });
        return true;
    });
}

void MainMenuHelper::AppendDisableMenu() {
    MyStackHelper::AppendStack([] {
        if (engine::GameObject* strip = menu.get()) {
            auto* group = strip->GetComponent<engine::CanvasGroup>();
            if (!group) group = strip->AddComponent<engine::CanvasGroup>();
            group->SetInteractable(false);
        }
        return false;
    });
}

void MainMenuHelper::AppendDestoryMenu() {
    MyStackHelper::AppendStack([] {
        if (menu) SlideOutAndRemove([] { MyStackHelper::UpdateStack(); });
        else MyStackHelper::UpdateStack();
        return true;
    });
}
