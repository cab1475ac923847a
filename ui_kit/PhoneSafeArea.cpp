/*
 * Loads the safe-area corrections and keeps them in a shared static once they have been read.
 * GetConfig fetches the asset and leaves the parsing to FromText; it returns a table on every
 * path, an empty one on failure, so callers need no null check.
 */
#include "ui_kit/PhoneSafeArea.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/LoaderHelper.h"
#include "framework/RecordJson.h"

namespace Tarnwick::Configs {

std::shared_ptr<PhoneSafeArea> PhoneSafeArea::FromText(std::string_view text, std::string* problem) {
    auto table = std::make_shared<PhoneSafeArea>();
    if (auto found = Helpers::RecordJson::Overlay(text, *table)) {
        // Whatever was filled in before the problem is dropped with the table, so a caller gets a
        // whole table or none.
        if (problem) *problem = found->Text();
        return nullptr;
    }
    return table;
}

std::shared_ptr<PhoneSafeArea> PhoneSafeArea::GetConfig() {
    if (rewardConfig) return rewardConfig;
    auto asset = Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kFileName);
    if (!asset) {
        engine::Log::Info(std::string(kFileName) + " is missing: no safe-area corrections");
        return std::make_shared<PhoneSafeArea>();
    }
    std::string problem;
    auto table = FromText(asset->text(), &problem);
    if (!table) {
        engine::Log::Warning(std::string(kFileName) + " does not read (" + problem + "): no safe-area corrections");
        return std::make_shared<PhoneSafeArea>();
    }
    rewardConfig = table;
    return table;
}

void PhoneSafeArea::Forget() { rewardConfig.reset(); }

}  // namespace Tarnwick::Configs
