#pragma once
#include "framework/DelayBehaviour.h"

class PlayScene;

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
    // Starts a hint (the hint button and the table's idle timer).
    void InitFunc();
    // Dismisses a showing hint.
    void HideHint();
    // After a move has landed: the no-more-moves offer when nothing is left.
    void HadHint();
    // Hides the bar when it hides itself on play.
    void BottomUIDown();

    // --- Read and refreshed by the table's interface hooks.
    // The mode label's x, kept by the table's hand layout; the bar does not read it.
    float gameStyle_PosX = 0;
    // The theme button's news badge, once the theme services report news; never removed.
    void SetThemeHint();
};
