/*
 * Turns a game type into what starting the next game needs: a new-game type, a name, or a stored
 * deal. StoredTypeDeal builds its settings key from GameTypeName and gives nothing at the first
 * check that fails. PlayWinMode then falls back on ChageGameTypeToNewType.
 */
#include "table/SpiderHelper.h"

#include "table/ReadTxtHelper.h"

#include "framework/MyStateManager.h"

#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

NewGameType SpiderHelper::ChageGameTypeToNewType(GameType gameType) {
    switch (gameType) {
        case GameType::Simple: return NewGameType::OneSuit;
        case GameType::Normal: return NewGameType::TwoSuit;
        case GameType::Hard: return NewGameType::FourSuit;
    }
    return NewGameType::RePlay;
}

std::string SpiderHelper::GameTypeName(GameType gameType) {
    switch (gameType) {
        case GameType::Simple: return "Simple";
        case GameType::Normal: return "Normal";
        case GameType::Hard: return "Hard";
    }
    return "";
}

std::optional<std::vector<int>> SpiderHelper::StoredTypeDeal(GameType nextType) {
    const std::string name = GameTypeName(nextType);
    if (name.empty()) return std::nullopt;
    const std::string text = Spider::MyStateManager::GetString(name + "_Data");
    if (text.empty()) return std::nullopt;
    // With exceptions switched off, broken text comes back as a discarded value, which is no
    // array, so the next check catches it.
    const auto deals = nlohmann::json::parse(text, nullptr, false);
    if (!deals.is_array() || deals.empty()) return std::nullopt;
    // One deal is drawn and no second is tried: a bad pick gives nothing even when its neighbours
    // are sound.
    const auto& deal = deals[engine::Random::Global().Below(deals.size())];
    if (!deal.is_object() || !deal.contains("Data")) return std::nullopt;
    const auto& data = deal["Data"];
    if (!data.is_object() || !data.contains("PokerData") || !data["PokerData"].is_string()) return std::nullopt;
    return ReadTxtHelper::ReadDeal(data["PokerData"].get_ref<const std::string&>());
}
