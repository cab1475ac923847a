/*
 * Keeps one game record in memory and converts it to and from JSON text in the stored settings.
 * Instance loads it on first use and returns the same object until Unload. The other changes touch
 * memory only; Save is the step that writes the whole record out. Reading forgives absent members,
 * but a single value of the wrong type rejects the entire record.
 */
#include "table/OnceGameData.h"

#include "table/Poker.h"

#include "framework/MyStateManager.h"
#include "framework/PlayerPrefsHelper.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <climits>
#include <cstdint>
#include <type_traits>

namespace {

using Json = nlohmann::ordered_json;

// ReadPoker looks up these same keys, so a renamed one would quietly read back as its default.
Json ToJson(const PokerData& p) {
    return Json{{"index", p.index}, {"is_face", p.is_face}, {"stack_index", p.stack_index}, {"list_index", p.list_index}};
}

Json ToJson(const GameStep& s) {
    return Json{{"is_shou", s.is_shou},
                {"old_parent_face", s.old_parent_face},
                {"OldStep", ToJson(s.OldStep)},
                {"CurrentStep", ToJson(s.CurrentStep)}};
}

template <typename T>
bool Read(const Json& json, const char* key, T& out) {
    const auto it = json.find(key);
    if (it == json.end()) return true;  // a missing member keeps its default
    if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) return false;
    } else {
        // A number written as 2.0 parses as floating point and is refused here.
        if (!it->is_number_integer()) return false;
        const auto n = it->get<std::int64_t>();
        // The value is fetched as 64 bits so the range can be tested before narrowing: 3000000000
        // is refused, not cut down to an int.
        if (n < INT32_MIN || n > INT32_MAX) return false;
    }
    out = it->get<T>();
    return true;
}

std::optional<PokerData> ReadPoker(const Json& json) {
    PokerData p;
    // Without the object test, an item such as 5 would have no members to find and would pass as a
    // card of defaults.
    if (!json.is_object() || !Read(json, "index", p.index) || !Read(json, "is_face", p.is_face) ||
        !Read(json, "stack_index", p.stack_index) || !Read(json, "list_index", p.list_index))
        return std::nullopt;
    return p;
}

std::optional<GameStep> ReadStep(const Json& json) {
    GameStep s;
    if (!json.is_object() || !Read(json, "is_shou", s.is_shou) || !Read(json, "old_parent_face", s.old_parent_face))
        return std::nullopt;
    for (auto [key, into] : {std::pair{"OldStep", &s.OldStep}, std::pair{"CurrentStep", &s.CurrentStep}}) {
        const auto it = json.find(key);
        // An absent card keeps its defaults; one that is present but unreadable rejects the step.
        if (it == json.end()) continue;
        auto p = ReadPoker(*it);
        if (!p) return std::nullopt;
        *into = *p;
    }
    return s;
}

template <typename T, typename F>
bool ReadList(const Json& json, const char* key, std::vector<T>& out, F read) {
    const auto it = json.find(key);
    if (it == json.end()) return true;
    if (!it->is_array()) return false;
    for (const Json& item : *it) {
        auto value = read(item);
        if (!value) return false;
        // Items go straight into the output, so a failure leaves it partly filled. FromJson then
        // drops the whole record.
        out.push_back(*value);
    }
    return true;
}

}  // namespace

// Returns the owning pointer by reference, so that Instance can fill it and Unload can empty it.
std::unique_ptr<OnceGameData>& OnceGameData::Held() {
    static std::unique_ptr<OnceGameData> held;
    return held;
}

OnceGameData& OnceGameData::Instance() {
    auto& held = Held();
    if (held) return *held;
    if (Spider::MyStateManager::HasKey(OnceGameDataKey)) {
        if (auto read = FromJson(Spider::MyStateManager::GetString(OnceGameDataKey))) {
            held = std::make_unique<OnceGameData>(std::move(*read));
        } else {
            // The next Save writes under the same key and would otherwise replace the unreadable
            // text.
            const std::string aside = Tarnwick::Helpers::PlayerPrefsHelper::KeepAside(OnceGameDataKey);
            engine::Log::Error("OnceGameData: the stored record does not read; it is kept under " + aside);
        }
    }
    if (!held) held = std::make_unique<OnceGameData>();
    return *held;
}

// References obtained from Instance dangle after this, and changes not yet saved are lost; the
// next Instance reads the settings again.
void OnceGameData::Unload() { Held().reset(); }

void OnceGameData::SetInitalPokers(const std::vector<Poker*>& pokers) {
    initialPokers.clear();
    // The list index is the place in the given vector, so a null entry leaves a gap: card, null,
    // card gives 0 and 2. The pile is stored as -1.
    for (std::size_t i = 0; i < pokers.size(); ++i)
        if (const Poker* card = pokers[i])
            initialPokers.push_back({card->Index(), card->is_face, -1, static_cast<int>(i)});
}

void OnceGameData::AddStep(bool parent_face, int index, int old_stack_index, int old_list_index,
                           int current_stack_index, int current_list_index, bool shou) {
    // Filled by position in the member order of GameStep. The two leading values are both bool, so
    // swapping them would still compile.
    gameSteps.push_back({shou, parent_face, {index, true, old_stack_index, old_list_index},
                         {index, true, current_stack_index, current_list_index}});
}

void OnceGameData::ClearStep() { gameSteps.clear(); }

// The stored text stays until the next Save.
void OnceGameData::Reset() {
    initialPokers.clear();
    pokerDatas.clear();
    gameSteps.clear();
}

void OnceGameData::Save(const std::map<int, std::vector<Poker*>>& save_map) {
    pokerDatas.clear();
    // The map yields piles in ascending order, and the list index restarts at 0 in each.
    for (const auto& [pile, cards] : save_map)
        for (std::size_t i = 0; i < cards.size(); ++i)
            if (const Poker* card = cards[i]) pokerDatas.push_back({card->Index(), true, pile, static_cast<int>(i)});
    Spider::MyStateManager::SetString(OnceGameDataKey, ToJson());
}

std::string OnceGameData::ToJson() const {
    Json json = Json::object();
    for (auto [key, list] : {std::pair{"initialPokers", &initialPokers}, std::pair{"pokerDatas", &pokerDatas}}) {
        Json items = Json::array();
        // The leading :: picks the free function, which the member ToJson would otherwise hide.
        for (const PokerData& p : *list) items.push_back(::ToJson(p));
        json[key] = std::move(items);
    }
    Json steps = Json::array();
    for (const GameStep& s : gameSteps) steps.push_back(::ToJson(s));
    json["gameSteps"] = std::move(steps);
    return json.dump();
}

std::optional<OnceGameData> OnceGameData::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value, which the object test
    // below turns into an empty result.
    const Json json = Json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    OnceGameData record;
    // An absent list is accepted, so the text {} reads as a valid empty record.
    if (!ReadList(json, "initialPokers", record.initialPokers, ReadPoker) ||
        !ReadList(json, "pokerDatas", record.pokerDatas, ReadPoker) ||
        !ReadList(json, "gameSteps", record.gameSteps, ReadStep))
        return std::nullopt;
    return record;
}
