#pragma once
#include "table/Card.h"
#include "table/GameType.h"
#include "table/PokerSuit.h"

// A playing card on the table: one per card view.
class Poker : public Card {
public:
    int index = 0;                          // identity 0..103: two packs of 52
    PokerSuit pokerSuit = PokerSuit::Spade;
    int pokerNumber = 1;                    // 1 Ace .. 11 Jack, 12 Queen, 13 King
    bool is_can_select = true;
    bool is_face = false;
    bool isFliping = false;
    bool IsShake = false;

    int Index() const { return index; }
    // Takes identity v (0..103) and derives suit and rank under the current
    // game type of the player record, so the game type must be set first.
    void SetIndex(int v);

    // The rank and the suit that identity v shows in a game of the type.
    static int NumberOf(int v);
    static PokerSuit SuitOf(int v, GameType type);
    // The suit as a game of the type shows it: two suits fold black into
    // Spade and red into Heart, one suit shows Spade only.
    static PokerSuit SuitInGame(PokerSuit suit, GameType type);

    // Brings pokerSuit in line with the current game type.
    void InitSetPokerImage();
    // The suit adjustment, then the face painted from the card-front style.
    void SetPokerImage();
    // Paints the card as it lies: its face when face up, else the back.
    void Set_Poker_Texture(bool is_fa);
    // A face-up card that cannot be picked up shows its dimming Mask.
    void Set_Is_Can_Select(bool isSelect);
    void Set_Poker_Face_Select(bool IsFace, bool CanSelect);
    // Turns a face-down card face up; a face-up card is left alone.
    void FlipPoker(bool DoMagic);
    // childIndex -1 keeps the child link.
    void SetThreeIndex(int parentIndex, int currentIndex, int childIndex);
};
