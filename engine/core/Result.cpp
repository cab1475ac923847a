/*
 * Logs which side of a Result was misread, adding any failure message, then terminates the
 * program.
 */
#include "engine/core/Result.h"

#include "engine/core/Log.h"

#include <exception>

namespace engine::detail {

void MisreadResult(const char* what, const std::string& message) {
    Log::Error(std::string("Result: read ") + what + (message.empty() ? "" : " (" + message + ")"));
    std::terminate();
}

}  // namespace engine::detail
