#pragma once

// A rising sound for successive collects: "collect_a_card_1" to "_10", then
// from 1 again.
class CollectSoundSystem {
public:
    int play_sound = 0;

    void CollectPoker();
    void NextPoker() { play_sound = 0; }
};
