// Pack fetches over the wire: the program's web client against a content
// server on this machine.
#include "engine/assets/TextAsset.h"
#include "engine/core/Base64.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/LoaderHelper.h"
#include "framework/tasks/TaskFixture.h"
#include "support/LoopbackServer.h"

#include <string>
#include <vector>

namespace {

using spider::test::LoopbackServer;
using spider::test::RawRequestCapture;
using spider::testing::TaskFixture;
using Tarnwick::Helpers::LoaderHelper;
using Tarnwick::Tasks::ContentServer;

const std::string kAskPath = "/content/2.3.4/Vospel-GooglePlay/extra.assetbundle";

class LoopbackDownload : public TaskFixture {
protected:
    void SetUp() override {
        TaskFixture::SetUp();
        UseWebClient(std::make_unique<engine::CurlHttpClient>());
        good = Pack({{"extra.txt", "fetched extra"}});
        ShipManifest({{"extra.assetbundle", HashOf(good)}});
    }
    void Load() {
        LoaderHelper::LoadBundles({"extra.assetbundle"}, [this] { ++calls; });
    }
    // Frames until the server has had `count` requests.
    bool StepUntilAsked(std::size_t count) {
        return StepUntil([&] { return server.Requests().size() >= count; });
    }
    std::string Fetched() {
        auto asset = LoaderHelper::GetAsset<engine::TextAsset>("extra.txt");
        return asset ? asset->text() : "<none>";
    }
    std::string Redirect(const std::string& path) { return "{\"Url\":\"" + server.Url(path) + "\"}"; }

    std::vector<std::uint8_t> good;
    int calls = 0;
    LoopbackServer server;
};

// The loopback server's parsed requests lose the order and the empty
// headers, so the first step's head is read as it was sent.
TEST_F(LoopbackDownload, TheFirstStepSendsTheEightHeadersInOrder) {
    RawRequestCapture capture;
    UseServer(capture.Url("/content"));
    Load();
    Step();  // the task starts and sends
    const std::string head = capture.Head();
    const std::string installId = platform->settings().GetString("_DeviceId_OnceInstall");
    EXPECT_EQ(head.rfind("GET " + kAskPath + " HTTP/1.1\r\n", 0), 0u) << head;
    const std::string block = "___did: device-7\r\n___pid: " + installId +
                              "\r\n___pf: Android\r\n___cv: 1.0.0\r\n___sv: 1\r\n___aid: Spider Solitaire\r\n"
                              "___pp: 0\r\n___tag:\r\n";
    EXPECT_NE(head.find(block), std::string::npos) << head;
}

TEST_F(LoopbackDownload, ASecondAttemptCarriesTheFirstOnesTagAndFollowsTheRedirect) {
    UseServer(server.Url("/content"));
    int asked = 0;
    server.Route("GET", kAskPath, [&](const LoopbackServer::Request&) {
        return ++asked == 1 ? LoopbackServer::Reply{500, "busy"} : LoopbackServer::Reply{200, Redirect("/files/extra")};
    });
    server.Route("GET", "/files/extra", LoopbackServer::Reply{200, Text(good)});
    Load();
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    const auto& second = requests[1];
    EXPECT_EQ(second.path, kAskPath);
    EXPECT_EQ(second.Header("___did"), "device-7");
    EXPECT_EQ(second.Header("___pid"), platform->settings().GetString("_DeviceId_OnceInstall"));
    EXPECT_EQ(second.Header("___pf"), "Android");
    EXPECT_EQ(second.Header("___cv"), "1.0.0");
    EXPECT_EQ(second.Header("___sv"), "1");
    EXPECT_EQ(second.Header("___aid"), "Spider Solitaire");
    EXPECT_EQ(second.Header("___pp"), "0");
    EXPECT_EQ(second.Header("___tag"), engine::Base64::Encode(std::string("connect error")));
    EXPECT_EQ(requests[2].path, "/files/extra");
    EXPECT_EQ(requests[2].Header("___did"), "<absent>");  // the file is asked for plainly
    EXPECT_EQ(Fetched(), "fetched extra");
}

// A pack that is neither loaded, nor in the data folder, nor shipped is
// fetched once and kept; the next start reads it from the data folder.
TEST_F(LoopbackDownload, AFetchedPackIsKeptAndTheNextStartReadsIt) {
    UseServer(server.Url("/content"));
    server.Route("GET", kAskPath, LoopbackServer::Reply{200, Redirect("/files/extra")});
    server.Route("GET", "/files/extra", LoopbackServer::Reply{200, Text(good)});
    Load();
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(Text(*engine::Files::ReadBytes(data / "data/Vospel-GooglePlay/extra.assetbundle")), Text(good));

    // The next start: nothing loaded, a fresh world.
    world.reset();
    world = std::make_unique<engine::World>();
    engine::PackRegistry::Global().Clear();
    Load();
    Step(1.0, 2);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Fetched(), "fetched extra");
    EXPECT_EQ(server.Requests().size(), 2u);
}

// A file that is not the pack asked for, too large, or too slow is not
// taken: nothing is loaded or written, and the next attempt says why.
TEST_F(LoopbackDownload, AFileThatIsWrongTooLargeOrTooSlowIsNotTaken) {
    UseServer(server.Url("/content"));
    const struct {
        const char* name;
        const char* file;
        LoopbackServer::Reply reply;
        const char* tag;
    } cases[] = {
        {"another pack", "/files/other", {200, Text(Pack({{"extra.txt", "not the one listed"}}))}, "decompress error"},
        {"larger than the cap", "/files/large", {200, std::string(5000, 'x')}, "answer too large"},
        {"slower than the time-out", "/files/slow", {200, Text(good), "application/octet-stream", {}, 30.0}, "time-out"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& limits = ContentServer::CurrentLimits();
        limits.fileBytes = 4000;
        limits.fileTimeoutSeconds = 0.3;
        server.Route("GET", kAskPath, LoopbackServer::Reply{200, Redirect(c.file)});
        server.Route("GET", c.file, c.reply);
        const std::size_t before = server.Requests().size();
        world.reset();
        world = std::make_unique<engine::World>();
        Load();
        ASSERT_TRUE(StepUntilAsked(before + 3));
        EXPECT_EQ(server.Requests()[before + 2].Header("___tag"), engine::Base64::Encode(std::string(c.tag)));
        EXPECT_EQ(Fetched(), "<none>");
        EXPECT_FALSE(engine::Files::Exists(data / "data/Vospel-GooglePlay/extra.assetbundle"));
        EXPECT_EQ(calls, 0);
    }
}

}  // namespace
