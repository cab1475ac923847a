// Start-up of the game with every shipped pack: the whole program until its
// first frame is shown (and its peak memory), until its table is open (with
// the start-up's own waits taken in real time, and with them computed as
// fixed steps), and the pack opening alone.
#include "ShippedPackSetup.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "framework/LoaderHelper.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

struct Run {
    double secondsToSign = 0;
    long maxRssKb = 0;
};

constexpr const char* kFirstFrameSign = "running (";
constexpr const char* kTableOpenSign = "start-up: the table is open";

// Starts the game and reads its standard error until `sign`; then, when
// `stopAtSign`, ends it as SIGTERM does (through its quit path); then waits
// for its end, for the peak memory.
std::optional<Run> RunGame(const std::vector<std::string>& extra, const std::string& dataDir,
                           const char* sign = kFirstFrameSign, bool stopAtSign = false) {
    std::vector<std::string> args = {(BuildFolder() / "spider").string(), "--offscreen", "--mute-device",
                                     "--data-dir", dataDir};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    std::optional<Run> run;
    std::string err;
    char buffer[4096];
    while (spawned == 0) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        err.append(buffer, std::size_t(n));
        if (!run && err.find(sign) != std::string::npos) {
            run = Run{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0};
            if (stopAtSign) ::kill(pid, SIGTERM);
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    struct rusage usage {};
    if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    if (run) run->maxRssKb = usage.ru_maxrss;
    return run;
}

void GameToFirstFrame(benchmark::State& state, const std::vector<std::string>& extra) {
    std::string dataDir = (fs::temp_directory_path() / "spider-bench-XXXXXX").string();
    if (!::mkdtemp(dataDir.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        auto run = RunGame(extra, dataDir);
        if (!run) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(run->secondsToSign);
        peak = std::max(peak, run->maxRssKb);
    }
    state.counters["peak_rss_MB"] = double(peak) / 1024.0;
    fs::remove_all(dataDir);
}

// The game's own start: every pack, the house-ad panel, one frame offscreen.
void BM_GameStartToFirstFrame(benchmark::State& state) { GameToFirstFrame(state, {"--frames", "1"}); }
BENCHMARK(BM_GameStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// A first start in a fresh data folder each run, until the start-up says the
// table is open. In real time the start-up's own waits (the card views'
// eleven pauses of 0.03 s, the table's 0.001 s) take their time; in fixed
// steps of 1/120 s they cost only the frames they span.
void GameColdStartToTable(benchmark::State& state, const std::vector<std::string>& extra) {
    for (auto _ : state) {
        std::string dataDir = (fs::temp_directory_path() / "spider-bench-XXXXXX").string();
        if (!::mkdtemp(dataDir.data())) {
            state.SkipWithError("mkdtemp failed");
            break;
        }
        auto run = RunGame(extra, dataDir, kTableOpenSign, true);
        fs::remove_all(dataDir);
        if (!run) {
            state.SkipWithError("the game did not open its table and end cleanly");
            break;
        }
        state.SetIterationTime(run->secondsToSign);
    }
}
void BM_ColdStartToTableInRealTime(benchmark::State& state) { GameColdStartToTable(state, {"--realtime"}); }
BENCHMARK(BM_ColdStartToTableInRealTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
void BM_ColdStartToTableInFixedSteps(benchmark::State& state) { GameColdStartToTable(state, {}); }
BENCHMARK(BM_ColdStartToTableInFixedSteps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The largest shipped template, taken from its pack into a file, alone on the
// preview canvas (three frames).
void BM_PreviewStartToFirstFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    auto pack = engine::AssetPack::LoadFromFile((BuildFolder() / "Vospel-GooglePlay/local.assetbundle").string());
    auto path = pack ? pack->Resolve("house_ad.prefab") : std::nullopt;
    auto bytes = path ? pack->ReadEntry(*path) : std::nullopt;
    const fs::path file = fs::temp_directory_path() / "spider-bench-house_ad.prefab";
    if (!bytes || !engine::Files::ReplaceWhole(file.string(), *bytes)) {
        state.SkipWithError("house_ad.prefab cannot be taken from local.assetbundle");
        return;
    }
    GameToFirstFrame(state, {"--preview", file.string()});
    fs::remove(file);
}
BENCHMARK(BM_PreviewStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// Loading every shipped pack through the asset lookup and finding one
// template in them, in process.
void BM_OpenShippedPacks(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    ShippedPackSetup packs(BuildFolder().string());
    for (auto _ : state) {
        engine::World world;
        if (!packs.Load(world)) state.SkipWithError("the shipped packs do not load");
        auto found = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::Template>("house_ad.prefab");
        if (!found) state.SkipWithError("no house_ad.prefab in the shipped packs");
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_OpenShippedPacks)->Unit(benchmark::kMillisecond);

}  // namespace
