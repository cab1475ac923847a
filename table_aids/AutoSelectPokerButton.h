#pragma once

class PlayScene;
class PokerAni;

// The auto-complete button "main_canvas/root/solitaire_board/skip_background"
// (its button "btn_skip"): offered while every card on the table is face up
// and selectable, so the stock is empty and every column is one run.
class AutoSelectPokerButton {
public:
    static constexpr const char* kBackground = "main_canvas/root/solitaire_board/skip_background";
    static constexpr const char* kButton = "main_canvas/root/solitaire_board/skip_background/btn_skip";
    static constexpr const char* kLabel = "main_canvas/root/solitaire_board/skip_background/btn_skip/label";

    AutoSelectPokerButton(PlayScene* game, PokerAni* pokerAni) : gameScene(game), ani(pokerAni) {}

    // Not in Celebrate_Finish, and all 104 cards face up and selectable.
    bool IsShouPoker();
    // Shows the button exactly when IsShouPoker. It is offered as a move
    // starts, but its press starts auto-complete only at rest (no run flying,
    // no collection pending), so nothing is flown twice.
    void ShowAutoButton();
    void SetInteractable(bool interactable);
    void CloseButton();

    PlayScene* gameScene;
    PokerAni* ani;
    bool isShouPoker = false;

private:
    void Start();
};
