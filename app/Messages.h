#pragma once
#include "engine/core/Log.h"

#include <optional>
#include <string>
#include <string_view>

namespace spider::app {

// One of the program's own lines on standard error: "spider: " and the text,
// shown printable (it may hold paths, options or script lines).
void Say(std::string_view text);

// Holds back the engine's log lines while alive, for a step of engine code
// that says why it failed only in its log and whose failure the caller
// reports in one line of its own. After a success the lines are logged as
// they came. After a failure (Failed called) the first warning or error is the
// reason, the warnings and errors after it follow from it and are dropped,
// and lines of lower levels are logged.
class HeldLog {
public:
    HeldLog();
    ~HeldLog();
    HeldLog(const HeldLog&) = delete;
    HeldLog& operator=(const HeldLog&) = delete;

    // Marks the step failed; the first problem logged so far, or `otherwise`.
    std::string Failed(const std::string& otherwise);

private:
    std::optional<engine::LogCapture> capture_;
    bool failed_ = false;
};

}  // namespace spider::app
