// The table scene's part of selectability and column layout: long columns
// squeeze their face-up steps with tweens to fit the play height, and get
// the standard steps back when they shorten.
#include "table/PlayScene.h"
#include "table/TipInformation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <vector>

namespace {

constexpr const char* kSafeArea = "main_canvas/root/solitaire_board/SafeArea";
constexpr const char* kColumnShadows = "main_canvas/root/solitaire_board/safe_area/Card_Qu/ShadowManager";

// Gives 0 for a missing or non-rect transform, so such an edge takes nothing from the play height.
float AnchoredY(const engine::Transform* t) {
    return t && t->IsRect() ? static_cast<const engine::RectTransform*>(t)->anchoredPosition().y : 0.0f;
}

}  // namespace

// From the column's last card down, each by the one lying on it.
void PlayScene::SetPokerIsCanSelect(int pile) {
    const Poker_Stack* base = table.StackAt(pile);
    std::vector<Poker*> cards;
    for (int depth = 0; Poker* c = base ? table.GetPoker_Child_Obj(base, depth) : nullptr; ++depth) cards.push_back(c);
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) table.SetPokerIsCanSelect(*it);
}

void PlayScene::Set_Move_Area_PokerIsCanSelect() { table.Set_Move_Area_PokerIsCanSelect(); }

// The height the columns may fill. The safe area is measured once and kept, with 0 meaning not
// measured yet: a height of 1600 with insets of 120 and 200 gives 1280.
float PlayScene::DisplayDistance() {
    if (displayDistance == 0) {
        const engine::Transform* area = transform()->Find(kSafeArea);
        if (area && area->IsRect())
            displayDistance = static_cast<const engine::RectTransform*>(area)->rect().height -
                              std::abs(AnchoredY(area->FindChild("Up"))) - std::abs(AnchoredY(area->FindChild("Down")));
    }
    const TipInformation* tip = tipInformation.get();
    // A hidden tip bar leaves its room to the columns, so 90 more makes 1370. This is added on
    // each call and not stored, because the bar can come and go.
    if (tip && !tip->gameObject()->activeInHierarchy() && tip->transform()->IsRect())
        return displayDistance + std::abs(static_cast<const engine::RectTransform*>(tip->transform())->rect().height);
    return displayDistance;
}

// Places a column's cards as the table's layout says and fits the shadow behind them. An empty
// column returns early and its shadow is left as it was.
void PlayScene::AutoShenSuoPoker(int current_index, bool IsShenSuo) {
    const ColumnLayout layout = table.LayoutColumn(current_index, DisplayDistance());
    if (layout.cards.empty()) return;
    engine::Transform* shadows = transform()->Find(kColumnShadows);
    // The shadows stand in column order, so the first column has child 0.
    const int slot = current_index - PokerTable::kFirstColumn;
    engine::Transform* shadow = shadows && slot < shadows->childCount() ? shadows->GetChild(slot) : nullptr;
    auto* rect = shadow && shadow->IsRect() ? static_cast<engine::RectTransform*>(shadow) : nullptr;
    // Flattened while the cards move; the callback below gives it the new height once they are in
    // place.
    if (rect) rect->SetSizeDelta({rect->sizeDelta().x, 0});
    for (const ColumnLayout::Entry& e : layout.cards) {
        Poker* card = table.PokerAt(e.position);
        if (!card) continue;
        engine::Transform* t = card->transform();
        // With IsShenSuo false, a squeezed column is set in place at once. A column with standard
        // steps still glides where its entries ask for it.
        const bool tween = e.tween && (IsShenSuo || !layout.compressed);
        if (tween) {
            engine::DOLocalMoveY(t, e.y, static_cast<float>(layout.tweenTime)).LinkTo(this);
        } else {
            engine::Vector3 place = t->localPosition();
            place.y = e.y;
            t->SetLocalPosition(place);
        }
    }
    const float height = layout.shadowHeight;
    // A handle, since the shadow may be gone by the time the delayed callback runs.
    const engine::Handle<engine::Transform> held(shadow);
    const auto showShadow = [held, height] {
        engine::Transform* s = held.get();
        if (!s) return;
        if (s->IsRect()) {
            auto* r = static_cast<engine::RectTransform*>(s);
            r->SetSizeDelta({r->sizeDelta().x, height});
        }
        s->gameObject()->SetActive(true);
    };
    // Nothing to wait for, so the shadow shows now and the count is not touched.
    if (layout.hold <= 0) {
        showShadow();
        return;
    }
    // Taps wait until the layout has settled; the delayed callback gives this share back.
    move_Count += 1;
    DelayDo(engine::WaitForSeconds(static_cast<float>(layout.hold)), [this, showShadow] {
        showShadow();
        move_Count -= 1;
    });
}
