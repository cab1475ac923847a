#pragma once
#include "framework/DelayBehaviour.h"
#include "table_aids/HintPairs.h"

#include <memory>

class Card;
class PlayScene;
class Poker;

// The table's bottom button bar, the component on
// "main_canvas/root/solitaire_board/layout_buttons". For now it only keeps
// the table; its buttons, the mode label and the hints come with the bar's
// own work, which fills these operations in place.
class BottomUI : public Tarnwick::Helpers::DelayBehaviour {
public:
    PlayScene* gameScene = nullptr;
    // A hint is showing or being prepared.
    bool IsHint = false;

    // Called once by the table at its start.
    void OnStart(PlayScene* game);
    void UpdateHintButton();
    // The game mode's name on the mode label.
    void SetGameStyleLabel();
    // Shows the wand button exactly when GameData::open_magic is set.
    void check_magic_show();
    // Starts a hint (the hint button and the table's idle timer).
    void InitFunc();
    // Dismisses a showing hint.
    void HideHint();
    // After a move has landed: the no-more-moves offer when nothing is left.
    void HadHint();
    // Hides the bar when it hides itself on play.
    void BottomUIDown();

    // ---- Hints: the search over the table (places as HintBoard numbers
    // them: a card's position or a pile base's) and its display on the
    // table's mask "InitMask".
public:
    using InitPriority = ::InitPriority;
    // One hint's state, shared by its steps (BottomUIHintState.h).
    struct HintState;
    // The hint showing or dimming; none between hints.
    std::shared_ptr<HintState> hint;
    // Starts a hint: refused unless the table is idle and in play; dims the
    // table, then shows the moves, a fallback or an explanation.
    void HintFunc();
    // The moves worth showing on the table into the (empty) pairs.
    void GetMovePokers(HintPairs& pairs) const;
    // The head of the pile's movable run, else its base.
    Card* GetTopPoker(int stackIndex) const;
    // The face-up selectable cards among the card and those it lies on.
    int GetPokerParentCount(const Poker* poker) const;
    static void AddDictionary(HintPairs& pairs, int addTF, int keyTF, int pro_number, int childCount);
    // The card or pile base at a search place; null when there is none.
    Card* HintPlace(int place) const;
};
