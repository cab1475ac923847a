#pragma once
#include "engine/core/Lifeline.h"
#include "framework/SingletonBehaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Tarnwick::Helpers {

// True when the handler took the back key.
using PressBackEventHandler = std::function<bool()>;

struct PressBackData {
    PressBackEventHandler handler;
    int order = 0;
    int guid = 0;
    // The object the handler captures; its handler goes with it.
    engine::Lifeline owner;
};

// The back key's handlers and busy keys. Least form so far: handlers are kept
// in order and busy keys are held; the key's dispatch comes with the back key.
class EscapeInputHelper : public SingletonBehaviour<EscapeInputHelper> {
public:
    std::vector<PressBackData> handlers;
    std::vector<std::string> busys;

    // Ascending order; among equal orders the earlier registration first.
    void Append(PressBackEventHandler handler, int order, int guid, engine::Lifeline owner = {});

    void AppendBusy(const std::string& key);
    void RemoveBusy(const std::string& key);
    void ClearBusy();
    bool IsBusying() const { return !busys.empty(); }
};

}  // namespace Tarnwick::Helpers
