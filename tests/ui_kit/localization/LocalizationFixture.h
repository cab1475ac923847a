/*
 * Gives localization tests a known start: no tables held, a fresh world, and the device facts and
 * culture saved for later. Tests load the tables themselves, usually as one pack, then choose a
 * language through the stored setting or the device language. Both choices matter only when a
 * table is next loaded, so a change after the first lookup also needs the tables cleared.
 */
#pragma once
// String tables in three languages (English, a small French one, Chinese)
// in a pack of texts, a scripted platform whose settings hold "Language",
// and a World for the components. The device language, the current culture
// and the loaded tables are put back after each test.
#include "engine/core/Culture.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/scene/World.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/PlatformFixture.h"
#include "ui_kit/LocalizationHelper.h"

#include <memory>
#include <string>

namespace spider::testing {

class LocalizationFixture : public PlatformFixture {
protected:
    static constexpr const char* kRegions = "assets/builds/local/normal_regions/";
    static constexpr const char* kLanguages = "assets/builds/local/languages.json";

    // The English table carries the edge cases: two keys that differ only in letter case, an empty
    // text, and a number, a null and a list where a text is expected. The French one leaves most
    // of these out, so a lookup there can miss.
    static Entries Tables() {
        return {
            {kLanguages, R"({"Configs":[
                {"Title":"English","FileName":"English","FontName":"x"},
                {"Title":"Français","FileName":"French","FontName":"x"},
                {"Title":"简体中文","FileName":"ChineseSimplified","FontName":"x"}]})"},
            {std::string(kRegions) + "English.json", R"({
                "CultureInfo":"en-US", "normal_font":"assets/builds/local/fonts/latin.ttf", "language":"English",
                "Spider":"Spider Solitaire", "OK_Button":"OK", "Wait_Ad":"Wait", "Wait_AD":"WAIT",
                "empty":"", "number":7, "nothing":null, "list":["a"],
                "flag":"flag_en.png", "arc":"{{Spider}} {0} }"})"},
            {std::string(kRegions) + "French.json", R"({
                "CultureInfo":"fr-FR", "normal_font":"assets/builds/local/fonts/latin.ttf", "language":"French",
                "Spider":"Solitaire Spider", "OK_Button":"D'accord", "flag":"flag_fr.png"})"},
            {std::string(kRegions) + "ChineseSimplified.json", R"({
                "CultureInfo":"zh-CN", "normal_font":"assets/builds/local/fonts/cjk.ttc", "language":"ChineseSimplified",
                "Spider":"蜘蛛纸牌", "OK_Button":"确定"})"},
        };
    }

    // Culture and device facts are global, so they are saved before a test can change them.
    void SetUp() override {
        PlatformFixture::SetUp();
        culture_ = engine::Culture::Current();
        facts_ = engine::DeviceInfo::Facts();
        Tarnwick::Localization::LocalizationHelper::Clear();
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, while the tables and the platform its components may use are still
        // there; the rest is then undone before the base class ends.
        world.reset();
        Tarnwick::Localization::LocalizationHelper::Clear();
        engine::DeviceInfo::Configure(facts_);
        engine::Culture::SetCurrent(culture_);
        PlatformFixture::TearDown();
    }

    // Starts from the saved facts, so only the language differs and repeated calls do not add up.
    void SetDeviceLanguage(engine::SystemLanguage language) {
        engine::DeviceFacts facts = facts_;
        facts.systemLanguage = language;
        engine::DeviceInfo::Configure(facts);
    }
    void StoreLanguage(const std::string& fileName) { platform->settings().SetString("Language", fileName); }
    // As the language picker does it: store, then forget the tables.
    void ChangeLanguage(const std::string& fileName) {
        StoreLanguage(fileName);
        Tarnwick::Localization::LocalizationHelper::Clear();
    }
    // Asks for the default table on each call, so it sees a Clear made in between.
    static std::string Text(const std::string& key, const std::string& fallback = "") {
        return Tarnwick::Localization::LocalizationHelper::Get()->GetString(key, fallback);
    }

    std::unique_ptr<engine::World> world;

private:
    engine::Culture culture_;
    engine::DeviceFacts facts_;
};

}  // namespace spider::testing
