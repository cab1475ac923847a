/*
 * Prints the program's own lines and holds engine log records until the step's outcome is known.
 */
#include "app/Messages.h"

#include <cstdio>
#include <vector>

namespace spider::app {

void Say(std::string_view text) {
    std::fprintf(stderr, "spider: %s\n", engine::Log::Printable(text).c_str());
}

HeldLog::HeldLog() { capture_.emplace(); }

HeldLog::~HeldLog() {
    // Copied out first, because the reset below destroys the capture that holds them.
    std::vector<engine::LogRecord> held = capture_->Records();
    capture_.reset();  // replayed lines reach the log's sinks again
    for (const engine::LogRecord& r : held)
        if (!failed_ || r.level < engine::LogLevel::Warning) engine::Log::Write(r.level, r.message);
}

std::string HeldLog::Failed(const std::string& otherwise) {
    failed_ = true;
    // Records run oldest first, so the root cause is found before its consequences.
    for (const engine::LogRecord& r : capture_->Records())
        if (r.level >= engine::LogLevel::Warning) return r.message;
    return otherwise;
}

}  // namespace spider::app
