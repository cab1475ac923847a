#pragma once
#include "engine/scene/Object.h"

#include <functional>

namespace Tarnwick::Helpers {

// A back-key handler: true when it took the key.
using PressBackEventHandler = std::function<bool()>;

// One registered handler. Its owner is the object whose state the handler
// reads: it names the handler (one per owner) and bounds its life.
struct PressBackData {
    PressBackEventHandler handler;
    int order = 0;
    int guid = 0;
    engine::Handle<engine::Object> owner;
};

}  // namespace Tarnwick::Helpers
