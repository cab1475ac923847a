/*
 * Picks the styles whose lower-cased name occurs in the pack name and, for each, starts a
 * coroutine that adds the pack's pictures to the theme picture cache under names SpriteName makes
 * from their paths.
 */
#include "table/PreLoadHelper.h"

#include "themes/ThemeConfigA.h"
#include "themes/ThemeSpriteHelper.h"

#include "engine/assets/AssetContainer.h"

#include <algorithm>
#include <cctype>

void PreLoadHelper::PreSprite(const std::string& str, const engine::AssetContainer& asset) {
    auto config = Spider::Configs::ThemeConfigA::GetGameConfigDefault();
    if (!config) return;
    const auto& styles = config->frontTypes;
    for (std::size_t i = 1; i < styles.size(); ++i) {
        std::string name = styles[i].name;
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        // The path list is passed by value, so the coroutine owns it across its waits.
        if (str.find(name) != std::string::npos) StartCoroutine(LoadSprite(asset.GetAllAssetNames()));
    }
}

std::string PreLoadHelper::SpriteName(const std::string& path) {
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos) return path;
    // The test for 0 keeps last - 1 from wrapping round. "assets/cards/back.png" has last = 12 and
    // start = 7, giving "cardS/back.png".
    const std::size_t start = last == 0 ? 0 : path.rfind('/', last - 1) + 1;  // npos + 1 is 0
    std::string folder = path.substr(start, last - start);
    std::replace(folder.begin(), folder.end(), 's', 'S');
    return folder + "/" + path.substr(last + 1);
}

engine::Routine PreLoadHelper::LoadSprite(std::vector<std::string> paths) {
    for (const std::string& path : paths) {
        Spider::Helper::ThemeSpriteHelper::Get()->AddSprite(SpriteName(path));
        co_await engine::WaitForSeconds(kPause);
    }
}
