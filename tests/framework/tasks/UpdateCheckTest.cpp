#include "framework/MySolitaireHelper.h"

#include "engine/assets/TextAsset.h"
#include "framework/LoaderHelper.h"
#include "framework/tasks/TaskFixture.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::ScriptedHttpClient;
using spider::testing::TaskFixture;

const std::string kBase = "https://content.test/base";

// The update check against a scripted content server that serves a
// manifest and packs by name.
class UpdateCheck : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        UseServer(kBase);
    }
    // The server's manifest, with the bytes of each pack it lists.
    void Serve(const std::map<std::string, std::vector<std::uint8_t>>& packs, const std::string& manifestJson = "") {
        std::map<std::string, std::string> hashes;
        for (const auto& [name, bytes] : packs) {
            hashes[name] = HashOf(bytes);
            Route(name, bytes);
        }
        Route(std::string(kRoot) + ".assetbundle",
              manifestJson.empty() ? ManifestPack(hashes) : Pack({{"assetbundlemanifest", manifestJson}}));
    }
    void Route(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string file = "https://files.test/" + name;
        http().Route("GET", kBase + "/2.3.4/" + kRoot + "/" + name,
                     ScriptedHttpClient::Ok("{\"Url\":\"" + file + "\"}"));
        http().Route("GET", file, ScriptedHttpClient::Ok(Text(bytes)));
    }
    // The packs asked of the server by this check, the manifest first.
    std::vector<std::string> Run() {
        http().ClearRequests();
        MySolitaireHelper::DownloadAssetbundles();
        Step(1.0, 10);
        std::vector<std::string> asked;
        const std::string prefix = kBase + "/2.3.4/" + kRoot + "/";
        for (const auto& request : http().Requests())
            if (request.url.starts_with(prefix)) asked.push_back(request.url.substr(prefix.size()));
        return asked;
    }
    std::string HashFile(const std::string& name) {
        const auto text = engine::Files::ReadText(data / ("data/" + std::string(kRoot) + "/" + name + ".txt"));
        return text && !text->empty() ? *text : "<none>";
    }
    static std::vector<std::uint8_t> Version(const std::string& name, const std::string& v) {
        return Pack({{name + ".txt", v}});
    }
};

// Which packs are fetched: those the device lacks, and those whose hash
// text (the hash file, else the shipped hash) differs from the server's.
TEST_F(UpdateCheck, FetchesOnlyPacksMissingOrChangedAndRecordsTheirHash) {
    const auto shippedSame = Version("shipped_same", "1"), shippedOld = Version("shipped_changed", "1"),
               shippedNew = Version("shipped_changed", "2"), fresh = Version("new_pack", "1"),
               localOnly = Version("local_only", "1"), current = Version("current", "1"),
               gone = Version("gone", "1");
    Ship({"local_only.assetbundle"}, {"shipped_same.assetbundle", "shipped_changed.assetbundle"});
    Write("shipped/Vospel-GooglePlay/shipped_same.assetbundle", shippedSame);
    Write("shipped/Vospel-GooglePlay/shipped_changed.assetbundle", shippedOld);
    Write("shipped/Vospel-GooglePlay/local_only.assetbundle", localOnly);
    ShipManifest({{"shipped_same.assetbundle", HashOf(shippedSame)},
                  {"shipped_changed.assetbundle", HashOf(shippedOld)},
                  {"local_only.assetbundle", HashOf(localOnly)}});
    Write("data/Vospel-GooglePlay/current.assetbundle", current);
    const std::string currentHash = HashOf(current);
    Write("data/Vospel-GooglePlay/current.assetbundle.txt", {currentHash.begin(), currentHash.end()});
    Write("data/Vospel-GooglePlay/gone.assetbundle", gone);
    Write("data/Vospel-GooglePlay/gone.assetbundle.txt", {'o', 'l', 'd'});
    Serve({{"shipped_same.assetbundle", shippedSame},
           {"shipped_changed.assetbundle", shippedNew},
           {"new_pack.assetbundle", fresh},
           {"local_only.assetbundle", Version("local_only", "2")},
           {"current.assetbundle", current}});

    const auto asked = Run();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.front(), "Vospel-GooglePlay.assetbundle");
    const struct {
        const char* pack;
        bool fetched;
        std::string hashFile;
    } cases[] = {
        {"shipped_same.assetbundle", false, "<none>"},  // shipped hash is the server's
        {"shipped_changed.assetbundle", true, HashOf(shippedNew)},
        {"new_pack.assetbundle", true, HashOf(fresh)},  // neither downloaded nor shipped
        {"local_only.assetbundle", false, "<none>"},    // shipped-only: never updated
        {"current.assetbundle", false, HashOf(current)},  // its hash file is the server's
        {"gone.assetbundle", false, "old"},             // no longer listed: left alone
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::count(asked.begin(), asked.end(), c.pack), c.fetched ? 1 : 0) << c.pack;
        EXPECT_EQ(HashFile(c.pack), c.hashFile) << c.pack;
    }
    EXPECT_EQ(Text(*engine::Files::ReadBytes(data / "data/Vospel-GooglePlay/shipped_changed.assetbundle")),
              Text(shippedNew));
    EXPECT_EQ(Text(*engine::Files::ReadBytes(data / "data/Vospel-GooglePlay/gone.assetbundle")), Text(gone));

    // The next check finds everything current.
    EXPECT_EQ(Run(), (std::vector<std::string>{"Vospel-GooglePlay.assetbundle"}));
}

// A fetched pack that replaced a loaded one answers later lookups.
TEST_F(UpdateCheck, ALoadedPackIsReplacedByItsFetchedCopy) {
    const auto old = Version("common", "old common"), fresh = Version("common", "new common");
    Ship({}, {"common.assetbundle"});
    Write("shipped/Vospel-GooglePlay/common.assetbundle", old);
    ShipManifest({{"common.assetbundle", HashOf(old)}});
    LoadPack("common.assetbundle", {{"common.txt", "old common"}});
    Serve({{"common.assetbundle", fresh}});
    Run();
    auto text = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>("common.txt");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), "new common");
}

// Pack names come from the server: a name that is not a plain file name is
// never fetched, written or joined to a folder.
TEST_F(UpdateCheck, AHostileManifestEntryIsIgnoredWithALogLine) {
    ShipManifest({});
    const auto fine = Version("fine", "1");
    Route("fine.assetbundle", fine);
    std::string manifest = "{\"format\":\"spider-pack-manifest\",\"version\":1,\"packs\":[";
    for (const char* name : {"../x.assetbundle", "/etc/x.assetbundle", "a/b.assetbundle", "..", "fine.assetbundle"})
        manifest += std::string("{\"name\":\"") + name + "\",\"hash\":\"" + HashOf(fine) + "\"},";
    manifest.back() = ']';
    manifest += "}";
    Serve({}, manifest);

    EXPECT_EQ(Run(), (std::vector<std::string>{"Vospel-GooglePlay.assetbundle", "fine.assetbundle"}));
    EXPECT_TRUE(log.Contains("entry '../x.assetbundle' ignored"));
    EXPECT_TRUE(log.Contains("entry '/etc/x.assetbundle' ignored"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
        const std::string path = entry.path().string();
        EXPECT_EQ(path.find("x.assetbundle"), std::string::npos) << path;
    }
    EXPECT_EQ(HashFile("fine.assetbundle"), HashOf(fine));
}

// The hash text says which copy is in the data folder: a pack that could not
// be written gets none, and the next check fetches it again.
TEST_F(UpdateCheck, AHashIsRecordedOnlyForAPackThatWasWritten) {
    ShipManifest({});
    const auto fresh = Version("blocked", "1");
    Serve({{"blocked.assetbundle", fresh}});
    std::filesystem::create_directories(data / "data/Vospel-GooglePlay/blocked.assetbundle");  // in the file's way

    EXPECT_EQ(Run(), (std::vector<std::string>{"Vospel-GooglePlay.assetbundle", "blocked.assetbundle"}));
    EXPECT_EQ(HashFile("blocked.assetbundle"), "<none>");
    std::filesystem::remove(data / "data/Vospel-GooglePlay/blocked.assetbundle");
    EXPECT_EQ(Run(), (std::vector<std::string>{"Vospel-GooglePlay.assetbundle", "blocked.assetbundle"}));
    EXPECT_EQ(HashFile("blocked.assetbundle"), HashOf(fresh));
}

TEST_F(UpdateCheck, NothingIsAskedWithoutAServerOrAShippedManifest) {
    Serve({{"fine.assetbundle", Version("fine", "1")}});
    EXPECT_TRUE(Run().empty());  // no shipped manifest pack
    EXPECT_TRUE(log.Contains("no shipped pack manifest"));

    ShipManifest({});
    UseServer("");
    EXPECT_TRUE(Run().empty());
    EXPECT_TRUE(log.Contains("packs are not updated: no content server is configured"));
}

}  // namespace

namespace {

TEST_F(UpdateCheck, APackIsOnTheDeviceInTheDataFolderOrOnTheShippedLists) {
    Ship({"local.assetbundle"}, {"common.assetbundle"});
    Write("data/Vospel-GooglePlay/fetched.assetbundle", Version("fetched", "1"));
    Write("data/fetched.assetbundle", Version("fetched", "1"));
    const struct {
        const char* name;
        bool there;
    } cases[] = {
        {"fetched.assetbundle", true},
        {"local.assetbundle", true},
        {"common.assetbundle", true},
        {"Vospel-GooglePlay.assetbundle", true},  // the manifest pack always ships
        {"absent.assetbundle", false},
        {"../fetched.assetbundle", false},
        {"/etc/passwd", false},
    };
    for (const auto& c : cases) EXPECT_EQ(MySolitaireHelper::IsAtLocal(c.name), c.there) << c.name;
}

}  // namespace
