#pragma once
#include <map>
#include <string>
#include <string_view>

namespace engine {
class AudioSource;
}

// Sound effects by key, through the sound table "sounds.csv" (field 2 the
// key, field 3 the audio file, both trimmed), read once when first used: a
// table that comes in a later pack is not read. A key the table lacks
// plays and stops nothing.
class MyAudioHelper {
public:
    static constexpr const char* kTableFile = "sounds.csv";

    static void PlaySound(std::string_view key);
    static void StopSound(std::string_view key);
    // Also reads the table and makes the sound player, as the start-up needs.
    static void StopSounds();
    static engine::AudioSource* PlayLoop(std::string_view key, int loop_count);

    // The key-to-file entries of a table's text: one per non-empty line (a
    // heading line too), a missing field as "", of repeated keys the first.
    static std::map<std::string, std::string, std::less<>> Parse(std::string_view table);
    static const std::map<std::string, std::string, std::less<>>& play_sounds();

private:
    // The file of the key; null when the table lacks it.
    static const std::string* File(std::string_view key);
};
