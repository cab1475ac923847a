#include "framework/Program.h"

#include "engine/core/Time.h"

namespace Tarnwick {

void Program::Start() { OnAppStart(); }

// The hook names keep their historic meaning: "resume" is the way out, "active" the way back.
void Program::OnApplicationPause(bool pause) {
    if (pause == isPause) return;
    isPause = pause;
    const float now = engine::Time::realtimeSinceStartup();
    if (pause)
        OnAppResume();
    else
        OnAppActive(now - realtimeSinceStartup);
    realtimeSinceStartup = now;
}

void Program::OnApplicationQuit() { OnAppExit(); }

}  // namespace Tarnwick
