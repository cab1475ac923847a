#pragma once
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// The first scene's component: loads the first packs, then gives way to the
// game's root object, whose application object starts the game.
class SolitaireSplash : public engine::Component {
public:
    static constexpr const char* kRootTemplate = "Marrowfen.prefab";
    // In load order.
    static const std::vector<std::string>& FirstBundles();

    void Start() override;

private:
    void ReplaceByRoot();
};
