// Column layout: long columns share the play height among their face-up
// steps; shorter ones get the standard steps back.
#include "table/PokerTable.h"

#include "table/GameConfig.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

bool ColumnLayout::Tweens() const {
    return std::any_of(cards.begin(), cards.end(), [](const Entry& e) { return e.tween; });
}

namespace {

// The compressed face-up step: what the face-down steps leave of the play
// height, shared by the face-up cards. A column of face-down cards only has
// no face-up step to share.
float CompressedStep(float displayDistance, float faceDownStep, int n, int f) {
    if (n == f) return 0.0f;
    return std::max(0.0f, (displayDistance - faceDownStep * float(f)) / float(n - f));
}

}  // namespace

ColumnLayout PokerTable::LayoutColumn(int current_index, float displayDistance) const {
    ColumnLayout layout;
    layout.pile = current_index;
    const float up = -GameConfig::Move_Region_Vertical_Offset;  // 56
    const float down = -moveBack_Region;                        // 23
    layout.step = up;
    const Poker_Stack* base = StackAt(current_index);
    if (!IsColumn(current_index) || !base) return layout;
    const std::vector<Poker*> cards = base->GetComponentsInChildren<Poker>(true);
    const int n = static_cast<int>(cards.size());
    if (n == 0) return layout;
    const int f = static_cast<int>(std::count_if(cards.begin(), cards.end(), [](const Poker* c) { return !c->is_face; }));
    layout.compressed = down * float(f) + up * float(n - f) >= displayDistance;
    if (layout.compressed) layout.step = CompressedStep(displayDistance, down, n, f);
    float h = 0;
    for (int i = 0; i < n; ++i) {
        const Poker* card = cards[i];
        const bool onBase = i == 0;
        const bool onFaceUp = !onBase && cards[i - 1]->is_face;
        const float y = card->transform()->localPosition().y;
        if (onBase) {
            layout.cards.push_back({card->index_list, 0.0f, false});
            h += GameConfig::Shadow_Vertical_Height;
        } else if (layout.compressed) {
            layout.cards.push_back({card->index_list, onFaceUp ? -layout.step : -down, onFaceUp});
            h += onFaceUp ? layout.step : down;
        } else {
            // Only a card off its standard step moves.
            const float want = onFaceUp && card->is_face ? -up : -down;
            if (std::lround(y) != std::lround(want)) layout.cards.push_back({card->index_list, want, true});
            h += -want;
        }
    }
    layout.shadowHeight = h;
    if (layout.compressed) {
        layout.tweenTime = layout.hold = ColumnLayout::kCompressTime;
    } else if (layout.Tweens()) {
        layout.tweenTime = layout.hold = ColumnLayout::kRestoreTime;
    }
    return layout;
}

void PokerTable::ApplyColumnLayout(const ColumnLayout& layout) {
    for (const ColumnLayout::Entry& e : layout.cards)
        if (Poker* card = PokerAt(e.position)) {
            engine::Vector3 place = card->transform()->localPosition();
            place.y = e.y;
            card->transform()->SetLocalPosition(place);
        }
}
