#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, None = 4 };

struct LogRecord {
    LogLevel level;
    std::string message;
};

// Process-wide log. Messages below the minimum level are dropped before any
// sink sees them; sinks are called in the order they were added.
class Log {
public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view m) { Write(LogLevel::Debug, m); }
    static void Info(std::string_view m) { Write(LogLevel::Info, m); }
    static void Warning(std::string_view m) { Write(LogLevel::Warning, m); }
    static void Error(std::string_view m) { Write(LogLevel::Error, m); }

    static void SetMinimumLevel(LogLevel level);
    static LogLevel MinimumLevel();

    // Returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // The text as it may reach a terminal: control characters (C0, DEL, C1)
    // and bytes that are no UTF-8 shown as \xNN, so a file name, an option or
    // a script line cannot set the terminal's title or clear its screen.
    static std::string Printable(std::string_view text);
    // The console sink (stderr) is on by default; tests switch it off.
    static void SetConsoleEnabled(bool enabled);
};

// Collects every record (from any thread) while alive and hides them from the console.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogRecord> Records() const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
    int token_;
    bool consoleWas_;
    LogLevel levelWas_;
};

}  // namespace engine
