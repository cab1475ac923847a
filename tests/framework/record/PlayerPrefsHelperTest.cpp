/*
 * Tests the two ways of keeping single values in the shared key-value store: PlayerPrefsHelper
 * turns text into Base64, while MyStateManager stores it as it is. Because both work on the same
 * keys, a test can write through one and look at the raw value through the other or through
 * Store().
 */
#include "RecordFixture.h"

#include "framework/MyStateManager.h"
#include "framework/PlayerPrefsHelper.h"

#include <gtest/gtest.h>

using Spider::MyStateManager;
using Tarnwick::Helpers::PlayerPrefsHelper;

namespace {

class StoredText : public spider::test::RecordFixture {};

TEST_F(StoredText, TextIsStoredAsBase64OfItsUtf8AndReadBack) {
    struct Case {
        std::string text;
        std::string stored;
    };
    // "Grüße" is seven bytes in UTF-8, as ü and ß take two each: two groups of three and one byte
    // left over, hence the "==" at the end.
    const Case cases[] = {
        {"", ""},  // the empty value, not the Base64 of nothing
        {"a", "YQ=="},
        {"Grüße", "R3LDvMOfZQ=="},
        {"{\"k\":1}", "eyJrIjoxfQ=="},
    };
    for (const auto& c : cases) {
        PlayerPrefsHelper::SetString("k", c.text);
        // The default "absent" tells a key that holds an empty text from a key that was never
        // written.
        EXPECT_EQ(Store().GetString("k", "absent"), c.stored) << c.text;
        EXPECT_EQ(PlayerPrefsHelper::GetString("k"), c.text);
    }
    Restart();
    EXPECT_EQ(PlayerPrefsHelper::GetString("k"), "{\"k\":1}");
}

TEST_F(StoredText, GetStringReadsEveryFailureAsEmptyAndReadStringTellsThemApart) {
    struct Case {
        const char* what;
        engine::KeyValueStore::Value stored;
    };
    // "/w==" is good Base64 but decodes to the single byte 255, which no UTF-8 text contains, so
    // the check must go on after decoding. The last two rows are not text at all.
    const Case undecodable[] = {
        {"a space", std::string("Zm9v YQ==")},
        {"an exclamation mark", std::string("Zm9v!Q==")},
        {"cut off", std::string("Zm9vY")},
        {"padding inside", std::string("Zg==Zm9v")},
        {"not UTF-8", std::string("/w==")},
        {"a number", 7},
        {"a float", 0.5f},
    };
    for (const auto& c : undecodable) {
        // Picks the setter by the type held, so that the number and the float really lie in the
        // store as such.
        std::visit([&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>) Store().SetString("k", v);
            else if constexpr (std::is_same_v<V, int>) Store().SetInt("k", v);
            else Store().SetFloat("k", v);
        }, c.stored);
        EXPECT_EQ(PlayerPrefsHelper::GetString("k"), "") << c.what;
        auto read = PlayerPrefsHelper::ReadString("k");
        ASSERT_FALSE(read) << c.what;
        EXPECT_EQ(read.error().code, engine::ErrorCode::Invalid) << c.what;
        // The message has to name the key, since GetString hides the failure and this is where a
        // caller can learn of it.
        EXPECT_NE(read.error().message.find("k"), std::string::npos) << c.what;
    }
    // Neither a missing key nor an empty value is an error.
    for (const char* nothing : {"absent", "empty"}) {
        Store().DeleteKey("k");
        if (std::string(nothing) == "empty") Store().SetString("k", "");
        auto read = PlayerPrefsHelper::ReadString("k");
        ASSERT_TRUE(read) << nothing;
        EXPECT_EQ(*read, "") << nothing;
    }
}

TEST_F(StoredText, KeepAsideMovesTheValueAsStored) {
    Store().SetString("k", "Zm9v!");
    // Returns the name of the side key. The value is moved without decoding, so even broken Base64
    // is kept exactly.
    EXPECT_EQ(PlayerPrefsHelper::KeepAside("k"), "k.corrupt-1");
    EXPECT_EQ(Store().GetString("k.corrupt-1"), "Zm9v!");
    // The key is gone after the move, so a second call finds nothing and makes no further copy.
    EXPECT_EQ(PlayerPrefsHelper::KeepAside("k"), "");
}

// The plain wrapper stores values as they are, next to the encoded ones.
TEST_F(StoredText, MyStateManagerStoresValuesAsTheyAreAndCommitsThem) {
    MyStateManager::SetString("plain", "Grüße");
    MyStateManager::SetInt("n", 4);
    PlayerPrefsHelper::SetString("coded", "Grüße");
    // Read through the plain wrapper, the encoded text shows its Base64 form, so a key must be
    // read by the same class that wrote it.
    EXPECT_EQ(MyStateManager::GetString("coded"), "R3LDvMOfZQ==");
    EXPECT_EQ(MyStateManager::GetString("missing", "d"), "d");
    // The int 4 is not converted to 4.0.
    EXPECT_EQ(MyStateManager::GetFloat("n", 1.5f), 1.5f) << "another type reads as the default";
    // Commits before the restart, which then has to bring back both the text and the number.
    ASSERT_TRUE(MyStateManager::Save());
    Restart();
    EXPECT_EQ(MyStateManager::GetString("plain"), "Grüße");
    EXPECT_EQ(MyStateManager::GetInt("n"), 4);
    MyStateManager::DeleteKey("n");
    EXPECT_FALSE(MyStateManager::HasKey("n"));
    MyStateManager::DeleteAll();
    EXPECT_FALSE(MyStateManager::HasKey("plain"));
}

}  // namespace
