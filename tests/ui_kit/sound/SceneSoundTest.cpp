/*
 * Puts a scene into its four states one after another and compares the names of the clips then
 * playing with those expected. What plays is read from the sound player's pool, so each state's
 * clip must run out before the next state is set, or it would be counted there too.
 */
#include "SoundFixture.h"

#include "engine/assets/AudioClip.h"
#include "framework/BaseScene.h"
#include "ui_kit/SceneSound.h"

#include <string>
#include <vector>

using Tarnwick::ScenesManager::BaseScene;

namespace {

class SceneSoundTest : public spider::testing::SoundFixture {
protected:
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> out;
        for (auto* s : Pool())
            if (s->isPlaying() && s->clip()) out.push_back(s->clip()->name());
        return out;
    }
};

// Only opening and closing make a sound; a screen whose SceneSound is gone
// stays quiet.
TEST_F(SceneSoundTest, OpeningAndClosingPlayTheInterfaceSounds) {
    auto* object = engine::GameObject::Create("screen");
    auto* scene = object->AddComponent<BaseScene>();
    auto* sound = object->AddComponent<SceneSound>();
    const struct {
        const char* state;
        std::vector<std::string> clips;
    } cases[] = {
        {BaseScene::Opening, {"ui_open"}},
        {BaseScene::Opened, {}},
        {BaseScene::Hiding, {}},
        {BaseScene::Closing, {"ui_close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        scene->SetSceneState(c.state);
        EXPECT_EQ(PlayingClips(), c.clips);
        Step(1.0);  // the clips are shorter than a second
    }
    // Only the sound component goes; the scene stays and can still change state. The step lets the
    // removal finish before Opening is set again.
    engine::Object::Destroy(sound);
    Step();
    scene->SetSceneState(BaseScene::Opening);
    EXPECT_TRUE(PlayingClips().empty());
}

}  // namespace
