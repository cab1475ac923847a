#pragma once
#include "framework/ScriptConfig.h"
#include "themes/BackGroundType.h"
#include "themes/BackType.h"
#include "themes/FrontType.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace Spider::Configs {

// The styles of the older theme model, shipped as
// "Assets/Builds/local/config/ThemeConfigA.asset". Card-front identifier n of
// the catalogue is frontTypes entry n - 1, card-back n is backTypes n - 1.
struct ThemeConfigA : Tarnwick::Configs::ScriptConfig<ThemeConfigA> {
    std::vector<Spider::FrontType> frontTypes;
    std::vector<Spider::BackType> backTypes;
    std::vector<Spider::BackGroundType> backGroundTypes;

    // Copies of every style: fronts, then backs, then backgrounds.
    std::vector<std::shared_ptr<Spider::Theme>> GetAll() const;
};

void to_json(nlohmann::ordered_json& j, const ThemeConfigA& v);
void from_json(const nlohmann::ordered_json& j, ThemeConfigA& v);

}  // namespace Spider::Configs
