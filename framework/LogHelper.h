#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Helpers {

// The game's logging facade. It writes nothing in this build, so the texts
// handed to it are never shown; only LogListInt reaches the engine's log.
class LogHelper {
public:
    template <typename... Args> static void Log(Args&&...) {}
    template <typename... Args> static void LogFormat(Args&&...) {}
    template <typename... Args> static void LogWarning(Args&&...) {}
    template <typename... Args> static void LogWarningFormat(Args&&...) {}
    template <typename... Args> static void LogError(Args&&...) {}
    template <typename... Args> static void LogErrorFormat(Args&&...) {}
    template <typename... Args> static void LogException(Args&&...) {}
    template <typename... Args> static void LogAssertion(Args&&...) {}
    template <typename... Args> static void LogAssertionFormat(Args&&...) {}
    template <typename... Args> static void Assert(Args&&...) {}
    template <typename... Args> static void AssertFormat(Args&&...) {}
    template <typename... Args> static void LogList(Args&&...) {}
    template <typename... Args> static void LogList2(Args&&...) {}
    template <typename... Args> static void DrawLine(Args&&...) {}
    template <typename... Args> static void DrawRay(Args&&...) {}
    static void Break() {}
    static void DebugBreak() {}
    static void ClearDeveloperConsole() {}

    // One information line: the message, ":", then each number and " , ".
    static void LogListInt(std::string_view message, const std::vector<int>& List_message);
};

}  // namespace Tarnwick::Helpers
