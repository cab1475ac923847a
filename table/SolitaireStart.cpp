/*
 * Builds a seven-pile start record from a list of card numbers and converts such records from and
 * to JSON. Reading goes member by member through small helpers that test the kind of a value
 * before taking it, so one bad member does not spoil the others. string_buffer and string_start
 * are text in the record but nested JSON in the document: FromJson dumps them and ToJsonString
 * parses them back.
 */
#include "table/SolitaireStart.h"

#include "framework/GameData.h"

#include "engine/core/Culture.h"
#include "engine/core/DateTimeFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

using Json = nlohmann::ordered_json;

constexpr int kPiles = 7;
constexpr std::size_t kDealt = 28;  // 1 + 2 + ... + 7
constexpr std::size_t kDeck = 52;

bool Bool(const Json& json, const char* key, bool fallback) {
    const auto it = json.find(key);
    return it != json.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// The unsigned case has to come first, because the library counts unsigned values as integers too:
// 18446744073709551615 read as a signed 64-bit number would become -1 and pass the range test.
// Fractions such as 3.0 are refused.
bool Fits(const Json& value) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= INT32_MAX;
    if (!value.is_number_integer()) return false;
    const auto n = value.get<std::int64_t>();
    return n >= INT32_MIN && n <= INT32_MAX;
}

int Int(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it != json.end() && Fits(*it) ? it->get<int>() : 0;
}

// The whole numbers of an array; anything else in it is left out.
std::vector<int> Ints(const Json& json) {
    std::vector<int> out;
    if (!json.is_array()) return out;
    for (const Json& item : json)
        if (Fits(item)) out.push_back(item.get<int>());
    return out;
}

std::vector<std::vector<int>> Piles(const Json& json, const char* key) {
    std::vector<std::vector<int>> out;
    const auto it = json.find(key);
    if (it == json.end() || !it->is_array()) return out;
    // An item that is no array still adds an empty pile, so the piles after it keep their
    // positions.
    for (const Json& pile : *it) out.push_back(Ints(pile));
    return out;
}

// Kept whole as text; another kind of value gives the empty one.
std::string Raw(const Json& json, const char* key, Json::value_t kind, const char* empty) {
    const auto it = json.find(key);
    // The dump is compact, so the source's spacing is lost, while the ordered JSON type keeps its
    // member order.
    return it != json.end() && it->type() == kind ? it->dump() : empty;
}

// Text that does not parse is replaced by the given empty value, so ToJsonString can still write
// the rest of the record.
Json Parsed(const std::string& text, const char* empty) {
    Json value = Json::parse(text, nullptr, false);
    return value.is_discarded() ? Json::parse(empty) : value;
}

}  // namespace

SolitaireStart::SolitaireStart(std::vector<int> pokers) {
    std::reverse(pokers.begin(), pokers.end());
    // A single 0 marks the list as counting from 0, and every card then moves up by one, 0..51
    // becoming 1..52. A list without a 0 stays as it is.
    if (std::find(pokers.begin(), pokers.end(), 0) != pokers.end())
        for (int& card : pokers) card += 1;
    three_hand_mode_setting = GameData::Get().three_hand_mode_setting;
    std::size_t next = 0;
    // next runs on from pile to pile: the first takes card 0, the second cards 1 and 2, the
    // seventh cards 21 to 27. When the cards run out the remaining piles are still added, empty,
    // so there are seven either way.
    for (int size = 1; size <= kPiles; ++size) {
        std::vector<int> pile;
        for (int i = 0; i < size && next < pokers.size(); ++i) pile.push_back(pokers[next++]);
        normal_pokers.push_back(std::move(pile));
    }
    // A full deck leaves 24 cards here, 28 or fewer leave none, and cards past the 52nd are
    // ignored.
    for (std::size_t i = kDealt; i < std::min(pokers.size(), kDeck); ++i) next_hide_pokers.push_back(pokers[i]);
}

SolitaireStart SolitaireStart::FromJson(std::string_view text) {
    SolitaireStart start;
    const Json json = Json::parse(text, nullptr, false);
    // Malformed text parses to a discarded value, which is no object either, so it also ends here.
    if (!json.is_object()) return start;
    start.three_hand_mode_setting = Bool(json, "three_hand_mode_setting", false);
    start.reverse_clone_data = Bool(json, "reverse_clone_data", false);
    start.daily_challenges = Bool(json, "daily_challenges", false);
    start.player_start = Bool(json, "player_start", false);
    start.string_buffer = Raw(json, "string_buffer", Json::value_t::array, "[]");
    start.string_start = Raw(json, "string_start", Json::value_t::object, "{}");
    // Text that is not a readable date leaves the default date in place.
    if (auto it = json.find("daily_challenge_date"); it != json.end() && it->is_string())
        if (auto date = engine::ParseDateTime(it->get<std::string>(), engine::Culture::Invariant()))
            start.daily_challenge_date = *date;
    start.play_scores = Int(json, "play_scores");
    start.play_moves = Int(json, "play_moves");
    start.play_time = Int(json, "play_time");
    if (auto it = json.find("next_open_pokers"); it != json.end()) start.next_open_pokers = Ints(*it);
    if (auto it = json.find("next_hide_pokers"); it != json.end()) start.next_hide_pokers = Ints(*it);
    start.collect_pokers = Piles(json, "collect_pokers");
    start.normal_pokers = Piles(json, "normal_pokers");
    return start;
}

std::string SolitaireStart::ToJsonString() const {
    Json json;
    // The ordered JSON type writes members in the order they are assigned, so moving these lines
    // changes the text produced.
    json["three_hand_mode_setting"] = three_hand_mode_setting;
    json["reverse_clone_data"] = reverse_clone_data;
    json["next_open_pokers"] = next_open_pokers;
    json["next_hide_pokers"] = next_hide_pokers;
    json["collect_pokers"] = collect_pokers;
    json["normal_pokers"] = normal_pokers;
    json["string_buffer"] = Parsed(string_buffer, "[]");
    json["string_start"] = Parsed(string_start, "{}");
    json["daily_challenges"] = daily_challenges;
    // The round-trip form.
    json["daily_challenge_date"] = engine::FormatDateTime(daily_challenge_date, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff",
                                                          engine::Culture::Invariant());
    json["play_time"] = play_time;
    json["play_moves"] = play_moves;
    json["play_scores"] = play_scores;
    json["player_start"] = player_start;
    return json.dump();
}
