#pragma once
#include "framework/PressBackData.h"
#include "framework/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace Tarnwick::Helpers {

// The back key (Escape on the desktop). Handlers are asked in ascending
// order, equal orders in the order they registered, until one takes the key.
// While any busy key is held a press is ignored: animations hold one so the
// key cannot close or open screens in the middle of a transition.
class EscapeInputHelper : public SingletonBehaviour<EscapeInputHelper> {
public:
    // The owner is the object the handler captures; it names the handler, so
    // this replaces the owner's earlier one, and the handler is dropped,
    // unasked, once the owner is destroyed.
    void Append(PressBackEventHandler handler, int order, int guid, engine::Object* owner);
    void Remove(engine::Object* owner);
    void Remove(int guid);
    void Clear();

    void AppendBusy(const std::string& key);
    void RemoveBusy(const std::string& key);
    void ClearBusy();
    bool IsBusying() const { return !busys.empty(); }

    // Asks the handlers as a press does, busy or not; true when one took it.
    bool EscapeKeyDown();

    void Update() override;

    // Read them; change them through the operations above, which keep the order.
    std::vector<PressBackData> handlers;
    std::vector<std::string> busys;

private:
    void DropGone();
};

}  // namespace Tarnwick::Helpers
