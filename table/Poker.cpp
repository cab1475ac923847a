#include "table/Poker.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace {

// A card's place 0..51 within its pack.
int PlaceInPack(int v) { return v > 51 ? v - 52 : v; }

}  // namespace

int Poker::NumberOf(int v) { return v % 13 + 1; }

PokerSuit Poker::SuitInGame(PokerSuit suit, GameType type) {
    switch (type) {
        case GameType::Simple:
            return PokerSuit::Spade;
        case GameType::Normal:
            return suit == PokerSuit::Heart || suit == PokerSuit::Diamond ? PokerSuit::Heart : PokerSuit::Spade;
        case GameType::Hard:
            break;
    }
    return suit;
}

PokerSuit Poker::SuitOf(int v, GameType type) {
    return SuitInGame(static_cast<PokerSuit>(PlaceInPack(v) / 13), type);
}

void Poker::SetIndex(int v) {
    pokerNumber = NumberOf(v);
    pokerSuit = SuitOf(v, GameData::Get().gameType);
    index = v;
}

void Poker::InitSetPokerImage() { pokerSuit = SuitInGame(pokerSuit, GameData::Get().gameType); }

void Poker::SetPokerImage() {
    InitSetPokerImage();
    // The face itself comes from the chosen card-front style of the theme
    // service; the table scene completes this painting.
}

void Poker::Set_Poker_Texture(bool is_fa) {
    if (is_face) {
        SetPokerImage();
        return;
    }
    // The back comes from the chosen card-back style of the theme service;
    // the table scene completes this painting.
}

void Poker::Set_Is_Can_Select(bool isSelect) {
    is_can_select = isSelect;
    // The mask's picture is the card-front style's, set with the face.
    if (engine::Transform* mask = transform()->FindChild("Mask")) mask->gameObject()->SetActive(is_face && !isSelect);
}

void Poker::Set_Poker_Face_Select(bool IsFace, bool CanSelect) {
    is_face = IsFace;
    SetPokerImage();
    Set_Is_Can_Select(CanSelect);
}

void Poker::FlipPoker(bool DoMagic) {
    if (is_face) return;
    is_face = true;
    // The turn itself (width to 0 and back in two halves, the pile's shadow
    // kept up to date unless DoMagic) comes with the table scene; until then
    // the card shows its face at once.
    Set_Poker_Texture(true);
}

void Poker::SetThreeIndex(int parentIndex, int currentIndex, int childIndex) {
    parent_index = parentIndex;
    current_Stack_index_i = currentIndex;
    if (childIndex != -1) child_index = childIndex;
}
