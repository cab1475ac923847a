/*
 * Steps a counter through 1 to 10 and plays the sound with that number.
 */
#include "ui_kit/CollectSoundSystem.h"

#include "engine/core/Format.h"
#include "ui_kit/MyAudioHelper.h"

void CollectSoundSystem::CollectPoker() {
    // From 0 this gives 1, from 9 it gives 10, and from 10 it gives 1.
    play_sound = play_sound % 10 + 1;
    MyAudioHelper::PlaySound(engine::Format("collect_a_card_{0}", play_sound));
}
