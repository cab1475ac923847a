/*
 * Decides whether the player should be asked to update, and opens the matching dialog.
 * OpenApplicationVersion loads the table, ChooseTemplate compares its two versions with the
 * running one, and ParseVersion makes the texts comparable. The decision itself touches no scene
 * or asset, and an empty template name means no dialog. Input that is missing or cannot be read
 * ends in no prompt.
 */
#include "services/ApplicationVersionHelper.h"

#include "framework/LoaderHelper.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "framework/StringExtension.h"
#include "menus/MessageScene.h"
#include "ui_kit/PlatformHelper.h"
#include "ui_kit/CsvLines.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/NumberParse.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <cctype>

using Tarnwick::Extensions::StringExtension;

// Outer whitespace is trimmed, then the text is cut at its dots and each piece is checked before
// it is converted.
std::optional<std::vector<int>> ApplicationVersionHelper::ParseVersion(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    std::vector<int> parts;
    for (std::size_t start = 0;;) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        // Refuses signs, inner spaces and empty pieces, so "1..2", "1.2." and "-1.2" all fail.
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        auto value = engine::ParseInt32(part, engine::Culture::Invariant());
        // Digits alone can still form a number too large for an int.
        if (!value) return std::nullopt;
        parts.push_back(*value);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    // Equal lengths let the vectors compare part by part: "1.2" becomes {1, 2, -1, -1} and "1.2.0"
    // becomes {1, 2, 0, -1}. The parts compare as numbers, so 1.10 is above 1.9.
    parts.resize(4, -1);
    return parts;
}

std::string ApplicationVersionHelper::ChooseTemplate(std::string_view table, std::string_view running,
                                                     bool play_mute) {
    // Filled from the first two lines that are not blank: the store's version, then the oldest
    // supported one. A line without a comma ends the reading.
    std::vector<std::string> columns;
    Tarnwick::Platform::ForEachLine(table, [&](std::string_view line) {
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) return true;
        if (line.find(',') == std::string_view::npos) return false;
        columns.push_back(StringExtension::ReadSplitString(line, 1));
        return columns.size() < 2;
    });
    if (columns.size() < 2) return {};
    const auto store = ParseVersion(columns[0]);
    const auto supported = ParseVersion(columns[1]);
    const auto current = ParseVersion(running);
    // A running version equal to or above the store's needs no prompt, whatever the supported
    // version says.
    if (!store || !supported || !current || *store <= *current) return {};
    // With 1.2 running and 1.4 in the store, a supported version of 1.1 gives the optional dialog
    // and 1.3 the forced one.
    const bool supportedStill = *current >= *supported;
    // Muting drops the optional dialog alone; the forced one still comes through.
    if (play_mute && supportedStill) return {};
    return supportedStill ? kOptionalTemplate : kForcedTemplate;
}

void ApplicationVersionHelper::OpenApplicationVersion(bool play_mute) {
    auto table = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>("application_version.csv");
    if (!table) return;
    const std::string dialog = ChooseTemplate(table->text(), engine::Application::version(), play_mute);
    if (dialog.empty()) return;
    using namespace Tarnwick::ScenesManager;
    auto* prompt = MySceneManager::GetDefault()->Popup<MessageScene>(dialog, SceneEffects::ScaleFadeInEffect, {}, {},
                                                                     MySceneManager::kGrayColor);
    if (!prompt) return;
    prompt->StartMessage(StringExtension::Localized("application_version_title"),
                         StringExtension::Localized("application_version_message"),
                         StringExtension::Localized("btn_update"), [](bool update) {
                             // The store page leaves the prompt open; either close button closes it.
                             if (update) Tarnwick::Platform::PlatformHelper::JoinMarket();
                             else MySceneManager::GetDefault()->Close(SceneEffects::ScaleFadeOutEffect);
                         });
}
