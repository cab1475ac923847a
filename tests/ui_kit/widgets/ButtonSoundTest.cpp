// The click sound of a press, on the silent device with the shipped sounds.
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/ButtonSound.h"
#include "ui_kit/sound/SoundFixture.h"

using Tarnwick::UI::UIs::ButtonSound;

namespace {

class ButtonSoundTest : public spider::testing::SoundFixture {};

// A press plays "button" on an object without a button or with an
// interactable one; a button switched off is silent.
TEST_F(ButtonSoundTest, APressClicksUnlessTheButtonIsOff) {
    struct Case {
        const char* what;
        bool button, interactable;
        int playing;
    };
    const Case cases[] = {{"no button", false, false, 1}, {"on", true, true, 1}, {"off", true, false, 0}};
    for (const Case& c : cases) {
        Restart();
        auto* go = engine::GameObject::CreateUI("press");
        if (c.button) go->AddComponent<engine::Button>()->SetInteractable(c.interactable);
        go->AddComponent<ButtonSound>();
        engine::PointerEventData press;
        engine::ExecuteEvents::Execute(go, press, &engine::IPointerDownHandler::OnPointerDown);
        EXPECT_EQ(Playing(), c.playing) << c.what;
    }
}

}  // namespace
