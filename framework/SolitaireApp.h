#pragma once
#include "engine/scene/routine/Routine.h"
#include "framework/Program.h"

// The game's application object, on the root object "Marrowfen.prefab":
// starts the game, writes the player record when the application goes to the
// background and when it quits, and may show an app-open advertisement when
// it comes back.
class SolitaireApp : public Tarnwick::Program {
public:
    static constexpr int kTargetFrameRate = 120;
    static constexpr int kEffectCanvasOrder = 32767;

    void OnAppStart() override;
    void OnAppResume() override;
    void OnAppActive(float leave_second) override;
    void OnAppExit() override;

    // The app-open advertisement rule: not on the calendar day of the first
    // start, not before a game was won, not within 60 s of the last app-open
    // advertisement nor 10 s of the last close, not while another
    // advertisement or the rating flow is under way; then one 0.1 s later
    // when the manager has one loaded.
    void check_open_ad();
    // The services after the start-up: analytics 0.1 s in, advertising 0.1 s
    // after that, the reminders 2 s later.
    engine::Routine sdk_init();

private:
    void AfterStartUp();
};
