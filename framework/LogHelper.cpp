/*
 * Joins a message and its numbers into one logged line: "x" with 1 and 2 gives "x:1 , 2 , ".
 */
#include "framework/LogHelper.h"

#include "engine/core/Log.h"

namespace Tarnwick::Helpers {

void LogHelper::LogListInt(std::string_view message, const std::vector<int>& List_message) {
    std::string line(message);
    line += ":";
    for (int number : List_message) line += std::to_string(number) + " , ";
    engine::Log::Info(line);
}

}  // namespace Tarnwick::Helpers
