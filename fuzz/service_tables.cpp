// The services' tables from the packs: the mission table, the booster start
// counts and the version table. Input: a first byte choosing the running
// version's text length (for the version table), then the table text.
// Besides not failing: at most three tiers and three mission rows with only
// positive candidates, and the update prompt is one of its two dialogs or none.
#include "FuzzSupport.h"
#include "progression/BoosterHelper.h"
#include "progression/DailyMissionHelper.h"
#include "services/ApplicationVersionHelper.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    const std::string_view text = spider::fuzz::Text(data + 1, size - 1);

    const auto table = DailyMissionHelper::ReadTable(text);
    FUZZ_CHECK(table.daily_mission_reward_configs.size() <= 3 && table.daily_mission_configs.size() <= 3);
    for (const auto& row : table.daily_mission_configs)
        for (int candidate : row.mission_numbers) FUZZ_CHECK(candidate > 0);

    (void)BoosterHelper::StartCount(text, "booster_coins");

    const std::string running = std::string(text.substr(0, data[0] % 16));
    const std::string dialog = ApplicationVersionHelper::ChooseTemplate(text, running, (data[0] & 0x80) != 0);
    FUZZ_CHECK(dialog.empty() || dialog == ApplicationVersionHelper::kOptionalTemplate ||
               dialog == ApplicationVersionHelper::kForcedTemplate);
    for (std::string_view line : spider::fuzz::Split(text, '\n'))
        if (auto version = ApplicationVersionHelper::ParseVersion(line)) FUZZ_CHECK(version->size() == 4);
    return 0;
}
