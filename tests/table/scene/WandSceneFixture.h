#pragma once
#include "PlaySceneFixture.h"

#include "support/AdFixture.h"
#include "support/TableBoard.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"

#include <string>

namespace spider::test {

// The table at rest after its first deal, for boards laid out from text
// (support/TableBoard.h), with the wand's and auto-complete's nodes at hand.
class WandSceneFixture : public PlaySceneFixture {
protected:
    static constexpr double kFrame = 1.0 / 120.0;

    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
    }
    bool Shown(const char* path) const {
        const engine::Transform* node = scene->transform()->Find(path);
        return node && node->gameObject()->activeInHierarchy();
    }
    bool Shown(const engine::Handle<engine::Transform>& node) const {
        return node && node->gameObject()->activeInHierarchy();
    }
    // Frames until `seconds` after `from` (an instant of Since()).
    void RunFrom(double from, double seconds) { RunTo(from + seconds); }
    // Presses a button the player can press: shown and taking input.
    static bool Press(engine::Transform* root, const std::string& path) {
        engine::Transform* node = root ? root->Find(path) : nullptr;
        auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button || !node->gameObject()->activeInHierarchy() || !button->interactable()) return false;
        button->onClick.Raise();
        return true;
    }
};

// The same table over a scripted advertising SDK that the test fills and
// finishes, with the ad service started on it.
class WandAdsFixture : public WandSceneFixture {
protected:
    std::unique_ptr<engine::Platform> MakePlatform() override { return spider::testing::MakeRecordingAdsPlatform(sdk); }
    void SetUp() override {
        WandSceneFixture::SetUp();
        AppOpenAdManager::Instance().isShowingAd = false;
        ads = GoogleAdHelper::Get();
        ads->Initialize({});
        DrainPosts();
    }
    void TearDown() override {
        AppOpenAdManager::Instance().Destory();
        WandSceneFixture::TearDown();
    }
    void Fill(engine::AdFormat format) {
        sdk->CompleteLoads(format);
        DrainPosts();
    }

    spider::testing::RecordingAdsSdk* sdk = nullptr;
    GoogleAdHelper* ads = nullptr;
};

// A whole run of the suit, Ace first.
inline std::string SuitRun(char suit) {
    std::string text;
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        text += std::string(text.empty() ? "" : " ") + rank + suit;
    return text;
}

// Foundation f holds the run of suits[f].
inline std::string FoundationsOf(const std::string& suits) {
    std::string text;
    for (std::size_t f = 0; f < suits.size(); ++f) text += std::to_string(f) + ": " + SuitRun(suits[f]) + " | ";
    return text;
}

}  // namespace spider::test
