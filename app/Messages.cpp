#include "app/Messages.h"

#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace spider::app {

void Say(std::string_view text) {
    std::fprintf(stderr, "spider: %s\n", engine::Log::Printable(text).c_str());
}

StepOutcome RunStep(const std::function<bool()>& step) {
    StepOutcome outcome;
    std::vector<engine::LogRecord> held;
    {
        engine::LogCapture capture;
        outcome.ok = step();
        held = capture.Records();
    }
    bool causeFound = false;
    for (const engine::LogRecord& r : held) {
        const bool problem = r.level >= engine::LogLevel::Warning;
        if (outcome.ok || !problem) {
            engine::Log::Write(r.level, r.message);
        } else if (!causeFound) {
            outcome.cause = r.message;
            causeFound = true;
        }
    }
    return outcome;
}

}  // namespace spider::app
