// Dragging a run by hand: it follows the pointer in the card layer and, let
// go, lands on the nearest column that takes it or flies back.
#include "table/GameConfig.h"
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/BottomUI.h"
#include "table_aids/ShadowManager.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFlyBackTime = 0.3f;
constexpr float kAfterLanding = 0.1f;

// The camera of the root canvas above the node, or the main camera when there is no canvas or it
// has none. The result can still be null, so callers check it.
engine::Camera* EventCamera(const engine::Transform* t) {
    const engine::Canvas* canvas = engine::Canvas::Of(t);
    engine::Camera* camera = canvas ? canvas->rootCanvas()->worldCamera() : nullptr;
    return camera ? camera : engine::Camera::main();
}

// With no camera, world coordinates pass as screen coordinates unchanged, and
// OnPointerDragDelegate converts back the same way.
engine::Vector3 ToScreen(engine::Camera* camera, engine::Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

void PlayScene::OnPointerBeginDragDelegate(Poker* poker, engine::PointerEventData& eventData) {
    if (BottomUI* bar = bottomUI.get()) bar->BottomUIDown();
    if (!JudgeIsCanTrag(poker)) return;
    if (engine::Transform* mask = transform()->Find(kHintMask); mask && mask->gameObject()->activeSelf())
        if (auto* button = mask->gameObject()->GetComponent<engine::Button>()) button->onClick.Raise();
    engine::Transform* t = poker->transform();
    drag_object = poker;
    // Place and parent are noted before the card moves to the card layer below; afterwards
    // t->parent() would be the layer and the card or base it came from would be lost.
    drag_init_position = t->position();
    drag_Poker_InitTransform = t->parent();
    engine::Camera* camera = EventCamera(t);
    const engine::Vector3 onScreen = ToScreen(camera, t->position());
    // Keeps the grabbed point under the pointer. Pointer at (300, 200) with the card at (310, 180)
    // gives (10, -20), so a pointer at (350, 250) puts the card at (360, 230).
    offsetPos = {onScreen.x - eventData.position.x, onScreen.y - eventData.position.y, 0};
    poker_old_dragParent = t->parent() ? t->parent()->gameObject()->GetComponent<Card>() : nullptr;
    if (engine::Transform* layer = table.poker_parent.get(); layer && t->parent() != layer) t->SetParent(layer, true);
    ShadowManager::Get()->SetPokerShadow(t);
    if (const Poker_Stack* base = table.StackAt(poker->current_Stack_index_i))
        ShadowManager::Get()->SettingShadow(base->transform());
    t->SetLocalScale({1, 1, 1});
}

void PlayScene::OnPointerDragDelegate(Poker* poker, engine::PointerEventData& eventData) {
    // Begin sets drag_object only for a card it accepts, so a refused card gets no further here.
    if (poker != drag_object.get() || !JudgeIsCanTrag(poker)) return;
    isDragingPoker = true;
    engine::Transform* t = poker->transform();
    // The pointer is clamped, not the card, which may still pass the screen edge by offsetPos.
    const float x = std::clamp(eventData.position.x, 0.0f, float(engine::Screen::width()));
    const float y = std::clamp(eventData.position.y, 0.0f, float(engine::Screen::height()));
    engine::Camera* camera = EventCamera(t);
    // The card's own screen depth is kept, because ScreenToWorldPoint needs it to place the card
    // at the same distance from the camera.
    const engine::Vector3 onScreen{x + offsetPos.x, y + offsetPos.y, ToScreen(camera, t->position()).z};
    t->SetPosition(camera ? camera->ScreenToWorldPoint(onScreen) : onScreen);
}

// Compared in the card layer, in canvas units: the card's size is the box,
// the same at any window size.
std::vector<int> PlayScene::GetPokerDragEndPoker(const Poker* poker) const {
    struct Candidate {
        int column;
        float key;
    };
    std::vector<Candidate> found;
    const engine::Vector3 at = table.InCardLayer(poker);
    for (int column = PokerTable::kFirstColumn; column < PokerTable::kPiles; ++column) {
        if (column == poker->current_Stack_index_i) continue;
        Poker_Stack* base = table.StackAt(column);
        if (!base) continue;
        // An empty column is measured from its base, any other from its last card.
        const Card* reference = base->child_index == Card::kNone ? static_cast<Card*>(base) : table.GetLast_Child_Obj(base);
        const engine::Vector3 ref = table.InCardLayer(reference);
        const float dx = std::abs(at.x - ref.x);
        const float dy = std::abs(at.y - ref.y);
        // The smaller product of the two distances wins: 10 by 40 gives 400 and goes ahead of 30
        // by 20 with 600. A column exactly in line on one axis has key 0, whatever the other
        // distance. Equal keys stay in column order through the stable sort.
        if (dx < GameConfig::Poker_Width && dy < GameConfig::Poker_Height) found.push_back({column, dx * dy});
    }
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
    std::vector<int> columns;
    for (const Candidate& c : found) columns.push_back(c.column);
    return columns;
}

void PlayScene::OnPointerEndDelegate(Poker* poker, engine::PointerEventData& /*eventData*/) {
    if (poker != drag_object.get()) return;
    // A gate closed meanwhile (an undo key, a new game) still puts the run back.
    if (!JudgeIsCanTrag(poker)) {
        PutDragBack(false);
        return;
    }
    for (int column : GetPokerDragEndPoker(poker)) {
        // The callback holds its own handle to the old parent, since the next drag overwrites
        // poker_old_dragParent.
        const engine::Handle<Card> old = poker_old_dragParent;
        const bool moved = table.JudgePokerCanMoveIndex(poker, column, true, [old] {
            if (Card* below = old.get()) below->child_index = Card::kNone;
        });
        if (moved) {
            table.SetGameScore(-1);
            GameConfig::SetGameState(GameState::Gaming);
            drag_object = nullptr;
            return;
        }
    }
    // Raised for the flight and the short wait after it, about 0.4 seconds together. The delayed
    // call stands outside the card check, so the count comes back even if the card is gone by
    // then.
    move_Count += 1;
    engine::Transform* t = poker->transform();
    engine::Transform* layer = table.poker_parent.get();
    // The start was saved in world space, but the tween moves in the layer's local space.
    const engine::Vector3 home = layer ? layer->InverseTransformPoint(drag_init_position) : drag_init_position;
    drag_object = nullptr;
    const engine::Handle<Poker> held(poker);
    engine::DOLocalMove(t, {home.x, home.y, t->localPosition().z}, kFlyBackTime).LinkTo(this).OnComplete([this, held] {
        if (Poker* c = held.get()) {
            ShadowManager::Get()->DeleteShadow(c->transform());
            isDragingPoker = false;
            table.SetPokerParentAndPosition(c);
            if (const Poker_Stack* base = table.StackAt(c->current_Stack_index_i))
                ShadowManager::Get()->SetShadow(base->transform(), false);
            AutoShenSuoPoker(c->current_Stack_index_i, false);
        }
        DelayDo(engine::WaitForSeconds(kAfterLanding), [this] { move_Count -= 1; });
    });
}

// Acts only once the card has followed the pointer, as isDragingPoker is set by the first accepted
// drag event and not by picking the card up.
void PlayScene::PointerEndDelegate() {
    if (!isDragingPoker || !drag_object) return;
    PutDragBack(true);
}

// Puts the card back without a flight; tween is only handed on to the column's layout. The drag
// state is cleared first, so it ends even when the card no longer exists.
void PlayScene::PutDragBack(bool tween) {
    Poker* card = drag_object.get();
    drag_object = nullptr;
    isDragingPoker = false;
    if (!card) return;
    ShadowManager::Get()->DeleteShadow(card->transform());
    table.SetPokerParentAndPosition(card);
    AutoShenSuoPoker(card->current_Stack_index_i, tween);
}
