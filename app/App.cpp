#include "app/App.h"

#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <cstdio>
#include <random>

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
    const Options& o = parsed.options;
    // Seeded from the system unless a reproducible run asks for a seed.
    engine::Random::Global().Seed(o.seed ? *o.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());

    engine::World world;
    engine::SystemClock clock;
    world.SetRealtimeClock(&clock);
    LoopSettings settings;
    settings.fixedStep = o.offscreen && !o.realtime;
    settings.frames = o.frames;
    settings.quitAfterSeconds = o.quitAfter;
    GameLoop loop(world, clock, settings);
    GameLoop::InstallSignalHandlers();
    loop.Run();
    return 0;
}

}  // namespace spider::app
