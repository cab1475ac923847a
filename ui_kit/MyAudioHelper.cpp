/*
 * Plays and stops sound effects by key, turning each key into an audio file through a map parsed
 * from CSV text and passing the file to AudioHelper's sound player. The map is built at the first
 * lookup and does not change afterwards, so the pointers File returns stay valid while the program
 * runs.
 */
#include "ui_kit/MyAudioHelper.h"

#include "engine/assets/TextAsset.h"
#include "framework/LoaderHelper.h"
#include "framework/StringExtension.h"
#include "ui_kit/AudioHelper.h"
#include "ui_kit/CsvLines.h"

using Tarnwick::Extensions::StringExtension;
using Tarnwick::Helpers::AudioHelper;

std::map<std::string, std::string, std::less<>> MyAudioHelper::Parse(std::string_view table) {
    std::map<std::string, std::string, std::less<>> entries;
    Tarnwick::Platform::ForEachLine(table, [&entries](std::string_view line) {
        // Field indices count from zero: the line "7,click,click.ogg" maps "click" to "click.ogg".
        // try_emplace leaves an existing entry alone, so the first of repeated keys wins.
        if (!line.empty()) entries.try_emplace(StringExtension::ReadSplitString(line, 1), StringExtension::ReadSplitString(line, 2));
        return true;
    });
    return entries;
}

const std::map<std::string, std::string, std::less<>>& MyAudioHelper::play_sounds() {
    // The static is initialised once, and a missing asset is remembered as an empty map without
    // another try.
    static const auto table = [] {
        auto asset = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kTableFile);
        return asset ? Parse(asset->text()) : std::map<std::string, std::string, std::less<>>{};
    }();
    return table;
}

const std::string* MyAudioHelper::File(std::string_view key) {
    const auto& table = play_sounds();
    auto it = table.find(key);
    return it != table.end() ? &it->second : nullptr;
}

void MyAudioHelper::PlaySound(std::string_view key) {
    if (const std::string* file = File(key)) AudioHelper::GetSound()->Play(*file, false, {}, false);
}

void MyAudioHelper::StopSound(std::string_view key) {
    if (const std::string* file = File(key)) AudioHelper::GetSound()->StopSound({*file});
}

void MyAudioHelper::StopSounds() {
    play_sounds();
    AudioHelper::GetSound()->StopSounds();
}

engine::AudioSource* MyAudioHelper::PlayLoop(std::string_view key, int loop_count) {
    const std::string* file = File(key);
    // Callers must test the result, as an unknown key gives null.
    return file ? AudioHelper::GetSound()->PlayLoop(*file, loop_count, {}) : nullptr;
}
