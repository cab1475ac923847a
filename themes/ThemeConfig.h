#pragma once
#include <string>

// One catalogue entry of card backs, table backgrounds, card fronts or skins.
struct ThemeConfig {
    std::string identifier;
    std::string thumbnail;
    std::string asset_bundle_thumbnail;
    std::string asset_path;  // the picture; a card front's folder; a skin's group name
    std::string asset_bundle;
};
