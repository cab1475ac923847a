/*
 * Follows the player record between memory and the key-value store. The first GameData::Get reads
 * Base64 of JSON from one key or makes a fresh record, and holds it until Unload; FlushData and
 * LoadGameData write it back. A test that changes the stored value must therefore do so before
 * Get, or Unload first. Text that cannot be read as a record is moved to a numbered side key and a
 * fresh record takes over. The last tests use the text and byte forms directly, without a store.
 */
#include "RecordFixture.h"

#include "framework/RecordJson.h"

#include "engine/core/Base64.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

using spider::test::FillEveryField;
using spider::test::RecordFixture;

namespace {

// The stored members in order, as the stored format has them.
const char* const kStoredOrder = R"(
time_mode_setting score_mode_setting fast_mode_setting auto_hint_setting three_hand_mode_setting
right_hand_mode_setting normal_play_count three_play_count play_number normal_play_number three_play_number
solitaire_results statistics_datas play_skins_red_dot play_skins select_play_skin play_backgrounds_red_dot
play_backgrounds select_play_background poker_backgrounds_red_dot poker_backgrounds select_poker_background
poker_fronts select_poker_front select_poker_front_last poker_animations poker_animations_unlock
poker_animation_index bedisplayed_animations string_watch_numbers booster_configs booster_magic_available
string_play_data daily_ticks play_daily_row statistics_play_daily daily_reward_collect daily_video_reward_collect
daily_is_double player_title player_level total_experience daily_challenges daily_challenges_expired
unlock_daily_challenges daily_mission_datas daily_mission_ticks daily_mission_view treasure_box_reward_index
treasure_box_level_star tutorial_level_completed_watch_video tutorial_daily_bonus_watch_video level_easy
player_id device_id remian_free_wheel_number remian_video_wheel_number daily_wheel_ticks currentVersion score
gameTime gameStepNumber IsSuggetions IsShowScore IsShowTime_Move IsAutoHint IsLeftHand dateTime firstDateTime
gameType nextType currentDate gameState recordStep poker_index_list IsSound IsChanllenge daily_challenge_date
AdNumber AdTime IsOut HadRate SuccessNumber RateNumber RateTime TodayDate TodayWinCount TodayFailedCountForOnceWin
DownLoadTime gameMode NoSubDeal IsLoadScene IsFirstOpen newPlayerTime playerFailedTime firstWin hintIntervalTime
IsAutoHide OpenGallery GametimeForOnceSuccess IsNewPlayer PlayerGameTimeForOnceWin PlayerSuccessTime IsEasyGame
FirstGameSend FirstSend PlayerSuccessTotalCount magicCount curr_round_magicCount wheel_time
video_button_remain_seconds open_app_time open_magic open_ad_time)";

// Splits at white space of any length, so the line breaks in the list of names above do not matter
// and no empty word comes out.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Decodes what the store holds, not what is in memory. ordered_json keeps the members as written,
// where the plain json type would sort them by name and hide a wrong order. A value that cannot be
// decoded becomes JSON null, so the comparison fails without a parse exception here.
nlohmann::ordered_json StoredJson(engine::KeyValueStore& store) {
    auto text = engine::Base64::DecodeToString(store.GetString(GameData::string_game_data));
    return nlohmann::ordered_json::parse(text.value_or("null"));
}

// Each call builds a separate record with equal content, so a test can change one and compare it
// with another.
GameData Filled() {
    GameData record;
    FillEveryField(record);
    return record;
}

// Tells the list fields from the others at compile time: false in general, true for
// GameData::ListOf of any element type.
template <typename T>
constexpr bool kIsList = false;
template <typename T>
constexpr bool kIsList<GameData::ListOf<T>> = true;

class PlayerRecord : public RecordFixture {};

TEST_F(PlayerRecord, FirstStartGivesAFreshRecordOnTopOfTheConstructorValues) {
    // A fresh record is more than a default GameData: magicCount and newPlayerTime start at 1
    // here, while the constructor leaves them 0. Later tests use that difference to tell which of
    // the two they got.
    const GameData& data = GameData::Get();
    // The fresh column.
    EXPECT_TRUE(data.time_mode_setting && data.score_mode_setting && data.auto_hint_setting && data.right_hand_mode_setting);
    EXPECT_FALSE(data.fast_mode_setting || data.three_hand_mode_setting);
    EXPECT_EQ(data.play_daily_row, 1);
    EXPECT_TRUE(data.level_easy);
    EXPECT_TRUE(data.IsFirstOpen);
    EXPECT_EQ(data.newPlayerTime, 1);
    EXPECT_EQ(data.magicCount, 1);
    EXPECT_EQ(data.currentVersion, "2.5.0");
    EXPECT_EQ(data.open_app_time, "2024-03-05T13:05:00");
    // These lists are set and empty, which is not the same as unset. The assertion has to come
    // before the list is looked into.
    for (auto* list : {&data.poker_backgrounds, &data.poker_animations, &data.poker_animations_unlock,
                       &data.string_watch_numbers, &data.daily_challenges, &data.daily_challenges_expired,
                       &data.unlock_daily_challenges}) {
        ASSERT_TRUE(list->has_value());
        EXPECT_TRUE((*list)->empty());
    }
    EXPECT_TRUE(data.solitaire_results && data.poker_fronts && data.booster_configs && data.recordStep &&
                data.poker_index_list);
    // The constructor's values beneath.
    EXPECT_EQ(data.score, 0);
    EXPECT_EQ(data.gameState, GameState::Ready);
    EXPECT_EQ(data.hintIntervalTime, 5);
    EXPECT_EQ(data.gameMode, "Win_Modle");
    EXPECT_TRUE(data.NoSubDeal && data.IsShowScore && data.IsShowTime_Move && data.IsAutoHint && data.IsSound);
    // Unset until their feature makes them.
    EXPECT_FALSE(data.statistics_datas || data.daily_mission_datas || data.play_skins || data.play_skins_red_dot ||
                 data.bedisplayed_animations || data.daily_is_double);
    // Dates stay null until something sets them, so code that reads them must check first.
    EXPECT_FALSE(data.dateTime || data.currentDate || data.RateTime || data.TodayDate || data.DownLoadTime);
    EXPECT_EQ(Store().Count(), 0u) << "nothing is written, nothing kept aside";
    EXPECT_EQ(&GameData::Get(), &data) << "one record for the run";
}

TEST_F(PlayerRecord, FlushStoresBase64OfTheJsonWithEveryMemberInOrder) {
    GameData& data = GameData::Get();
    // Must be written as 0.1, the short form of the float. Widened to a double it would come out
    // as 0.10000000149011612.
    data.gameTime = 0.1f;
    // Too large for 32 bits, and it must appear as plain digits without an exponent.
    data.daily_ticks = 638'447'616'000'000'000;
    data.FlushData();

    const std::string stored = Store().GetString(GameData::string_game_data);
    EXPECT_EQ(stored, engine::Base64::Encode(data.ToJsonText()));
    const auto json = StoredJson(Store());
    std::vector<std::string> names;
    for (const auto& [name, value] : json.items()) names.push_back(name);
    // Compares names and order in one step. A member added to the record has to be added to
    // kStoredOrder at the same place, and to the count below.
    EXPECT_EQ(names, Words(kStoredOrder));
    EXPECT_EQ(names.size(), 114u);

    const std::string text = data.ToJsonText();
    EXPECT_EQ(text.find('\n'), std::string::npos) << "not indented";
    // Enum values are written as numbers, an unset list as [] and an unset date as zeros. The
    // closing comma in each piece matters, since without it 0.1 would also match a longer number.
    for (const char* written : {R"("gameTime":0.1,)", R"("gameState":1,)", R"("gameType":0,)",
                                R"("daily_ticks":638447616000000000,)", R"("select_play_skin":"",)",
                                R"("statistics_datas":[],)", R"("currentDate":{"year":0,"month":0,"day":0,"weekDay":0},)"}) {
        EXPECT_NE(text.find(written), std::string::npos) << written;
    }
}

// Every field, of every type, nested ones included, comes back as it was
// written; a field nothing uses keeps its stored value too.
TEST_F(PlayerRecord, EveryFieldSurvivesASaveAndARestart) {
    const GameData filled = Filled();
    // Besides replacing the held record this writes it to the store, so the restart has something
    // to read without a flush.
    GameData::LoadGameData(filled);
    // Taken before the restart, which drops the held record.
    const std::string written = GameData::Get().ToJsonText();
    Restart();

    const GameData& read = GameData::Get();
    // Covers the fields through their text. A field already lost in writing would be missing from
    // both texts, so the checks below compare some values with the record they came from.
    EXPECT_EQ(read.ToJsonText(), written);
    EXPECT_EQ(read.gameTime, filled.gameTime);
    EXPECT_EQ(read.daily_ticks, filled.daily_ticks);
    EXPECT_EQ(read.gameState, GameState::Gaming);
    EXPECT_EQ(read.select_play_skin, filled.select_play_skin);
    ASSERT_TRUE(read.poker_fronts && read.poker_fronts->size() == 2);
    EXPECT_EQ((*read.poker_fronts)[1].poker_numbers, (*filled.poker_fronts)[1].poker_numbers);
    ASSERT_TRUE(read.currentDate);
    EXPECT_EQ(read.currentDate->weekDay, 4) << "29 February 2024 was a Thursday";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "player record"));
}

TEST_F(PlayerRecord, AfterASaveEveryListAndEveryDateIsPresent) {
    // The fresh record has unset lists and null dates. Written as [] and zeros, they come back
    // set, so the difference between unset and empty does not outlive a save.
    GameData::Get().FlushData();
    Restart();
    const GameData& read = GameData::Get();
    int lists = 0;
    int dates = 0;
    GameData::ForEachField(read, [&](const char* name, const auto& field) {
        using T = std::decay_t<decltype(field)>;
        // The field arrives as a const reference, so its type is decayed first; otherwise neither
        // branch would match.
        if constexpr (std::is_same_v<T, std::shared_ptr<Date>>) {
            ++dates;
            // Inside a lambda the assertion leaves just this one call. That is enough to keep the
            // lines below from using a null date, and the other fields are still visited.
            ASSERT_TRUE(field) << name;
            EXPECT_EQ(field->year + field->month + field->day + field->weekDay, 0) << name;
        } else if constexpr (kIsList<T>) {
            ++lists;
            EXPECT_TRUE(field.has_value()) << name;
        }
    });
    // The counts prove that both branches were really taken. A new date or list field changes
    // them.
    EXPECT_EQ(dates, 6);
    EXPECT_EQ(lists, 21);
    EXPECT_TRUE(read.IsFirstOpen) << "still the fresh record that was written";
}

TEST_F(PlayerRecord, MembersAnOlderTextLacksTakeTheConstructorValues) {
    // One known member is enough for the text to count as a record, and a name the record does not
    // have is skipped.
    StoreJson(R"({"score":12,"IsFirstOpen":true,"a_member_no_longer_kept":[1,2]})");
    const GameData& data = GameData::Get();
    EXPECT_EQ(data.score, 12);
    EXPECT_TRUE(data.IsFirstOpen);
    EXPECT_EQ(data.hintIntervalTime, 5);
    EXPECT_EQ(data.gameMode, "Win_Modle");
    // Missing members are not filled from the fresh record, or an old player would be given a new
    // player's starting values.
    EXPECT_EQ(data.magicCount, 0) << "not the fresh record's 1";
    EXPECT_EQ(data.newPlayerTime, 0);
    // Lists and dates the text does not name stay unset, unlike those written by a save.
    EXPECT_FALSE(data.recordStep || data.poker_index_list || data.currentDate);
    EXPECT_FALSE(Store().HasKey(kSideKey));
}

// A nested record's members that the text lacks keep that record's own
// constructor values.
TEST_F(PlayerRecord, NestedMembersTheTextLacksTakeTheirRecordsConstructorValues) {
    // One list element and one date, each with a single member. The step still gets its true for
    // old_parent_is_face, and the date its 0 for the month.
    StoreJson(R"({"recordStep":[{"poker_index":7}],"currentDate":{"year":2024}})");
    const GameData& data = GameData::Get();
    ASSERT_TRUE(data.recordStep && data.recordStep->size() == 1);
    EXPECT_EQ((*data.recordStep)[0].poker_index, 7);
    EXPECT_TRUE((*data.recordStep)[0].old_parent_is_face);
    ASSERT_TRUE(data.currentDate);
    EXPECT_EQ(data.currentDate->year, 2024);
    EXPECT_EQ(data.currentDate->month, 0);
}

// A label for the trace and the raw value to put under the key, before any decoding.
struct Unreadable {
    const char* what;
    std::string stored;
};

std::string B64(const std::string& text) { return engine::Base64::Encode(text); }

// Shares one check between the kinds of unreadable value. Before calling it a test must have put
// the value under the key, with no record held and no earlier copy in the store, because the check
// looks at the first side key alone.
class UnreadableRecord : public RecordFixture {
protected:
    // What was under the key is moved, as it was, to a side key that the next
    // save writes too, and the run goes on with a fresh record; the next start
    // reads the fresh record without complaint and the copy is still there.
    void ExpectKeptAsideAndFresh(const engine::KeyValueStore::Value& stored, const std::string& logged) {
        const GameData& data = GameData::Get();
        EXPECT_TRUE(data.IsFirstOpen);
        EXPECT_EQ(data.magicCount, 1);
        // Find returns the value with its type, so a stored number that came back as text would
        // not compare equal.
        auto aside = Store().Find(kSideKey);
        ASSERT_TRUE(aside.has_value());
        EXPECT_EQ(*aside, stored);
        EXPECT_FALSE(Store().HasKey(kKey)) << "until the next flush";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, kSideKey));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, logged)) << "the log says why: " << logged;

        GameData::Get().FlushData();
        Restart();
        // The first start logged the errors expected above. They are cleared so that the next
        // check speaks for the second start alone.
        log.Clear();
        EXPECT_TRUE(GameData::Get().IsFirstOpen);
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "player record"));
        EXPECT_EQ(Store().Find(kSideKey), stored) << "the copy survives the fresh record's save";
    }
};

TEST_F(UnreadableRecord, ValuesThatAreNoRecordAreKeptAside) {
    const std::string full = B64(Filled().ToJsonText());
    // The cut is rounded down to a multiple of four, the size of a Base64 group. With 1004
    // characters, half is 502 and the cut falls at 500; three more, 503, end inside a group. The
    // cut at 500 still decodes, so the JSON reader has to catch it. The last two rows are good
    // JSON objects, refused because they hold no member of the record.
    const Unreadable cases[] = {
        {"Base64 cut inside a group", full.substr(0, full.size() / 2 / 4 * 4 + 3)},
        {"Base64 cut between groups, so the JSON is cut", full.substr(0, full.size() / 2 / 4 * 4)},
        {"a space in it", "Zm9v Zm9v"},
        {"an exclamation mark", "Zm9v!m9v"},
        {"not UTF-8", B64("{\"score\":\"\xff\xfe\"}")},
        {"not JSON", B64("hello")},
        {"a JSON array", B64("[1,2]")},
        {"JSON of something else", B64(R"({"format":"other","values":{}})")},
        {"an empty object", B64("{}")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without Unload the next Get would return the record already held and never look at the
        // store. Clearing the store also removes the last copy, which would push the next one to
        // another side key.
        GameData::Unload();
        Store().DeleteAll();
        Store().SetString(kKey, c.stored);
        ExpectKeptAsideAndFresh(c.stored, "player record");
    }
}

TEST_F(UnreadableRecord, ANumberUnderTheKeyIsKeptAsideWithItsType) {
    // The key holds a number, not text, so it fails before any decoding, and the copy must still
    // be the number 5.
    Store().SetInt(kKey, 5);
    ExpectKeptAsideAndFresh(5, "not text");
}

TEST_F(UnreadableRecord, AMemberOfTheWrongTypeMakesTheWholeRecordUnreadable) {
    struct Case {
        const char* member;
        const char* value;
        const char* path;
    };
    // The path tells where reading stopped, with the index inside a list. Range counts as well as
    // type: 2147483648 is one more than an int holds, 9223372036854775808 one more than a 64-bit
    // integer, and 1e300 is beyond a float. A null is refused for a text, and enum numbers outside
    // the known values are refused too.
    const Case cases[] = {
        {"score", R"("5")", "score"},
        {"score", "2147483648", "score"},
        {"score", "1.5", "score"},
        {"IsSound", "1", "IsSound"},
        {"gameTime", R"("0")", "gameTime"},
        {"gameTime", "1e300", "gameTime"},
        {"daily_ticks", "1.5", "daily_ticks"},
        {"daily_ticks", "9223372036854775808", "daily_ticks"},
        {"gameType", "3", "gameType"},
        {"gameState", "-1", "gameState"},
        {"select_play_skin", "3", "select_play_skin"},
        {"select_play_skin", "null", "select_play_skin"},
        {"play_skins", R"("a")", "play_skins"},
        {"play_skins", "[1]", "play_skins[0]"},
        {"daily_is_double", "[true,0]", "daily_is_double[1]"},
        {"recordStep", "[5]", "recordStep[0]"},
        {"poker_index_list", "{}", "poker_index_list"},
        {"poker_index_list", R"([{"is_face":false},{"is_face":1}])", "poker_index_list[1].is_face"},
        {"poker_fronts", R"([{"poker_numbers":["a"]}])", "poker_fronts[0].poker_numbers[0]"},
        {"currentDate", "[]", "currentDate"},
        {"currentDate", R"({"year":"2024"})", "currentDate.year"},
    };
    auto base = nlohmann::ordered_json::parse(Filled().ToJsonText());
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        GameData::Unload();
        Store().DeleteAll();
        // A new copy of the full record for each row, so that exactly one member is wrong and an
        // earlier row leaves nothing behind.
        auto json = base;
        json[c.member] = nlohmann::ordered_json::parse(c.value);
        const std::string stored = B64(json.dump());
        Store().SetString(kKey, stored);
        // The colon marks the end of the path: a message about currentDate.year does not satisfy a
        // row that expects currentDate.
        ExpectKeptAsideAndFresh(stored, std::string("member ") + c.path + ":");
    }
}

TEST_F(UnreadableRecord, ASecondUnreadableValueDoesNotReplaceTheFirstCopy) {
    Store().SetString(kKey, "first!");
    GameData::Get();
    // No flush is needed before the second value: the first was moved off the key as soon as it
    // was read.
    GameData::Unload();
    Store().SetString(kKey, "second!");
    GameData::Get();
    EXPECT_EQ(Store().GetString(kSideKey), "first!");
    // The side keys are numbered, and a copy takes the next free number, so the oldest copy is
    // never written over.
    EXPECT_EQ(Store().GetString("vospel__game_data.corrupt-2"), "second!");
}

TEST_F(PlayerRecord, AnEmptyStoredValueGivesAFreshRecordAndKeepsNothing) {
    Store().SetString(kKey, "");
    EXPECT_TRUE(GameData::Get().IsFirstOpen);
    EXPECT_FALSE(Store().HasKey(kSideKey));
}

TEST_F(PlayerRecord, RestartDataResetsOnlyTheCurrentGame) {
    GameData data = Filled();
    data.RestartData();
    // A second filled record gets just the changes expected. Comparing the whole texts then also
    // shows any other field that was touched.
    GameData expected = Filled();
    expected.score = 500;
    expected.gameTime = 0.0f;
    expected.gameState = GameState::Send;
    expected.gameStepNumber = 0;
    expected.recordStep->clear();
    expected.curr_round_magicCount = 0;
    EXPECT_EQ(data.ToJsonText(), expected.ToJsonText());
    data.RestartData();
    EXPECT_EQ(data.ToJsonText(), expected.ToJsonText()) << "twice is the same as once";
    EXPECT_EQ(Store().Count(), 0u) << "nothing written";
}

TEST_F(PlayerRecord, LoadGameDataReplacesTheHeldRecordInPlaceAndWritesIt) {
    // Code elsewhere may keep this reference, so loading has to assign into the same object and
    // not put another in its place.
    GameData& held = GameData::Get();
    GameData other;
    other.score = 77;
    GameData::LoadGameData(other);
    EXPECT_EQ(&GameData::Get(), &held);
    EXPECT_EQ(held.score, 77);
    // No flush was called, so loading itself must have written the record.
    EXPECT_EQ(StoredJson(Store())["score"], 77);
}

TEST(PlayerRecordText, TextsOfEveryKindComeBackAsTheyWere) {
    struct Case {
        std::string written;
        std::string read;
    };
    // The length 18 carries the text past the zero byte inside it. The last row holds two bytes of
    // a three-byte character; together they become one replacement character, which is all that
    // can be read back.
    const Case cases[] = {
        {"plain", "plain"},
        {"quote \" and backslash \\ and slash /", "quote \" and backslash \\ and slash /"},
        {"lines\nand\ttabs\r", "lines\nand\ttabs\r"},
        {std::string("nul \0 bell \a del \x7f", 18), std::string("nul \0 bell \a del \x7f", 18)},
        {"Grüße, 你好, 😀", "Grüße, 你好, 😀"},
        {"cut \xe4\xbd", "cut \xef\xbf\xbd"},  // not UTF-8: written with a replacement character
    };
    for (const auto& c : cases) {
        GameData record;
        record.select_play_skin = c.written;
        // The same text goes through a plain field and through a list element.
        record.play_skins = std::vector<std::string>{c.written};
        const std::string text = record.ToJsonText();
        // The library's own parser judges the text first, so a fault shared by our writer and
        // reader cannot pass.
        EXPECT_FALSE(nlohmann::json::parse(text, nullptr, false).is_discarded()) << c.written;
        auto read = GameData::LoadString(text);
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(read->select_play_skin, c.read);
        EXPECT_EQ(read->play_skins->at(0), c.read);
    }
}

// What another writer of JSON may do: escapes, white space, members out of
// order, unknown members of any depth, a member twice.
TEST(PlayerRecordText, AnyJsonFormOfTheMembersReadsTheSame) {
    auto read = GameData::LoadString(R"( {
        "unknown": {"deep": [[[{"recordStep": 5}]]], "x": null},
        "score" : 12, "select_play_skin": "\u00fc\ud83d\ude00",
        "recordStep": [{"magic": true}], "recordStep": [{"poker_index": 3}, {}],
        "gameTime": 1.5e1, "daily_ticks": -5, "gameType": 2
    } )");
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->score, 12);
    EXPECT_EQ(read->select_play_skin, "ü😀");
    ASSERT_EQ(read->recordStep->size(), 2u) << "the last of a member twice";
    EXPECT_EQ((*read->recordStep)[0].poker_index, 3);
    // The second recordStep replaces the first as a whole; merged, element 0 would still have
    // magic set.
    EXPECT_FALSE((*read->recordStep)[0].magic);
    EXPECT_EQ(read->gameTime, 15.0f);
    EXPECT_EQ(read->daily_ticks, -5);
    EXPECT_EQ(read->gameType, GameType::Hard);
    // In turn: cut off, one brace too many, a leading zero, single quotes, a comma before the end.
    // Being lenient with white space and order does not extend to these.
    for (const char* broken : {"{\"score\":1", "{\"score\":1}}", "{\"score\":01}", "{'score':1}", "{\"score\":1,}"}) {
        EXPECT_FALSE(GameData::LoadString(broken)) << broken;
    }
}

TEST(PlayerRecordBytes, GetBytesRoundTripsAndLoadBytesRefusesOtherBytes) {
    const GameData filled = Filled();
    auto back = GameData::LoadBytes(filled.GetBytes());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ToJsonText(), filled.ToJsonText());

    auto json = filled.ToJsonText();
    // Nothing at all, the JSON without the heading, the heading alone, the heading with JSON cut
    // after 40 characters, and the heading with JSON that is no object.
    for (const std::string& other : {std::string(), json, std::string("GameData\n"), "GameData\n" + json.substr(0, 40),
                                     std::string("GameData\n[]")}) {
        EXPECT_FALSE(GameData::LoadBytes({other.begin(), other.end()}).has_value()) << other.substr(0, 50);
    }
}

}  // namespace
