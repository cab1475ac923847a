/*
 * Checks how store settings are looked up in comma-separated tables and turned into links. The
 * first tests feed text straight to the two parsers, FindConfig and Parse, which differ in what
 * they trim. The later ones go through the pack registry: a pack is registered, ReadConfig or
 * GetString searches it, and the link actions hand what they find to a scripted opener whose
 * record is compared. StorePackTest clears the registry around each test, so a test sees just the
 * packs it adds.
 */
#include "StorePacks.h"
#include "ui_kit/PlatformHelper.h"
#include "ui_kit/PlatformStringHelper.h"

#include <map>
#include <optional>

using Tarnwick::Platform::PlatformHelper;
using Tarnwick::Platform::PlatformStringHelper;

// The pack folder and the "GooglePlay" file name are also spelled out in StorePacks.h, so a change
// to either string has to be made in both places.
TEST(PlatformHelper, NamesTheStoreThePlatformAndThePackRoot) {
    EXPECT_EQ(PlatformHelper::GetPlatformString(), "GooglePlay");
    EXPECT_EQ(PlatformHelper::GetPlatformName(), "Android");
    EXPECT_EQ(PlatformHelper::GetBundleRootPath(), "Vospel-GooglePlay");
}

TEST(PlatformHelper, LinkTableLookups) {
    // The key is the second field and the value the third; the first is a mere row number. The
    // last line has no newline, which tests the end of the text as a terminator.
    const std::string table =
        "1,store_url, https://example.com/app ,extra\n"
        "\n"
        "2,  support_email\t, help@example.com\r\n"
        "3,privacy_url,https://example.com/first\n"
        "4,privacy_url,https://example.com/second\n"
        "5,terms_url\n"
        "store_url_only_in_field_1\n"
        "6,no_comma_after_key";
    struct Case {
        const char* key;
        // nullopt means no line has the key, while an empty string means the line is there without
        // a value.
        std::optional<std::string> value;
    };
    const Case cases[] = {
        {"store_url", "https://example.com/app"},    // a fourth field is ignored, the value trimmed
        {"support_email", "help@example.com"},       // the key field is trimmed, so is a CR
        {"privacy_url", "https://example.com/first"},  // the first matching line wins
        {"terms_url", ""},                           // a missing value field reads as empty
        {"no_comma_after_key", ""},
        {"store_url_only_in_field_1", std::nullopt},  // field 1 is never the key
        {"Store_url", std::nullopt},                 // exact comparison
        {" store_url", std::nullopt},                // the asked key itself is not trimmed
        {"1", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlatformHelper::FindConfig(table, c.key), c.value);
    }
}

// Parse takes the key from the first field and, unlike FindConfig, leaves its spaces alone. A line
// without a comma is dropped, yet an empty key before a comma is kept.
TEST(PlatformStringHelper, StringTableEntries) {
    const auto table = PlatformStringHelper::Parse(
        "AppOpenAd, unit_open \n"
        "interstitial ,unit_inter\n"
        "no comma here\n"
        "\n"
        "bannerView,unit_banner,ignored\r\n"
        "bannerView,second\n"
        " lead,value\n"
        "empty,\n"
        ",nameless");
    // Two maps compare with == only if their types agree, so the comparator std::less<> is part of
    // the expected type.
    const std::map<std::string, std::string, std::less<>> expected = {
        {"AppOpenAd", "unit_open"},    // the value is trimmed
        {"interstitial ", "unit_inter"},  // the key keeps its space
        {"bannerView", "unit_banner"},  // a third field is ignored; of a repeat the first stays
        {" lead", "value"},
        {"empty", ""},
        {"", "nameless"},
    };
    EXPECT_EQ(table, expected);
}

using ShippedStoreTables = spider::test::StorePackTest;

// The build's own tables: the ad ids are filled in and every link is empty,
// so no link opens.
TEST_F(ShippedStoreTables, AnswerEveryKeyTheGameReads) {
    UseShippedPack();
    for (const char* key : {"store_url", "support_email", "privacy_url", "terms_url"}) {
        // An empty answer shows that the key is in the table; a missing one would give nullopt, as
        // the next check does.
        EXPECT_EQ(PlatformHelper::ReadConfig(key), std::optional<std::string>("")) << key;
    }
    EXPECT_EQ(PlatformHelper::ReadConfig("no_such_link"), std::nullopt);

    // GetString gives an empty string for an unknown id, so absence can't be told from an empty
    // value. "interstitial " with its trailing space counts as unknown.
    const std::map<std::string, std::string> ids = {
        {"AppOpenAd", "house_app_open"}, {"interstitial", "house_interstitial"}, {"bannerView", "house_banner"},
        {"interstitial ", ""}, {"no_such_unit", ""}};
    for (const auto& [key, id] : ids) EXPECT_EQ(PlatformStringHelper::GetString(key), id) << key;

    PlatformHelper::RateApp();
    PlatformHelper::SendEmail("subject", "");
    EXPECT_TRUE(Opened().empty());
}

using StoreLinks = spider::test::StorePackTest;

// No pack is added, so the registry is as empty as SetUp left it.
TEST_F(StoreLinks, AMissingTableGivesNone) {
    EXPECT_EQ(PlatformHelper::ReadConfig("store_url"), std::nullopt);
    PlatformHelper::JoinMarket();
    EXPECT_TRUE(Opened().empty());
}

TEST_F(StoreLinks, TheTableIsReadAfreshOnEveryCall) {
    UseLinkTable("1,store_url,https://example.com/old\n");
    EXPECT_EQ(PlatformHelper::ReadConfig("store_url"), "https://example.com/old");
    // The old pack has to go first, or two packs would hold the same table path and the result
    // would hang on which is searched first.
    engine::PackRegistry::Global().Clear();
    UseLinkTable("1,store_url,https://example.com/new\n");
    EXPECT_EQ(PlatformHelper::ReadConfig("store_url"), "https://example.com/new");
}

// Rating and joining the market both open store_url. In a mail link the subject and body are
// percent-encoded, so "a&b=c?" becomes a%26b%3Dc%3F and can't split the query, and a line break
// becomes %0A. An empty body still leaves "&body=" at the end.
TEST_F(StoreLinks, RatingUpdatingAndMailOpenTheirLinks) {
    UseLinkTable("1,store_url,https://example.com/app\n2,support_email,help@example.com\n");
    PlatformHelper::RateApp();
    PlatformHelper::JoinMarket();
    PlatformHelper::SendEmail("Spider Solitaire_com.vospel.spider", "");
    PlatformHelper::SendEmail("a&b=c?", "line 1\nline 2");
    const std::vector<std::string> expected = {
        "https://example.com/app",
        "https://example.com/app",
        "mailto:help@example.com?subject=Spider%20Solitaire_com.vospel.spider&body=",
        "mailto:help@example.com?subject=a%26b%3Dc%3F&body=line%201%0Aline%202",
    };
    EXPECT_EQ(Opened(), expected);
}

TEST_F(StoreLinks, AnEmptyLinkOpensNothing) {
    // The store value is a single space, which trimming reduces to nothing, so it counts as empty
    // just like the missing mail address.
    UseLinkTable("1,store_url, \n2,support_email,\n");
    PlatformHelper::RateApp();
    PlatformHelper::SendEmail("subject", "body");
    EXPECT_TRUE(Opened().empty());
}
