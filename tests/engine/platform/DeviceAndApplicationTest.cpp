/*
 * Checks the facts the engine gathers about its host: the language taken from locale variables, a
 * device id kept in the data folder, and the application's paths and quit state. The facts are
 * built first and take effect for the static getters once they are passed to `Configure`. Tests
 * that write files do so in temporary folders, while the quit test ends with `Reset` because that
 * state is shared by the whole process.
 */
#include "engine/core/Guid.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/phone/SystemLanguage.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(SystemLanguage, FromTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        SystemLanguage expected;
    };
    // The first variable that is neither null nor empty decides, in the order of the columns. With
    // "", "fr_FR" and "de_DE" the empty first one is passed over and French wins over German.
    // Encoding and modifier suffixes are ignored, and the region matters for Chinese: TW and HK
    // give Traditional, CN or no region Simplified. An unknown language, "C" or no variable at all
    // falls back to English.
    const Case cases[] = {
        {nullptr, nullptr, "zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, "zh_HK", SystemLanguage::ChineseTraditional},
        {nullptr, nullptr, "zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, "zh", SystemLanguage::ChineseSimplified},
        {nullptr, nullptr, "fr_CA.UTF-8", SystemLanguage::French},
        {nullptr, nullptr, "de_DE@euro", SystemLanguage::German},
        {nullptr, nullptr, "pt_BR", SystemLanguage::Portuguese},
        {nullptr, nullptr, "nb_NO", SystemLanguage::Norwegian},
        {nullptr, nullptr, "ja_JP.UTF-8", SystemLanguage::Japanese},
        {nullptr, nullptr, "C", SystemLanguage::English},
        {nullptr, nullptr, "POSIX", SystemLanguage::English},
        {nullptr, nullptr, "xx_YY", SystemLanguage::English},
        {nullptr, nullptr, nullptr, SystemLanguage::English},
        {"ru_RU.UTF-8", "fr_FR", "de_DE", SystemLanguage::Russian},
        {"", "fr_FR", "de_DE", SystemLanguage::French},
        {nullptr, "", "es_ES", SystemLanguage::Spanish},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromEnvironment(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::ChineseSimplified), "ChineseSimplified");
    EXPECT_EQ(ParseSystemLanguage("French"), SystemLanguage::French);
    // Names are matched with their exact case, and a miss is an empty optional, not the English
    // fallback used for locales.
    EXPECT_EQ(ParseSystemLanguage("french"), std::nullopt);
}

TEST(DeviceInfo, TheDeviceIdIsMadeOncePerDataFolder) {
    spider::test::TempFolder dir;
    const std::string first = DeviceInfo::DeviceIdFor(dir / "a");
    EXPECT_TRUE(Guid::IsValid(first));
    // The second request must read back what the first one stored; folder "b" has nothing stored
    // yet and gets an id of its own.
    EXPECT_EQ(DeviceInfo::DeviceIdFor(dir / "a"), first);
    EXPECT_NE(DeviceInfo::DeviceIdFor(dir / "b"), first);

    // Overwrites the stored id with text that fails validation, so the next request has to make a
    // new one.
    Files::ReplaceWhole(dir / "a/device_id", std::string("not a guid"));
    const std::string renewed = DeviceInfo::DeviceIdFor(dir / "a");
    EXPECT_TRUE(Guid::IsValid(renewed));
    EXPECT_NE(renewed, first);

    // The facts use the id already stored in the folder, so they must show the renewed one.
    auto facts = DeviceInfo::DesktopFacts(dir / "a");
    EXPECT_EQ(facts.deviceUniqueIdentifier, renewed);
    EXPECT_EQ(facts.deviceModel, "Linux Desktop");
    EXPECT_GT(facts.systemMemorySize, 0);
}

TEST(Application, DesktopFactsAndTheQuitPath) {
    auto facts = Application::DesktopFacts("/tmp/data", "/opt/spider");
    EXPECT_EQ(facts.persistentDataPath, "/tmp/data");
    EXPECT_EQ(facts.streamingAssetsPath, "/opt/spider");
    EXPECT_EQ(facts.resourcesPath, "/opt/spider/Resources");
    EXPECT_EQ(facts.platform, "Android");
    EXPECT_FALSE(facts.productName.empty());
    EXPECT_FALSE(facts.identifier.empty());
    EXPECT_EQ(facts.version, "1.0.0");

    Application::Configure(facts);
    EXPECT_EQ(Application::persistentDataPath(), "/tmp/data");
    int quits = 0;
    Application::SetQuitHandler([&] { ++quits; });
    // Quitting twice still calls the handler once, and the request stays set until `Reset`.
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(Application::QuitRequested());
    Application::Reset();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(Application, TheShippedFilesAreBesideTheProgramOrInItsShareFolder) {
    // A build runs from its own folder; an installed game from <prefix>/bin
    // with its files in <prefix>/share/<identifier>.
    struct Case {
        // `beside` and `shared` say which pack folders exist on disk; `fromShare` says which of
        // the two places must be chosen.
        const char* name;
        bool beside, shared;
        bool fromShare;
    };
    const Case cases[] = {
        {"a build", true, false, false},
        {"an installed game", false, true, true},
        {"both: the build's own files win", true, true, false},
        {"none: the program folder, for the messages", false, false, false},
    };
    // The slash is needed because this is appended to a finished path string, whereas `share` is
    // joined by the folder's own / operator.
    const std::string pack = std::string("/") + BuildInfo::kPackRoot;
    const std::string share = std::string("share/") + BuildInfo::kIdentifier;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps directories made for one row from deciding the next.
        spider::test::TempFolder prefix;
        ASSERT_TRUE(Files::CreateDirectories(prefix / "bin"));
        if (c.beside) {
            ASSERT_TRUE(Files::CreateDirectories(prefix / "bin" + pack));
        }
        if (c.shared) {
            ASSERT_TRUE(Files::CreateDirectories(prefix / share + pack));
        }
        const std::string expected = prefix / (c.fromShare ? share : "bin");
        // The program folder always exists here, so the choice depends on the pack folder inside
        // it. For "an installed game" only the share folder holds a pack, so both paths must start
        // there.
        auto facts = Application::DesktopFacts("/tmp/data", prefix / "bin");
        EXPECT_EQ(facts.streamingAssetsPath, expected);
        EXPECT_EQ(facts.resourcesPath, expected + "/Resources");
    }
}

}  // namespace
