/*
 * Turns the program's arguments into an Options value by walking them once from left to right. An
 * argument is looked up first among the switches, which set a flag, then among the options that
 * take a value, whose handler checks the following argument and stores it. The first unknown
 * option, missing value or refused value ends the walk with ok false and an error text; options
 * read before it stay in the result. Options are not checked against one another. The usage text
 * is written by hand, so an option added to a table has to be added there too.
 */
#include "app/CommandLine.h"

#include "app/ShippedPacks.h"
#include "table_aids/CelebrateAnimationControl.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <type_traits>

namespace spider::app {
namespace {

// The text must be a number from end to end: from_chars takes no leading space or plus sign,
// ignores the locale and refuses a value that does not fit T. For an int, "12x" stops at the x and
// is refused, though out already holds 12 by then, so callers parse into a local.
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end) return false;
    // "nan" and "inf" read as numbers; a limit of either would never be reached.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}

// "540x960" splits at index 3 into "540" and "960". "540x" leaves an empty height and "1x2x3" the
// height "2x3", and ParseNumber refuses both. Both sides are stored after the range check, so a
// refused size leaves the options as they were.
bool ParseSize(const std::string& text, Options& o) {
    auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 64 || h < 64 || w > 16384 || h > 16384) return false;
    o.width = w;
    o.height = h;
    return true;
}

using ValueHandler = std::function<bool(const std::string&, Options&)>;

// A switch does not end the parse: "--help" followed by an unknown option still gives an error.
const std::map<std::string, std::function<void(Options&)>>& Switches() {
    static const std::map<std::string, std::function<void(Options&)>> table = {
        {"--help", [](Options& o) { o.help = true; }},
        {"--version", [](Options& o) { o.version = true; }},
        {"-h", [](Options& o) { o.help = true; }},
        {"--offscreen", [](Options& o) { o.offscreen = true; }},
        {"--realtime", [](Options& o) { o.realtime = true; }},
        {"--mute-device", [](Options& o) { o.muteDevice = true; }},
        {"--list-reminders", [](Options& o) { o.listReminders = true; }},
    };
    return table;
}

// A handler returns false to refuse its value, and ParseCommandLine then words the error from the
// option and the value.
const std::map<std::string, ValueHandler>& ValueOptions() {
    static const std::map<std::string, ValueHandler> table = {
        {"--frames", [](const std::string& v, Options& o) {
             long n = 0;
             if (!ParseNumber(v, n) || n < 0) return false;
             o.frames = n;
             return true;
         }},
        {"--quit-after", [](const std::string& v, Options& o) {
             double s = 0;
             if (!ParseNumber(v, s) || s < 0) return false;
             o.quitAfter = s;
             return true;
         }},
        {"--seed", [](const std::string& v, Options& o) {
             std::uint64_t s = 0;
             // With an unsigned target from_chars refuses a minus sign, so "-1" is an error and
             // does not wrap to a huge seed.
             if (!ParseNumber(v, s)) return false;
             o.seed = s;
             return true;
         }},
        {"--autoplay", [](const std::string& v, Options& o) {
             int n = 0;
             if (!ParseNumber(v, n) || n < 1) return false;
             o.autoplay = n;
             return true;
         }},
        {"--size", [](const std::string& v, Options& o) { return ParseSize(v, o); }},
        {"--celebrate", [](const std::string& v, Options& o) {
             int n = 0;
             // Members count from 0, so kMembers itself is refused. The usage text gives the range
             // in figures and has to follow a change of kMembers.
             if (!ParseNumber(v, n) || n < 0 || n >= Spider::Scripts::CelebrateAnimationControl::kMembers) return false;
             o.celebrate = n;
             return true;
         }},
        {"--data-dir", [](const std::string& v, Options& o) { o.dataDir = v; return !v.empty(); }},
        {"--screenshot", [](const std::string& v, Options& o) { o.screenshot = v; return !v.empty(); }},
        {"--input", [](const std::string& v, Options& o) { o.inputScript = v; return !v.empty(); }},
        {"--preview", [](const std::string& v, Options& o) { o.preview = v; return !v.empty(); }},
        {"--ads", [](const std::string& v, Options& o) {
             // Stored before the check, so a refused word stays in ads; the false result is what
             // marks it.
             o.ads = v;
             return v == "house" || v == "none";
         }},
    };
    return table;
}

}  // namespace

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto s = Switches().find(arg); s != Switches().end()) {
            s->second(result.options);
            continue;
        }
        auto v = ValueOptions().find(arg);
        if (v == ValueOptions().end()) {
            result.ok = false;
            result.error = "unknown option '" + arg + "'";
            return result;
        }
        if (i + 1 >= args.size()) {
            result.ok = false;
            result.error = "option '" + arg + "' needs a value";
            return result;
        }
        // Takes the next argument whatever it looks like, and the increment keeps the loop from
        // reading it again as an option: "--data-dir --offscreen" names the folder "--offscreen"
        // and sets no switch. A repeated option overwrites its earlier value, so "--seed 1 --seed
        // 2" leaves 2.
        const std::string& value = args[++i];
        if (!v->second(value, result.options)) {
            result.ok = false;
            result.error = "bad value '" + value + "' for " + arg;
            return result;
        }
    }
    return result;
}

ParseResult ParseCommandLine(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return ParseCommandLine(args);
}

// The folders are looked up at the time of the call, so the text can differ by machine and
// environment.
std::string Usage() {
    return "usage: spider [options]\n"
           "\n"
           "  --help, -h           show this text and exit\n"
           "  --version            show the product name and version and exit\n"
           "  --offscreen          run without a window or display, drawing in memory (fixed 1/120 s steps)\n"
           "  --frames N           stop after N frames (default: no limit)\n"
           "  --screenshot FILE    write the last frame as PNG when the run ends\n"
           "  --size WxH           window or offscreen size in pixels (default: a window 85 % of the\n"
           "                       screen's height at 9:16, at least 270x480; offscreen 540x960)\n"
           "  --seed N             seed the random generator (default: from the system)\n"
           "  --input FILE         replay a script of timed input events\n"
           "  --quit-after S       end through the normal quit path after S seconds of game time\n"
           "                       (default: no limit)\n"
           "  --realtime           offscreen runs follow the system clock\n"
           "  --mute-device        do not open the sound device; sounds play silently\n"
           "  --preview FILE       show one template file on the reference canvas (offscreen: 3 frames);\n"
           "                       its data folder is a temporary one unless --data-dir is given\n"
           "  --celebrate N        deal, win at once and play member N (0-4) of the celebration family over the\n"
           "                       won table; the data folder is a temporary one unless --data-dir is given\n"
           "  --data-dir DIR       keep the player's data in DIR (default below); one game per folder\n"
           "  --ads house|none     house ads (default), or no ad ever loads\n"
           "  --list-reminders     print the scheduled reminders and exit\n"
           "  --autoplay N         play N games headless, each move the hint's, and print one line a game\n"
           "                       (suits, seed, won or stuck, moves, score); game k has seed --seed + k\n"
           "\n"
           "files:\n"
           "  data folder          " + engine::Log::Printable(engine::DataFolder::Resolve("")) + "\n"
           "                       ($XDG_DATA_HOME/" + engine::DataFolder::kFolderName + ", else ~/.local/share/" +
           engine::DataFolder::kFolderName + ")\n"
           "  shipped packs        " + engine::Log::Printable(ShippedPackFolder()) + " (beside the program)\n"
           "\n"
           "exit codes:\n"
           "  0  done\n"
           "  1  failed while running (the settings or the screenshot not written, the data folder in use)\n"
           "  2  bad command line, input script or preview file\n"
           "  3  no display for a window\n"
           "  4  the shipped packs are missing or do not load\n";
}

}  // namespace spider::app
