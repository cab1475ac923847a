#pragma once
#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace Tarnwick::UI::UIs {

// A countdown to an end time on the game clock, written once a second into
// the text element on its object as the remaining time ("mm:ss", "hh:mm:ss";
// "00:00" once it has passed). Its loop carries the component's instance id.
class UIRemainLabel : public engine::Component {
public:
    using Action = std::function<void()>;

    // The format "{0}".
    void SetString(const engine::DateTime& endTime, Action overAction, Action updateAction);
    // Each tick recomputes the text; the first tick whose remaining time is
    // below zero ends the loop and runs overAction; updateAction runs on
    // every tick, that last one included.
    void SetString(const std::string& format_string, const engine::DateTime& endTime, Action overAction,
                   Action updateAction);
    // A fixed text; any countdown ends.
    void SetString(const std::string& content);

    void OnDestroy() override;

private:
    // False once the end time has passed.
    bool Show(const std::string& format_string, const engine::DateTime& endTime) const;
    void KillLoop() const;
};

}  // namespace Tarnwick::UI::UIs
