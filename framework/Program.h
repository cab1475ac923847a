#pragma once
#include "framework/SingletonBehaviour.h"

namespace Tarnwick {

// The application object: turns the engine's start, pause, return and quit
// notifications into four hooks that a derived application fills. A pause
// state the engine repeats reaches the hooks once.
class Program : public Helpers::SingletonBehaviour<Program> {
public:
    // The last pause state reported.
    bool isPause = false;
    // The real time (seconds since the application started) at the last change of isPause.
    float realtimeSinceStartup = 0;

    virtual void OnAppStart() {}
    // The application went to the background.
    virtual void OnAppResume() {}
    // The application is back after `leave_second` seconds away.
    virtual void OnAppActive(float leave_second) {}
    virtual void OnAppExit() {}

    void Start() override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;
};

}  // namespace Tarnwick
