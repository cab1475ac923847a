#include "app/ShippedPacks.h"

#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/scene/World.h"
#include "framework/LoaderHelper.h"
#include "framework/StreamAssetHelper.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace spider::app {
namespace {

// Every pack is read within the first frame; the rest is a margin.
constexpr int kFramesToLoad = 10;

// The lists name packs by their path below the shipped-files folder.
std::vector<std::string> ShippedPackNames() {
    const auto lists = Tarnwick::Helpers::StreamAssetHelper::Get();
    std::vector<std::string> names;
    for (const auto* list : {&lists->builds_local, &lists->builds_files_both})
        for (const auto& path : *list) names.push_back(std::filesystem::path(path).filename().string());
    return names;
}

}  // namespace

std::string ShippedPackFolder() {
    return engine::Application::ShippedFolder(engine::Application::ProgramFolder()) + "/" +
           engine::BuildInfo::kPackRoot;
}

bool HasShippedPacks(const std::string& packFolder) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(packFolder, ec))
        if (entry.path().extension() == ".assetbundle") return true;
    return false;
}

bool LoadShippedPacks(engine::World& world) {
    const auto names = ShippedPackNames();
    if (names.empty()) return false;
    // Shared with the callback, which may come after this returns (or never).
    auto loaded = std::make_shared<bool>(false);
    Tarnwick::Helpers::LoaderHelper::LoadBundles(names, [loaded] { *loaded = true; });
    for (int frame = 0; frame < kFramesToLoad && !*loaded; ++frame) world.Step(0.0);
    return *loaded;
}

}  // namespace spider::app
