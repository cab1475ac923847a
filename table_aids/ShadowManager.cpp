/*
 * Shows, hides and sizes the shadows under cards and piles. ShadowOf decides which object serves
 * as the shadow: column bases use slots in a separate board node, other bases and cards their own
 * child. The card and column methods measure the view hierarchy through ShadowSizes, so the views
 * must be parented before they are called. The stock and foundation methods instead count filled
 * piles from the table's links and stretch one shared shadow. Missing scenes, nodes or rects are
 * skipped.
 */
#include "table_aids/ShadowManager.h"

#include "table/PlayScene.h"
#include "table_aids/ShadowSizes.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Image.h"

namespace {

constexpr const char* kColumnShadows = "main_canvas/root/solitaire_board/safe_area/Card_Qu/ShadowManager";
constexpr const char* kShadow = "Shadow";
constexpr int kFirstColumn = PokerTable::kFirstColumn;

// Null for a missing or non-rect transform, which lets the size setters below ignore both.
engine::RectTransform* AsRect(engine::Transform* t) {
    return t && t->IsRect() ? static_cast<engine::RectTransform*>(t) : nullptr;
}

// The pile a base stands for, or -1.
int PileOf(const engine::Transform* t) {
    const Poker_Stack* base = t ? t->gameObject()->GetComponent<Poker_Stack>() : nullptr;
    return base ? base->current_Stack_index_i : -1;
}

// Where a base's or card's shadow lives: a column base's slot, else its "Shadow" child.
engine::Transform* ShadowOf(engine::Transform* t) {
    if (!t) return nullptr;
    const int pile = PileOf(t);
    // Slots are numbered from the first column: with columns starting at 13, pile 15 uses slot 2.
    // Cards give -1 and the other bases lower numbers, so both fall through to their own child.
    if (pile >= kFirstColumn) {
        PlayScene* scene = PlayScene::Get();
        engine::Transform* slots = scene ? scene->transform()->Find(kColumnShadows) : nullptr;
        const int slot = pile - kFirstColumn;
        return slots && slot < slots->childCount() ? slots->GetChild(slot) : nullptr;
    }
    return t->FindChild(kShadow);
}

// Keeps the width, as SetWidth keeps the height, so each can be called without undoing the other.
void SetHeight(engine::Transform* shadow, float height) {
    if (engine::RectTransform* r = AsRect(shadow)) r->SetSizeDelta({r->sizeDelta().x, height});
}

void SetWidth(engine::Transform* shadow, float width) {
    if (engine::RectTransform* r = AsRect(shadow)) r->SetSizeDelta({width, r->sizeDelta().y});
}

void Show(engine::Transform* shadow, bool shown) {
    if (shadow) shadow->gameObject()->SetActive(shown);
}

// The table's current face-down spacing; the configured default stands in when no play scene
// exists.
float FaceDownStep() {
    PlayScene* scene = PlayScene::Get();
    return scene ? scene->table.moveBack_Region : GameConfig::Move_Region_Vertical_Beimian_Offset;
}

// Piles first..last whose base has a card on it.
int Filled(int first, int last) {
    PlayScene* scene = PlayScene::Get();
    int count = 0;
    // Both ends are included, and without a scene the count is 0.
    for (int p = first; scene && p <= last; ++p)
        if (const Poker_Stack* base = scene->table.StackAt(p); base && base->child_index != Card::kNone) ++count;
    return count;
}

engine::Transform* PileShadow(int pile) {
    PlayScene* scene = PlayScene::Get();
    const Poker_Stack* base = scene ? scene->table.StackAt(pile) : nullptr;
    return base ? base->transform()->FindChild(kShadow) : nullptr;
}

}  // namespace

// A base with no cards measured gets its shadow hidden. The height is set for column bases only;
// elsewhere just the visibility changes.
void ShadowManager::SetShadow(engine::Transform* currentTF, bool IsFlip) {
    engine::Transform* shadow = ShadowOf(currentTF);
    if (!shadow) return;
    const ShadowSizes::Measure m = ShadowSizes::MeasureCards(currentTF);
    Show(shadow, m.n > 0);
    if (m.n > 0 && PileOf(currentTF) >= kFirstColumn)
        SetHeight(shadow, ShadowSizes::ColumnHeight(currentTF, FaceDownStep(), IsFlip));
}

void ShadowManager::SettingShadow(engine::Transform* currentTF) {
    // Transforms without a Card component are left untouched.
    if (!currentTF || !currentTF->gameObject()->GetComponent<Card>()) return;
    engine::Transform* shadow = ShadowOf(currentTF);
    if (!shadow) return;
    Show(shadow, true);
    SetHeight(shadow, ShadowSizes::DragStartHeight(currentTF, FaceDownStep()));
}

void ShadowManager::SetPokerShadow(engine::Transform* currentTF) {
    const Poker* card = currentTF ? currentTF->gameObject()->GetComponent<Poker>() : nullptr;
    // A face-down card keeps its shadow as it is, neither shown nor hidden.
    if (!card || !card->is_face) return;
    engine::Transform* shadow = currentTF->FindChild(kShadow);
    if (!shadow) return;
    Show(shadow, true);
    SetHeight(shadow, ShadowSizes::RunHeight(currentTF));
}

void ShadowManager::SetSendAreaShadow() {
    engine::Transform* shadow = PileShadow(PokerTable::kFirstStock);
    if (!shadow) return;
    if (auto* image = shadow->gameObject()->GetComponent<engine::Image>()) image->SetColor({0, 0, 0, 0});
    // Counts filled stock piles, not cards: two filled piles give m = 2 however many cards they
    // hold.
    const int m = Filled(PokerTable::kFirstStock, PokerTable::kFirstColumn - 1);
    if (m == 0) return;
    Show(shadow, true);
    ResetShadow(shadow);
    const bool left = GameData::Get().IsLeftHand;
    if (engine::RectTransform* r = AsRect(shadow)) {
        // The pivot goes first because the anchored position is measured to it. Both depend on the
        // left-hand setting, which decides the side the width grows from; y is kept.
        r->SetPivot({ShadowSizes::StockPivotX(left), 0.5f});
        r->SetAnchoredPosition({ShadowSizes::StockX(left), r->anchoredPosition().y});
    }
    SetWidth(shadow, ShadowSizes::StockWidth(m));
}

void ShadowManager::SetAQuShadow() {
    engine::Transform* shadow = PileShadow(0);
    if (!shadow) return;
    // Hidden before counting, so the early return leaves no shadow when the foundations are empty.
    Show(shadow, false);
    const int f = Filled(0, PokerTable::kFirstStock - 1);
    if (f == 0) return;
    Show(shadow, true);
    // Pile 0's shadow serves all the foundations, so its width follows how many are filled.
    SetWidth(shadow, ShadowSizes::FoundationWidth(f));
}

// Looks only at a direct child, so the slot of a column base is not reached from here.
void ShadowManager::ResetShadow(engine::Transform* currentTF) {
    engine::Transform* shadow = currentTF ? currentTF->FindChild(kShadow) : nullptr;
    if (!shadow) return;
    Show(shadow, true);
    if (engine::RectTransform* r = AsRect(shadow)) r->SetSizeDelta({ShadowSizes::kCardWidth, ShadowSizes::kCardHeight});
}

// Only deactivates the shadow; the object stays and SetShadow can show it again.
void ShadowManager::DeleteShadow(engine::Transform* currentTF) { Show(ShadowOf(currentTF), false); }
