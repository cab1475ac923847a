/*
 * Runs single pack downloads against scripted answers on a manual clock and checks what is sent,
 * when, and what happens to the bytes. Answer scripts the first request, whose reply names a
 * second address, and File scripts what that address returns. Step moves time on, so retry waits
 * pass in frames rather than real seconds. The tests then read the recorded requests and times,
 * the task's state, the log, the pack registry and the data folder. Routes must be set before the
 * frame that sends, because a task starts its work on a Step, not in Create.
 */
#include "framework/tasks/AssetBundleTask.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Base64.h"
#include "engine/core/Guid.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "framework/LoaderHelper.h"
#include "framework/tasks/TaskFixture.h"

#include <string>
#include <vector>

namespace {

using engine::HttpError;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::ScriptedHttpClient;
using spider::testing::TaskFixture;
using Tarnwick::Helpers::LoaderHelper;
using Tarnwick::Tasks::AssetBundleTask;
using Tarnwick::Tasks::BaseTask;
using Tarnwick::Tasks::DownloadStyle;
using Tarnwick::Tasks::TaskState;
using PackPtr = std::shared_ptr<engine::AssetPack>;

const std::string kBase = "https://content.test/base";
// The 2.3.4 is the engineVersion reported by the fixture's Facts(), not the program's version
// 1.0.0. If that fact changes, requests no longer match this route.
const std::string kAsk = kBase + "/2.3.4/Vospel-GooglePlay/extra.assetbundle";

// Tells a header sent with an empty value from one not sent at all: the first attempt's ___tag
// gives "", a missing name gives "<absent>". Names must match exactly, case included.
std::string Header(const HttpRequest& request, const std::string& name) {
    for (const auto& [n, v] : request.headers)
        if (n == name) return v;
    return "<absent>";
}

// A pack fetched from a scripted content server, on the manual clock.
class PackFetch : public TaskFixture {
protected:
    // The base SetUp goes first because it builds the world and platform that UseServer and the
    // tests rely on. No manifest is shipped here, so a test that wants the pack accepted sets
    // ExpectedHash or calls ShipManifest.
    void SetUp() override {
        TaskFixture::SetUp();
        UseServer(kBase);
        good = Pack({{"extra.txt", "fetched extra"}});
    }
    // Each first-step request, and the game time it was sent at.
    void Answer(std::function<HttpResponse(int attempt)> reply) {
        // The reply is captured by value because the route outlives this call. Tests call Answer
        // again for the same address and count on the later reply taking over.
        http().Route("GET", kAsk, [this, reply](const HttpRequest& request) {
            asked.push_back(request);
            askedAt.push_back(engine::Time::timeAsDouble());
            // The request is stored before it is counted, so attempts number from 1, and clearing
            // asked starts the numbering again.
            return reply(static_cast<int>(asked.size()));
        });
    }
    void File(const std::string& url, HttpResponse response) { http().Route("GET", url, std::move(response)); }
    // The address goes into the JSON text unescaped, so it must not hold quotes or backslashes.
    static HttpResponse Redirect(const std::string& to) { return ScriptedHttpClient::Ok("{\"Url\":\"" + to + "\"}"); }
    std::string Fetched(const std::string& name) {
        auto asset = LoaderHelper::GetAsset<engine::TextAsset>(name);
        return asset ? asset->text() : "<none>";
    }

    std::vector<std::uint8_t> good;
    // Answer fills asked and askedAt together: index i of both is attempt i + 1, as long as a test
    // that uses both clears both.
    std::vector<HttpRequest> asked;
    std::vector<double> askedAt;
};

// Every failure waits 15, 21, 39, 93, 255 s, then 300 s each time, and tells
// the server on the next attempt what went wrong and how far the fetch got.
TEST_F(PackFetch, EachFailureWaitsLongerAndIsToldToTheServerOnTheNextAttempt) {
    File("https://files.test/missing", ScriptedHttpClient::Failure(HttpError::Status, "HTTP/1.1 404 Not Found", 404));
    File("https://files.test/junk", ScriptedHttpClient::Ok("not a pack"));
    File("https://files.test/other", ScriptedHttpClient::Ok(Text(Pack({{"extra.txt", "an older extra"}}))));
    File("https://files.test/extra", ScriptedHttpClient::Ok(Text(good)));
    const struct {
        HttpResponse answer;
        double wait;           // after this attempt fails
        const char* nextTag;   // what the next attempt sends
        const char* nextProgress;
    } attempts[] = {
        {ScriptedHttpClient::Failure(HttpError::Network, "no route to host"), 15, "connect error", "0"},
        {ScriptedHttpClient::Ok(""), 21, "connect error", "0"},
        {ScriptedHttpClient::Ok("<html>busy</html>"), 39, "shield user", "0"},
        {Redirect(""), 93, "shield user", "0"},
        {ScriptedHttpClient::Ok("{\"url\":\"https://files.test/extra\"}"), 255, "shield user", "0"},  // "Url" for packs
        {Redirect("https://files.test/missing"), 300, "HTTP/1.1 404", "0"},
        {Redirect("https://files.test/junk"), 300, "decompress error", "1"},
        {Redirect("https://files.test/other"), 300, "decompress error", "1"},  // a pack, but not this one
        {Redirect("https://files.test/extra"), 0, nullptr, nullptr},
    };
    // Attempt 1 uses row 0. The index stays in range only because the last row succeeds and ends
    // the asking; a new failing row must go before it.
    Answer([&](int attempt) { return attempts[attempt - 1].answer; });
    AssetBundleTask* task = AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Download);
    task->ExpectedHash = HashOf(good);
    int delivered = 0;
    // Counts real packs only, so a call with a null pack would not raise it.
    task->AddListener([&](BaseTask*, const PackPtr& pack) { delivered += pack != nullptr; });

    std::vector<double> failedAt;
    // The waits in the table add up to 1323 s, so 3000 one-second frames leave ample room while
    // still ending the loop if the task never completes.
    for (int frame = 0; frame < 3000 && task->State != TaskState::Completed; ++frame) {
        const int waits = task->DelayNumber;
        Step(1.0);
        // A rise in DelayNumber during a frame marks a failure, and the time is taken right after
        // that frame. Whole-second frames keep the later exact comparison of doubles valid.
        if (task->DelayNumber > waits) failedAt.push_back(engine::Time::timeAsDouble());
    }
    ASSERT_EQ(asked.size(), std::size(attempts));
    ASSERT_EQ(failedAt.size(), std::size(attempts) - 1);
    EXPECT_EQ(Header(asked[0], "___tag"), "");
    EXPECT_EQ(Header(asked[0], "___pp"), "0");
    // Row i describes what follows attempt i + 1. For i = 6 the junk file arrived but was refused,
    // so attempt 8 comes 300 s later with "decompress error" and progress 1, whereas the 404 in
    // row 5 leaves progress at 0.
    for (std::size_t i = 0; i + 1 < std::size(attempts); ++i) {
        EXPECT_EQ(askedAt[i + 1] - failedAt[i], attempts[i].wait) << "after attempt " << i + 1;
        EXPECT_EQ(Header(asked[i + 1], "___tag"), engine::Base64::Encode(std::string(attempts[i].nextTag)))
            << "attempt " << i + 2;
        EXPECT_EQ(Header(asked[i + 1], "___pp"), attempts[i].nextProgress) << "attempt " << i + 2;
    }
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(task->DelayNumber, 0);
    EXPECT_TRUE(task->Saved);
    // Fetched for the device only: written, not loaded.
    EXPECT_EQ(Text(*engine::Files::ReadBytes(data / "data/Vospel-GooglePlay/extra.assetbundle")), Text(good));
    EXPECT_TRUE(engine::PackRegistry::Global().All().empty());

    // A success starts the series again.
    Answer([](int) { return ScriptedHttpClient::Failure(HttpError::Network, "down"); });
    asked.clear();
    askedAt.clear();
    task->Reload();
    // Runs only until the first failure shows in DelayNumber, so that failed holds the time of
    // that frame.
    for (int i = 0; i < 5 && task->DelayNumber == 0; ++i) Step(1.0);
    const double failed = engine::Time::timeAsDouble();
    // Fifteen frames are just enough for the second request if the wait is back to 15 s; a series
    // still at 300 s would leave one request.
    Step(1.0, 15);
    ASSERT_EQ(askedAt.size(), 2u);
    EXPECT_EQ(askedAt[1] - failed, 15);
}

TEST_F(PackFetch, TheFirstStepCarriesTheEightHeadersInOrder) {
    Answer([](int) { return ScriptedHttpClient::Failure(HttpError::Network, "down"); });
    AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Download);
    Step();
    ASSERT_EQ(asked.size(), 1u);
    const std::string installId = platform->settings().GetString("_DeviceId_OnceInstall");
    EXPECT_TRUE(engine::Guid::IsValid(installId)) << installId;
    // Comparing the whole list also catches an extra, missing or reordered header. The install id
    // is no fixed text, so it is read back from the settings.
    EXPECT_EQ(asked[0].headers, (std::vector<std::pair<std::string, std::string>>{
                                    {"___did", "device-7"},
                                    {"___pid", installId},
                                    {"___pf", "Android"},
                                    {"___cv", "1.0.0"},
                                    {"___sv", "1"},
                                    {"___aid", "Spider Solitaire"},
                                    {"___pp", "0"},
                                    {"___tag", ""},
                                }));
}

// The file's address comes from outside: only https (or this machine, for
// tests' own servers) is followed, and only from a server on this machine to it.
TEST_F(PackFetch, AnAddressTheWebClientWouldRefuseIsNeverAsked) {
    for (const std::string& to : {std::string("file:///etc/passwd"), std::string("http://files.test/extra"),
                                  std::string("ftp://files.test/extra"), std::string("http://127.0.0.1:9/extra"),
                                  std::string("https://files.test/a b")}) {
        asked.clear();
        http().ClearRequests();
        Answer([&](int) { return Redirect(to); });
        AssetBundleTask* task = AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Download);
        // Twenty frames cover the first wait of 15 s but not the next of 21 s, hence exactly two
        // requests.
        Step(1.0, 20);
        ASSERT_EQ(asked.size(), 2u) << to;
        EXPECT_EQ(Header(asked[1], "___tag"), engine::Base64::Encode(std::string("shield user"))) << to;
        for (const auto& request : http().Requests()) EXPECT_EQ(request.url, kAsk) << to;
        // Create shares tasks by path and style, so without this the next pass would get the same
        // task back with its waits already grown.
        engine::Object::Destroy(task->gameObject());
        Step();
    }
    EXPECT_TRUE(log.Contains("names a refused address"));
}

// A pack in use stays in use, and found by lookups, until a fetched copy has
// loaded; then the new copy answers.
TEST_F(PackFetch, APackInUseIsReplacedOnlyByACopyThatLoaded) {
    LoadPack("extra.assetbundle", {{"extra.txt", "loaded extra"}});
    const std::vector<std::uint8_t> broken = {'P', 'K', 3, 4, 'x'};
    File("https://files.test/broken", ScriptedHttpClient::Ok(Text(broken)));
    File("https://files.test/extra", ScriptedHttpClient::Ok(Text(good)));
    Answer([](int attempt) { return Redirect(attempt == 1 ? "https://files.test/broken" : "https://files.test/extra"); });
    AssetBundleTask* task = AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Download);
    // With the hash matching, the broken file gets past that check and can fail only on loading.
    task->ExpectedHash = HashOf(broken);  // the right bytes that still do not load
    Step();
    EXPECT_EQ(Fetched("extra.txt"), "loaded extra");
    EXPECT_FALSE(engine::Files::Exists(data / "data/Vospel-GooglePlay/extra.assetbundle"));
    // Attempt 2 is sent to the good file, so the expected hash has to change with it.
    task->ExpectedHash = HashOf(good);
    Step(1.0, 20);
    EXPECT_EQ(task->State, TaskState::Completed);
    EXPECT_EQ(Fetched("extra.txt"), "fetched extra");
    // One entry means the new copy took the old one's place instead of standing beside it.
    EXPECT_EQ(engine::PackRegistry::Global().All().size(), 1u);
}

// A fetch for loading with no hash of its own is checked against the
// shipped manifest; a pack that no manifest lists is never taken.
TEST_F(PackFetch, APlainFetchIsCheckedAgainstTheShippedManifest) {
    File("https://files.test/extra", ScriptedHttpClient::Ok(Text(good)));
    Answer([](int) { return Redirect("https://files.test/extra"); });
    int calls = 0;
    LoaderHelper::LoadBundles({"extra.assetbundle"}, [&] { ++calls; });
    Step(1.0, 20);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(log.Contains("no manifest lists its hash"));
    EXPECT_EQ(asked.size(), 2u);

    // The manifest arrives between attempts, and the waiting task picks it up without another
    // LoadBundles call. The second wait is 21 s, so 30 frames reach the third attempt.
    ShipManifest({{"extra.assetbundle", HashOf(good)}});
    Step(1.0, 30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Fetched("extra.txt"), "fetched extra");
    EXPECT_EQ(engine::GameObject::Find("Asset Bundle: Vospel-GooglePlay/extra.assetbundle"), nullptr);
}

TEST_F(PackFetch, ATaskIsSharedByPathAndStyleUntilItsDeliveredPackIsUnloaded) {
    WritePack("shipped", "extra.assetbundle", {{"extra.txt", "shipped extra"}});
    AssetBundleTask* read = AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::ReadOrDownload);
    EXPECT_EQ(AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::ReadOrDownload), read);
    EXPECT_NE(AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Read), read);
    EXPECT_EQ(read->gameObject()->name(), "Asset Bundle: Vospel-GooglePlay/extra.assetbundle");
    EXPECT_EQ(read->transform()->parent(), BaseTask::FindGroup("AssetBundle:ReadOrDownload"));
    Step();
    ASSERT_EQ(read->State, TaskState::Completed);
    // Completing does not end the sharing; only unloading the delivered pack makes Create build a
    // new task.
    EXPECT_EQ(AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::ReadOrDownload), read);
    LoaderHelper::UnloadAsset("extra.assetbundle", false);
    EXPECT_NE(AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::ReadOrDownload), read);

    // Paths that climb out of the root, are absolute or are empty give no task, so callers must
    // expect null from Create.
    for (const char* path : {"../extra.assetbundle", "/etc/extra.assetbundle", "Vospel-GooglePlay/../../x", ""})
        EXPECT_EQ(AssetBundleTask::Create(path, DownloadStyle::ReadOrDownload), nullptr) << path;
}

}  // namespace

namespace {

// A base the web client would refuse is no server: said once, never asked.
TEST_F(PackFetch, AServerBaseTheWebClientWouldRefuseIsNoServer) {
    for (const std::string& base : {std::string("http://content.test"), std::string("ftp://content.test"),
                                    std::string("content.test"), std::string("")}) {
        log.Clear();
        UseServer(base);
        AssetBundleTask::Create("Vospel-GooglePlay/extra.assetbundle", DownloadStyle::Download);
        // These 1200 s of game time would hold several retries, so the single warning checked
        // below shows that the task gave up at once.
        Step(60.0, 20);
        EXPECT_EQ(engine::GameObject::Find("Asset Bundle: Vospel-GooglePlay/extra.assetbundle"), nullptr) << base;
        EXPECT_TRUE(log.Contains(base.empty() ? "no content server is configured" : "is refused")) << base;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << base;
    }
    // Requests are not cleared between passes, so this covers all four bases.
    EXPECT_TRUE(http().Requests().empty());
}

}  // namespace
