#pragma once
// The build's shipped packs loaded through the asset lookup, as the game
// loads them: a scripted platform with the build's built-in resources and
// the build folder as the shipped-files folder.
#include "app/ShippedPacks.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "framework/StreamAssetHelper.h"

#include <memory>
#include <string>

class ShippedPackSetup {
public:
    explicit ShippedPackSetup(const std::string& buildFolder) : platform_(engine::Platform::CreateScripted()) {
        engine::ApplicationFacts facts;
        facts.streamingAssetsPath = buildFolder;
        facts.resourcesPath = buildFolder + "/Resources";
        engine::Application::Configure(facts);
        platform_->SetResources(std::make_unique<engine::BuiltinResources>(facts.resourcesPath));
        engine::Platform::SetCurrent(platform_.get());
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
        engine::PackRegistry::Global().Clear();
    }
    ~ShippedPackSetup() {
        engine::PackRegistry::Global().Clear();
        engine::Platform::SetCurrent(nullptr);
    }
    ShippedPackSetup(const ShippedPackSetup&) = delete;
    ShippedPackSetup& operator=(const ShippedPackSetup&) = delete;

    // Every shipped pack, loaded anew.
    bool Load(engine::World& world) {
        engine::PackRegistry::Global().Clear();
        return spider::app::LoadShippedPacks(world);
    }

private:
    std::unique_ptr<engine::Platform> platform_;
};
