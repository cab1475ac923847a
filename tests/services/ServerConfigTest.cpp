/*
 * Checks how the server configuration is read from a JSON text asset in the registered packs. Each
 * test loads a pack, asks for the default and looks at the optional result, which is empty when no
 * record could be made.
 */
#include "services/ServerConfig.h"

#include "framework/PlatformFixture.h"

namespace {

using Tarnwick::Configs::ServerConfig;

class ServerConfigTest : public spider::testing::PlatformFixture {};

TEST_F(ServerConfigTest, TheDefaultIsReadFromTheTextAssetEachTime) {
    EXPECT_FALSE(ServerConfig::GetDefault());  // no such asset
    LoadPack("local.assetbundle",
             {{"assets/builds/local/server_config.json",
               R"({"DownloadServerPath":"https://content.test/","TournamentServerPath":"https://t.test"})"}});
    auto config = ServerConfig::GetDefault();
    ASSERT_TRUE(config);
    EXPECT_EQ(config->DownloadServerPath, "https://content.test/");
    EXPECT_EQ(config->TournamentServerPath, "https://t.test");

    // The lookup has to fail again once the packs are gone, so a record kept from the earlier call
    // would show up here.
    engine::PackRegistry::Global().Clear();
    EXPECT_FALSE(ServerConfig::GetDefault());
}

TEST_F(ServerConfigTest, MembersThatAreMissingOrNoTextStayEmptyAndAnythingButAnObjectIsNone) {
    // A number where text belongs still gives a record with an empty member, while an array gives
    // none; `download` is compared only when there is a record.
    const struct {
        const char* text;
        bool record;
        const char* download;
    } cases[] = {
        {R"({"DownloadServerPath":"https://a.test"})", true, "https://a.test"},
        {R"({"DownloadServerPath":5,"Other":"x"})", true, ""},
        {"{}", true, ""},
        {R"(["https://a.test"])", false, ""},
        {"not json", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        // Removes the previous round's text, which has the same entry name.
        engine::PackRegistry::Global().Clear();
        // The entry has a bare file name here and a folder path in the test above; the lookup must
        // find both.
        LoadPack("local.assetbundle", {{"server_config.json", c.text}});
        auto config = ServerConfig::GetDefault();
        EXPECT_EQ(config.has_value(), c.record) << c.text;
        if (config) {
            EXPECT_EQ(config->DownloadServerPath, c.download) << c.text;
        }
    }
}

}  // namespace
