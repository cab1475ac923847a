#pragma once
#include "framework/assets/AssetFixture.h"

#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/PackHash.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Time.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/scene/World.h"
#include "framework/StreamAssetHelper.h"
#include "framework/tasks/ContentServer.h"

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace spider::testing {

// A web client that counts its requests until their answers run on the main
// thread. The count is shared, so an answer posted after the client is gone
// still has somewhere to count.
class CountingHttpClient final : public engine::HttpClient {
public:
    CountingHttpClient(std::unique_ptr<engine::HttpClient> inner, std::shared_ptr<int> unanswered)
        : inner_(std::move(inner)), unanswered_(std::move(unanswered)) {}
    void Send(engine::HttpRequest request, Completion completion) override {
        ++*unanswered_;
        inner_->Send(std::move(request), [count = unanswered_, completion = std::move(completion)](
                                              const engine::HttpResponse& response) {
            --*count;
            if (completion) completion(response);
        });
    }

private:
    std::unique_ptr<engine::HttpClient> inner_;
    std::shared_ptr<int> unanswered_;
};

// Pack tasks in a World of their own on the manual clock: packs made from
// texts, a data folder and a shipped-files folder, built-in resources (the
// shipped-file lists, the server configuration) and a web client whose
// answers reach the frame through the main-thread queue, as in the game.
class TaskFixture : public AssetFixture {
protected:
    static constexpr const char* kRoot = "Vospel-GooglePlay";

    engine::ApplicationFacts Facts() override {
        engine::ApplicationFacts facts = AssetFixture::Facts();
        facts.productName = "Spider Solitaire";
        facts.version = "1.0.0";
        facts.engineVersion = "2.3.4";
        facts.platform = "Android";
        return facts;
    }
    void SetUp() override {
        AssetFixture::SetUp();
        Reset();
        engine::DeviceFacts device;
        device.deviceUniqueIdentifier = "device-7";
        engine::DeviceInfo::Configure(device);
        world = std::make_unique<engine::World>();
        Resource("builds_local.txt", "");
        Resource("builds_files_both.txt", "");
    }
    void TearDown() override {
        world.reset();
        Reset();
        engine::DeviceInfo::Configure({});
        AssetFixture::TearDown();
    }
    static void Reset() {
        engine::MainThreadQueue::Global().Clear();
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
        Tarnwick::Tasks::ContentServer::CurrentLimits() = {};
    }

    // One frame of `dt` seconds: the web client's answers first, as the game's loop does.
    void Step(double dt = 1.0, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
            world->Step(dt);
        }
    }
    // Installs the web client, counting the requests whose answers have not
    // reached the frame yet.
    void UseWebClient(std::unique_ptr<engine::HttpClient> client) {
        platform->SetHttp(std::make_unique<CountingHttpClient>(std::move(client), unanswered));
    }
    // Frames until `done`, for answers that come from other threads; false
    // when they do not come within the bound. While a request is unanswered
    // and nothing is posted, the frame waits for the answer's post instead
    // of running the game clock on.
    bool StepUntil(const std::function<bool()>& done, double dt = 1.0, double boundSeconds = 10) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(boundSeconds);
        auto& queue = engine::MainThreadQueue::Global();
        while (!done()) {
            const std::chrono::duration<double> left = until - std::chrono::steady_clock::now();
            if (left.count() <= 0) return false;
            if (*unanswered > 0 && queue.PendingCount() == 0) {
                // Looked at again before the answer runs: what the wait
                // brought may already be what was waited for.
                if (!queue.WaitForPost(left.count())) return false;
                continue;
            }
            Step(dt);
        }
        return true;
    }

    // A file of the built-in resources, by its path below Resources/.
    void Resource(const std::string& path, const std::string& text) {
        resources[path] = text;
        UseResources(resources);
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
    }
    void UseServer(const std::string& base) {
        Resource("server_config.json",
                 "{\"DownloadServerPath\":\"" + base + "\",\"TournamentServerPath\":\"\"}");
    }
    // The shipped-file lists, as pack names below the pack root.
    void Ship(const std::vector<std::string>& local, const std::vector<std::string>& both) {
        auto lines = [](const std::vector<std::string>& names) {
            std::string text;
            for (const auto& n : names) text += std::string(kRoot) + "/" + n + "\n";
            return text;
        };
        Resource("builds_local.txt", lines(local));
        Resource("builds_files_both.txt", lines(both));
    }
    // A manifest of pack name -> hash text, as the manifest pack's bytes.
    static std::vector<std::uint8_t> ManifestPack(const std::map<std::string, std::string>& hashes) {
        engine::AssetPackManifest manifest;
        for (const auto& [name, hash] : hashes) manifest.Add(name, hash);
        return Pack({{engine::AssetPackManifest::kEntryName, manifest.ToJson()}});
    }
    void ShipManifest(const std::map<std::string, std::string>& hashes) {
        Write(std::string("shipped/") + kRoot + "/" + kRoot + ".assetbundle", ManifestPack(hashes));
    }
    static std::string HashOf(const std::vector<std::uint8_t>& bytes) { return engine::PackHash::Of(bytes); }
    static std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

    engine::ScriptedHttpClient& http() { return static_cast<engine::ScriptedHttpClient&>(platform->http()); }

    std::unique_ptr<engine::World> world;
    Entries resources;
    std::shared_ptr<int> unanswered = std::make_shared<int>(0);
};

}  // namespace spider::testing
