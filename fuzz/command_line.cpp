// The command line: arguments (split at NUL bytes) parse into options within
// their documented ranges, or are refused with a message; both entry points
// agree.
#include "FuzzSupport.h"
#include "app/CommandLine.h"

#include <cmath>

using spider::app::ParseCommandLine;

// Parses the arguments as a list, then again as argc and argv behind a program name, and compares
// the verdict and message of the two. The range checks read the options of the first parse only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    std::vector<std::string> args;
    // Split gives one empty piece for empty input, so this keeps the case of no arguments at all.
    if (size > 0) {
        for (std::string_view piece : spider::fuzz::Split(spider::fuzz::Text(data, size), '\0'))
            args.emplace_back(piece);
    }
    const auto result = ParseCommandLine(args);

    std::vector<std::string> argvText{"spider"};
    argvText.insert(argvText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into argvText, which must not change until the parse is done.
    for (auto& a : argvText) argv.push_back(a.data());
    argv.push_back(nullptr);
    const auto fromArgv = ParseCommandLine(static_cast<int>(argvText.size()), argv.data());
    FUZZ_CHECK(fromArgv.ok == result.ok && fromArgv.error == result.error);

    if (!result.ok) {
        FUZZ_CHECK(!result.error.empty());
        return 0;
    }
    const auto& o = result.options;
    FUZZ_CHECK(!o.frames || *o.frames >= 0);
    FUZZ_CHECK(!o.quitAfter || (std::isfinite(*o.quitAfter) && *o.quitAfter >= 0));
    // Both or neither: the next check relies on this when it reads height after testing only
    // width.
    FUZZ_CHECK(o.width.has_value() == o.height.has_value());
    FUZZ_CHECK(!o.width || (*o.width >= 64 && *o.width <= 16384 && *o.height >= 64 && *o.height <= 16384));
    FUZZ_CHECK(o.ads == "house" || o.ads == "none");
    return 0;
}
