/*
 * Sends each message to stderr and to the registered sinks, with all settings in one state object
 * behind one mutex. Write filters, prints and copies the sink list under that lock, then calls the
 * copies without it. LogCapture is itself a sink: it saves the console and level settings,
 * collects records under its own mutex, and puts the settings back when destroyed.
 */
#include "engine/core/Log.h"

#include "engine/core/Utf8.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextToken = 1;
    bool console = true;
    LogLevel minimum = LogLevel::Info;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::None: break;
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        // None is the highest value and would pass the first test, so it is refused by name. Set
        // as the minimum, it silences everything.
        if (level < s.minimum || level == LogLevel::None) return;
        if (s.console) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), Printable(message).c_str());
        }
        sinks.reserve(s.sinks.size());
        for (auto& [token, sink] : s.sinks) sinks.push_back(sink);
    }
    // Sinks run outside the lock so one may log or remove itself.
    LogRecord record{level, std::string(message)};
    for (auto& sink : sinks) sink(record);
}

std::string Log::Printable(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t start = pos;
        const char32_t c = Utf8::DecodeNext(text, pos);
        const std::string_view bytes = text.substr(start, pos - start);
        // A genuine U+FFFD in the text decodes to the same value as broken bytes; only its three
        // source bytes tell the two apart.
        const bool illFormed = c == Utf8::kReplacement && bytes != "\xEF\xBF\xBD";
        if (c >= 0x20 && (c < 0x7F || c > 0x9F) && !illFormed) {
            out += bytes;
            continue;
        }
        // Escapes byte by byte, so U+0085 becomes \xc2\x85. A line feed becomes \x0a, which keeps
        // each message on one console line; sinks still get the raw text.
        for (unsigned char b : bytes) out += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
    }
    return out;
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().minimum = level;
}

LogLevel Log::MinimumLevel() {
    std::lock_guard lock(State().mutex);
    return State().minimum;
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Tokens count up and are not handed out again, so removing one twice does nothing.
    int token = s.nextToken++;
    s.sinks.emplace_back(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [token](auto& p) { return p.first == token; });
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().console = enabled;
}

LogCapture::LogCapture() {
    {
        std::lock_guard lock(State().mutex);
        consoleWas_ = State().console;
        levelWas_ = State().minimum;
        State().console = false;
        State().minimum = LogLevel::Debug;
    }
    // AddSink takes the state mutex itself, and that mutex is not recursive, so the block above
    // must release it first.
    token_ = Log::AddSink([this](const LogRecord& r) {
        std::lock_guard lock(mutex_);
        records_.push_back(r);
    });
}

LogCapture::~LogCapture() {
    Log::RemoveSink(token_);
    std::lock_guard lock(State().mutex);
    // Each capture restores what it found, so nested captures must end in reverse order of their
    // creation.
    State().console = consoleWas_;
    State().minimum = levelWas_;
}

std::vector<LogRecord> LogCapture::Records() const {
    std::lock_guard lock(mutex_);
    return records_;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

bool LogCapture::Contains(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& r : records_)
        if (r.message.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    for (auto& r : records_)
        if (r.level == level && r.message.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (auto& r : records_)
        if (r.level == level) ++n;
    return n;
}

}  // namespace engine
