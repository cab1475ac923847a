/*
 * Fetches a file in two GETs: the first sends the identifying headers and expects JSON naming an
 * address, the second downloads from that address. Exchange drives both and reports through the
 * caller's Attempt, so a caller reads ok first and then either body or tag. Both requests take
 * their size and time bounds from one shared Limits object. Exchange makes a single attempt; a
 * caller that repeats it can pass the last tag and progress back in the next Ask.
 */
#include "framework/tasks/ContentServer.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/UrlPolicy.h"
#include "engine/platform/Application.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "framework/DelayBehaviour.h"
#include "services/ServerConfig.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace Tarnwick::Tasks {
namespace {

// The failed request's kind, never its free text: the tag leaves the device.
std::string FailureTag(const engine::HttpResponse& response) {
    // A 404 gives "HTTP/1.1 404"; the version is fixed text, not read from the response.
    if (response.error == engine::HttpError::Status && response.statusCode > 0)
        return "HTTP/1.1 " + std::to_string(response.statusCode);
    return engine::HttpErrorName(response.error);
}

engine::HttpRequest AddressRequest(const ContentServer::Ask& ask) {
    const auto& limits = ContentServer::CurrentLimits();
    engine::HttpRequest request = engine::HttpRequest::Get(ask.address);
    request.headers = ContentServer::Headers(ask.installId, ask.progress, ask.tag);
    request.maxResponseBytes = limits.answerBytes;
    request.timeoutSeconds = limits.answerTimeoutSeconds;
    return request;
}

// Sends none of the identifying headers, so the host named by the answer does not receive the
// device and install ids from them.
engine::HttpRequest FileRequest(const std::string& address, std::function<void(double)> onProgress) {
    const auto& limits = ContentServer::CurrentLimits();
    engine::HttpRequest request = engine::HttpRequest::Get(address);
    request.maxResponseBytes = limits.fileBytes;
    request.timeoutSeconds = limits.fileTimeoutSeconds;
    request.onProgress = std::move(onProgress);
    return request;
}

}  // namespace

ContentServer::Limits& ContentServer::CurrentLimits() {
    // One object for the whole process, handed out by reference: a change affects requests built
    // afterwards.
    static Limits limits;
    return limits;
}

std::optional<std::string> ContentServer::BaseAddress(std::string* why) {
    const auto config = Configs::ServerConfig::GetDefault();
    std::string reason;
    if (!config || config->DownloadServerPath.empty()) {
        reason = "no content server is configured";
    } else if (auto refused = engine::UrlPolicy::Check(config->DownloadServerPath); !refused.empty()) {
        reason = "the content server " + engine::Log::Printable(config->DownloadServerPath) + " is refused: " + refused;
    } else {
        return config->DownloadServerPath;
    }
    if (why) *why = reason;
    return std::nullopt;
}

std::string ContentServer::Join(std::string_view a, std::string_view b) {
    std::string joined(a);
    // "a" and "a/" joined with "b" both give "a/b", and an empty a gives "b" with no leading
    // slash. b is not inspected, so a slash at its start would be doubled.
    if (!joined.empty() && joined.back() != '/') joined += '/';
    return joined.append(b);
}

std::vector<std::pair<std::string, std::string>> ContentServer::Headers(const std::string& installId, float progress,
                                                                        const std::string& tag) {
    // Base64 turns spaces and other bytes of the tag into plain header characters. An empty tag is
    // still sent, as an empty value, so the same eight names go out each time.
    return {
        {"___did", engine::DeviceInfo::deviceUniqueIdentifier()},
        {"___pid", installId},
        {"___pf", engine::Application::platform()},
        {"___cv", engine::Application::version()},
        {"___sv", "1"},
        {"___aid", engine::Application::productName()},
        {"___pp", ProgressText(progress)},
        {"___tag", tag.empty() ? std::string() : engine::Base64::Encode(tag)},
    };
}

std::string ContentServer::ProgressText(float progress) {
    char text[32];
    // Without a precision argument to_chars writes the shortest text that reads back as the same
    // float, with a point whatever the locale. It adds no terminating NUL, so the string is built
    // up to `end`.
    const auto [end, error] = std::to_chars(text, text + sizeof text, progress);
    return error == std::errc() ? std::string(text, end) : "0";
}

std::optional<std::string> ContentServer::ReadAddress(std::string_view body, const std::string& member,
                                                      bool needsText) {
    // The last argument turns exceptions off: malformed JSON comes back as a discarded value,
    // which the next line tests.
    const auto doc = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    const auto it = doc.find(member);
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    std::string address = it->get<std::string>();
    if (needsText && address.empty()) return std::nullopt;
    return address;
}

// `runner` and `out` are references used across suspensions, so both must outlive the routine;
// `ask` is taken by value and lives in its frame.
engine::Routine ContentServer::Exchange(Helpers::DelayBehaviour& runner, Ask ask, Attempt& out) {
    out = Attempt{};
    // No cookies are kept by the web client, so there are none to clear first.
    // Each awaited routine is named first: GCC 12 destroys some temporaries
    // of a co_await operand twice.
    engine::HttpResponse first;
    engine::Routine asking =
        runner.StartWebRequest(AddressRequest(ask), [&first](const engine::HttpResponse& r) { first = r; });
    co_await std::move(asking);
    // An empty body fails here even with a good status, since there is nothing to read an address
    // from.
    if (!first.ok() || first.body.empty()) {
        out.tag = kConnectError;
        out.progressCleared = true;
        co_return;
    }
    const auto address = ReadAddress(first.text(), ask.member, ask.needsText);
    // An empty `refused` also results when there is no address at all, which is why the test below
    // checks `address` first.
    const std::string refused = address ? engine::UrlPolicy::CheckRedirect(ask.address, *address) : "";
    if (!address || !refused.empty()) {
        engine::Log::Warning("content server: the answer for " + engine::Log::Printable(ask.address) +
                             (address ? " names a refused address (" + refused + ")" : " names no file address"));
        out.tag = kShieldUser;
        out.progressCleared = true;
        co_return;
    }
    engine::HttpResponse second;
    // `ask.onProgress` is moved away here, so it must not be used after this point.
    engine::Routine fetching = runner.StartWebRequest(FileRequest(*address, std::move(ask.onProgress)),
                                                      [&second](const engine::HttpResponse& r) { second = r; });
    co_await std::move(fetching);
    // progressCleared stays false on this path, so the caller keeps its progress and can report it
    // next time. An empty body is not a failure here, unlike in the first step.
    if (!second.ok()) {
        out.tag = FailureTag(second);
        co_return;
    }
    out.ok = true;
    out.body = std::move(second.body);
}

}  // namespace Tarnwick::Tasks
