#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace spider::app {

// One of the program's own lines on standard error: "spider: " and the text,
// shown printable (it may hold paths, options or script lines).
void Say(std::string_view text);

struct StepOutcome {
    bool ok = true;
    std::string cause;  // after a failure: the first problem the engine logged, or ""
};

// Runs a step whose failure the caller reports in one line of its own, so the
// engine's log lines from the step are held back. After a success they are
// logged as they came. After a failure the first warning or error is the
// cause (the warnings and errors after it follow from it and are dropped);
// lines of lower levels are logged.
StepOutcome RunStep(const std::function<bool()>& step);

}  // namespace spider::app
