#pragma once
#include "table/Card.h"
#include "table/GameType.h"
#include "table/PokerSuit.h"

#include <string>

namespace Spider {
struct FrontType;
}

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

    // The names of the card view's pictures (template "Poker_Vertical.prefab").
    static constexpr const char* kPokerBack = "PokerBack";
    static constexpr const char* kNumber = "Number";
    static constexpr const char* kSmallVariety = "SmallVariety";
    static constexpr const char* kBigVariety = "BigVariety";
    static constexpr const char* kMask = "Mask";
    static constexpr const char* kShadow = "Shadow";
    // Where the pictures are found: a face style's folder, the card backs.
    static constexpr const char* kFrontsFolder = "Assets/Builds/themes/poker_fronts/";
    static constexpr const char* kBacksFolder = "Assets/Builds/themes/poker_backgrounds/";
    static constexpr const char* kShadowSprite = "Assets/Builds/common/textures/poker_shadow.png";

    // Brings pokerSuit in line with the current game type.
    void InitSetPokerImage();
    // The suit adjustment, then the face painted with the card front that
    // applies to this card (the theme record's, or the last completed one's
    // for a card of a front still being collected).
    void SetPokerImage();
    // Paints a face of the style, suit and rank on this view; the flags do
    // not change it.
    void SetPokerFaceImage(const Spider::FrontType& front, PokerSuit poker_suit, int poker_number, bool IsVertical,
                           bool Show);
    // Paints the card as it lies: its face when face up, else the back of
    // the theme record's back style (its first style when that has no picture).
    void Set_Poker_Texture(bool is_fa);
    // A face-up card that cannot be picked up shows its dimming Mask.
    void Set_Is_Can_Select(bool isSelect);
    void Set_Poker_Face_Select(bool IsFace, bool CanSelect);
    // The number after the last "_" of the back style's name; 0 without one.
    static int pokerBackNumber();
    // Turns a face-down card face up: narrows to nothing in 0.1 s, shows its
    // face, widens again in 0.1 s, keeping its pile's shadow up to date
    // unless DoMagic. A face-up card is left alone.
    void FlipPoker(bool DoMagic);
    // childIndex -1 keeps the child link.
    void SetThreeIndex(int parentIndex, int currentIndex, int childIndex);
};
