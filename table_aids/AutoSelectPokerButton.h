#pragma once

class PlayScene;
class PokerAni;

// The auto-complete button "main_canvas/root/solitaire_board/skip_background".
// For now it stays hidden as the template has it; auto-complete's own work
// fills these operations in place.
class AutoSelectPokerButton {
public:
    AutoSelectPokerButton(PlayScene* game, PokerAni* pokerAni) : gameScene(game), ani(pokerAni) {}

    // Offers the button when the table can be finished automatically.
    void ShowAutoButton();
    void SetInteractable(bool interactable);
    void CloseButton();

    PlayScene* gameScene;
    PokerAni* ani;
};
