#pragma once
#include "framework/DelayBehaviour.h"
#include "table_aids/HintPairs.h"

#include "engine/scene/Object.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}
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
    // Starts a hint (the hint button and the table's idle timer).
    void InitFunc();
    // Dismisses a showing hint.
    void HideHint();
    // After a move has landed: the no-more-moves offer when nothing is left.
    void HadHint();
    // Hides the bar when it hides itself on play.
    void BottomUIDown();

    // ---- The bar: its buttons, their gate, the mode label, the wand button
    // and the themes badge.
    static constexpr const char* kGameStyle = "main_canvas/root/solitaire_board/GameStyle";
    static constexpr const char* kBoardMask = "Canvas/BackGround/InitMask";
    static constexpr const char* kMenuDown = "Menu_Down_Button";
    static constexpr const char* kWandButton = "booster_magic";
    static constexpr const char* kThemeButton = "btn_theme";
    static constexpr float kUndoDebounce = 0.2f;

    float gameStyle_PosX = 0;  // kept by the table's hand layout; the bar does not read it
    engine::Handle<engine::Transform> theme_button;
    engine::Handle<engine::Transform> start_button;
    bool IsCloseDibuUI = false;  // the bar is marked hidden; nothing sets it
    engine::Handle<engine::Transform> gameStyleTF;
    bool IsVertical = true;
    std::vector<engine::Handle<engine::Transform>> poker_stack_list;

    // A bar button's press is taken: no hint showing, no deal, no
    // celebration, no card animation. A shown background mask is pressed
    // whatever the answer.
    bool HasUIFunc();
    // The themes red dot, when the theme service has news and it is not there yet.
    void SetThemeHint();
    // The wand button shows once the wand is open to the player.
    void check_magic_show();
    void show_magic_btn(bool is_show);
    // Called first by the buttons that open or change something; nothing yet.
    void JudgeSettleScene();

private:
    void DownUIFunc();
    // Adds the action to the click of the button at path under root; a missing one is skipped.
    void Bind(engine::Transform* root, const char* path, std::function<void(engine::Transform*)> action);
    // The hint mask over the table, when it shows.
    engine::Transform* ShownHintMask() const;
    void OpenWand();
    void Undo(engine::Transform* button);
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
