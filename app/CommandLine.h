#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace spider::app {

struct Options {
    bool help = false;
    bool version = false;
    bool offscreen = false;
    bool realtime = false;
    bool muteDevice = false;
    bool listReminders = false;
    std::optional<long> frames;          // stop after this many frames
    std::optional<double> quitAfter;     // seconds of game time, then the normal quit path
    std::optional<std::uint64_t> seed;
    std::optional<int> celebrate;       // a member of the celebration family to look at
    std::optional<int> autoplay;         // --autoplay N: N games played headless by the hint
    std::optional<int> width, height;    // --size WxH
    std::string dataDir;
    std::string screenshot;
    std::string inputScript;
    std::string preview;                 // a template file to render alone
    std::string ads = "house";           // house | none
};

struct ParseResult {
    bool ok = true;
    std::string error;
    Options options;
};

ParseResult ParseCommandLine(int argc, char** argv);
ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace spider::app
