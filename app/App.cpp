#include "app/App.h"

#include "app/CommandLine.h"
#include "engine/core/Log.h"

#include <cstdio>

namespace spider::app {

int Main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    return 0;
}

}  // namespace spider::app
