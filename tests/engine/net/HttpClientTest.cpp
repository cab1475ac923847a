/*
 * Runs the curl-based HTTP client against a loopback server and checks what goes out on the wire
 * and how answers and failures come back; an offline client and a scripted one get short tests at
 * the end. All three take a request through Send and deliver the completion through a
 * MainThreadQueue, so nothing arrives until the test drains that queue. The fixture's Exchange
 * wraps this cycle into one blocking call. Perform is the direct way in and returns its answer to
 * the caller.
 */
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/OfflineHttpClient.h"
#include "engine/net/ScriptedHttpClient.h"

#include "support/LoopbackServer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

using namespace engine;
using spider::test::LoopbackServer;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    // Sends and drains the queue (the main thread's part) until the answer comes.
    HttpResponse Exchange(HttpRequest request, double limitSeconds = 5.0) {
        // The completion runs inside Drain on this same thread, so the variable needs no lock.
        std::optional<HttpResponse> result;
        client.Send(std::move(request), [&](const HttpResponse& r) { result = r; });
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        while (!result && std::chrono::steady_clock::now() < until) {
            queue.Drain();
            if (!result) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(result) << "no completion within " << limitSeconds << " s";
        // After a missed deadline the check above has already failed; a default response keeps the
        // caller from reading an empty optional.
        return result.value_or(HttpResponse{});
    }

    LogCapture log;
    LoopbackServer server;
    MainThreadQueue queue;
    // Declared after the queue and the server, so it is destroyed before them; it is built on the
    // queue and must not outlive it.
    CurlHttpClient client{queue};
};

TEST_F(HttpClientTest, GetSendsHeadersInOrderAndReportsProgress) {
    server.Route("GET", "/pack", LoopbackServer::Reply{200, std::string(50000, 'p')});
    HttpRequest request = HttpRequest::Get(server.Url("/pack"));
    request.headers = {{"___did", "device-1"}, {"___pid", ""}, {"___sv", "1"}, {"___tag", "Y29ubmVjdCBlcnJvcg=="}};
    std::vector<double> progress;
    request.onProgress = [&](double p) { progress.push_back(p); };

    HttpResponse response = Exchange(request);
    ASSERT_TRUE(response.ok()) << response.errorText;
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(response.body.size(), 50000u);
    ASSERT_FALSE(progress.empty());
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);

    auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.Header("___did"), "device-1");
    EXPECT_EQ(seen.Header("___tag"), "Y29ubmVjdCBlcnJvcg==");
    std::vector<std::string> order;
    for (const auto& [name, value] : seen.headers) {
        if (name.rfind("___", 0) == 0) order.push_back(name);
    }
    // ___pid had an empty value, which the loopback server drops, so three of the four names are
    // left, in the order given.
    EXPECT_EQ(order, (std::vector<std::string>{"___did", "___sv", "___tag"}));
    EXPECT_EQ(seen.Header("Cookie"), "<absent>");
}

// The loopback server drops headers with an empty value, so the exact header
// block is checked on the wire.
TEST(HttpClient, EmptyHeaderValuesAreSentAsEmptyHeaders) {
    spider::test::RawRequestCapture capture;
    MainThreadQueue queue;
    CurlHttpClient client(queue);
    HttpRequest request = HttpRequest::Get(capture.Url("/x"));
    request.headers = {{"___pid", ""}, {"___pp", "0"}, {"___tag", ""}};
    bool done = false;
    client.Send(request, [&](const HttpResponse& r) {
        done = true;
        EXPECT_TRUE(r.ok()) << r.errorText;
    });
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < until) {
        queue.Drain();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const std::string head = capture.Head();
    // Searching for the three lines as one string checks the empty values, the order and that no
    // other header stands between them.
    EXPECT_NE(head.find("\r\n___pid:\r\n___pp: 0\r\n___tag:\r\n"), std::string::npos) << head;
}

TEST_F(HttpClientTest, MultipartPostCarriesTextAndFileFields) {
    // The length is given because the body ends in a zero byte, at which a plain C string would
    // stop.
    server.Route("POST", "/container/orvane/storage/103", LoopbackServer::Reply{200, std::string("\x08\x01\x10\x00", 4)});
    // The bytes 0x00, 0xFF and 0x0A show whether the file field travels as binary, with no text
    // conversion and no early end.
    const std::vector<std::uint8_t> args = {0xAA, 0x06, 0x00, 0xFF, 0x0A};
    HttpResponse response = Exchange(HttpRequest::Post(
        server.Url("/container/orvane/storage/103"),
        {HttpFormField::Text("requestId", "1"), HttpFormField::File("args", args, "args.dat")}));
    ASSERT_TRUE(response.ok()) << response.errorText;
    EXPECT_EQ(response.body, (std::vector<std::uint8_t>{0x08, 0x01, 0x10, 0x00}));

    auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.formText.at("requestId"), "1");
    const auto& file = seen.formFiles.at("args");
    EXPECT_EQ(file.fileName, "args.dat");
    EXPECT_EQ(file.contentType, "application/octet-stream");
    EXPECT_EQ(file.content, std::string(args.begin(), args.end()));

    // A POST without fields must still go out, with an empty body.
    HttpRequest empty = HttpRequest::Post(server.Url("/container/orvane/storage/103"), {});
    ASSERT_TRUE(Exchange(empty).ok());
    EXPECT_EQ(server.Requests().at(1).body, "");
}

TEST_F(HttpClientTest, SlowAnswersTimeOut) {
    server.Route("GET", "/late", LoopbackServer::Reply{200, "late", "text/plain", {}, 3.0});
    // Here data keeps coming in pieces 0.1 s apart, so a limit on silence alone would not fire;
    // the 0.3 s must cover the whole exchange.
    LoopbackServer::Reply trickle{200, std::string(20 * 1024, 't')};
    trickle.chunked = true;
    trickle.pieceDelaySeconds = 0.1;
    server.Route("GET", "/trickle", trickle);
    for (const char* path : {"/late", "/trickle"}) {
        HttpRequest request = HttpRequest::Get(server.Url(path));
        request.timeoutSeconds = 0.3;
        auto start = std::chrono::steady_clock::now();
        HttpResponse response = Exchange(request);
        double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(response.error, HttpError::Timeout) << path << ": " << response.errorText;
        EXPECT_LT(took, 1.5) << path;
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time-out"));
}

TEST_F(HttpClientTest, AnswersLargerThanTheCapFail) {
    const std::string big(200 * 1024, 'b');
    server.Route("GET", "/sized", LoopbackServer::Reply{200, big});
    // A chunked answer announces no length, so the cap can only be enforced by counting the bytes
    // as they arrive.
    LoopbackServer::Reply chunked{200, big};
    chunked.chunked = true;
    server.Route("GET", "/chunked", chunked);
    for (const char* path : {"/sized", "/chunked"}) {
        HttpRequest request = HttpRequest::Get(server.Url(path));
        request.maxResponseBytes = 100 * 1024;
        HttpResponse response = Exchange(request);
        EXPECT_EQ(response.error, HttpError::TooLarge) << path << ": " << response.errorText;
        // The part received before the cap was passed is not handed on, so no caller can take it
        // for the whole.
        EXPECT_TRUE(response.body.empty()) << path;

        request.maxResponseBytes = big.size();
        EXPECT_TRUE(Exchange(request).ok()) << path << ": exactly the cap is allowed";
    }
}

TEST_F(HttpClientTest, ErrorStatusAndClosedPortFail) {
    // An answer with an error status is told apart from no answer at all: the first is Status and
    // keeps its code, the second is Network.
    HttpResponse missing = Exchange(HttpRequest::Get(server.Url("/nothing")));
    EXPECT_EQ(missing.error, HttpError::Status);
    EXPECT_EQ(missing.statusCode, 404);
    EXPECT_NE(missing.errorText.find("404"), std::string::npos);

    int closedPort;
    {
        // Taking the port of a server that is then destroyed gives a number on which nothing
        // should be listening any more.
        LoopbackServer gone;
        closedPort = gone.Port();
    }
    HttpResponse refused = Exchange(HttpRequest::Get("http://127.0.0.1:" + std::to_string(closedPort) + "/x"));
    EXPECT_EQ(refused.error, HttpError::Network);
    EXPECT_FALSE(refused.errorText.empty());
}

TEST_F(HttpClientTest, RedirectsAreFollowedAndEachHopIsChecked) {
    server.Route("GET", "/file", LoopbackServer::Reply{200, "the pack"});
    // The target is relative and has to be resolved against the request's own URL, as the check of
    // finalUrl shows.
    server.Route("GET", "/moved", LoopbackServer::Reply{302, "", "text/plain", {{"Location", "/file"}}});
    // The first request is allowed because it goes to this machine; the target then breaks the
    // rule against plain http to a remote host.
    server.Route("GET", "/away", LoopbackServer::Reply{302, "", "text/plain", {{"Location", "http://example.com/x"}}});
    server.Route("GET", "/local", LoopbackServer::Reply{302, "", "text/plain", {{"Location", "file:///etc/passwd"}}});
    server.Route("GET", "/loop", LoopbackServer::Reply{302, "", "text/plain", {{"Location", "/loop"}}});

    HttpResponse moved = Exchange(HttpRequest::Get(server.Url("/moved")));
    ASSERT_TRUE(moved.ok()) << moved.errorText;
    EXPECT_EQ(moved.text(), "the pack");
    EXPECT_EQ(moved.finalUrl, server.Url("/file"));

    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/away"))).error, HttpError::Refused);
    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/local"))).error, HttpError::Refused);
    // Each hop of the loop is permitted by the rules, so it ends as a failed transfer and not as
    // Refused.
    EXPECT_EQ(Exchange(HttpRequest::Get(server.Url("/loop"))).error, HttpError::Network);
}

// A redirect status is only followed with a target; without one the answer is
// not the resource and must not pass for it.
TEST_F(HttpClientTest, RedirectsWithoutALocationFail) {
    for (int status : {300, 301, 302, 303, 307, 308}) {
        const std::string path = "/bare" + std::to_string(status);
        server.Route("GET", path, LoopbackServer::Reply{status, "not the pack"});
        HttpResponse response = Exchange(HttpRequest::Get(server.Url(path)));
        EXPECT_EQ(response.error, HttpError::Status) << status;
        EXPECT_EQ(response.statusCode, status);
        EXPECT_NE(response.errorText.find(std::to_string(status)), std::string::npos) << response.errorText;
    }
}

// Both ways in, the queued Send and the direct Perform, check every rule.
TEST_F(HttpClientTest, RequestsThatBreakTheRulesAreRefusedBeforeSending) {
    auto base = server.Url("");
    struct Case {
        const char* what;
        HttpRequest request;
    };
    HttpRequest injected = HttpRequest::Get(base + "/a");
    // Sent as it stands, the line break in this value would start a second header named Evil.
    injected.headers = {{"X-Test", "a\r\nEvil: yes"}};
    HttpRequest badName = HttpRequest::Get(base + "/a");
    badName.headers = {{"Bad Name", "x"}};
    HttpRequest put = HttpRequest::Get(base + "/a");
    put.method = "PUT";
    const Case cases[] = {
        {"plain http to a remote host", HttpRequest::Get("http://example.com/pack")},
        {"file scheme", HttpRequest::Get("file:///etc/passwd")},
        {"ftp scheme", HttpRequest::Get("ftp://127.0.0.1/x")},
        {"no host", HttpRequest::Get("https://:443/x")},
        {"empty", HttpRequest::Get("")},
        {"space", HttpRequest::Get(base + "/a b")},
        {"header injection", injected},
        {"bad header name", badName},
        {"method", put},
    };
    for (const auto& c : cases) {
        bool done = false;
        // Even a refusal waits in the queue, so a caller never gets its answer before Send has
        // returned.
        client.Send(c.request, [&](const HttpResponse&) { done = true; });
        EXPECT_FALSE(done) << c.what << ": completions never run inside Send";
        EXPECT_EQ(Exchange(c.request).error, HttpError::Refused) << c.what << " (Send)";
        EXPECT_EQ(CurlHttpClient::Perform(c.request, nullptr, nullptr).error, HttpError::Refused) << c.what << " (Perform)";
    }
    // No row may have reached the server, not even those that carry its real address.
    EXPECT_TRUE(server.Requests().empty());
}

TEST(HttpClient, DestroyingTheClientDropsWaitingRequests) {
    LoopbackServer server;
    server.Route("GET", "/slow", LoopbackServer::Reply{200, "x", "text/plain", {}, 0.5});
    MainThreadQueue queue;
    int completions = 0;
    {
        // With 1 here, one request is out at a time and the other three stay in the client, so
        // destruction meets both kinds at once.
        CurlHttpClient client(queue, 1);
        for (int i = 0; i < 4; ++i) client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { ++completions; });
        // Until one is at the server (its answer takes 0.5 s) and three wait in the client.
        ASSERT_TRUE(server.WaitForRequests(1));
        ASSERT_EQ(server.Requests().size(), 1u);
    }
    // Drained after the client is gone: neither the request that was under way nor the waiting
    // ones may still call back into the test.
    queue.Drain();
    EXPECT_EQ(completions, 0);
}

TEST(OfflineHttpClient, FailsAtTheNextDrain) {
    MainThreadQueue queue;
    OfflineHttpClient client(queue);
    std::optional<HttpResponse> result;
    client.Send(HttpRequest::Get("https://example.com/x"), [&](const HttpResponse& r) { result = r; });
    // The failure takes the same path as a real answer, so calling code meets no special timing
    // when offline.
    EXPECT_FALSE(result);
    queue.Drain();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->error, HttpError::Offline);
}

TEST(ScriptedHttpClient, AnswersFromRoutesAndRecordsRequests) {
    MainThreadQueue queue;
    ScriptedHttpClient client(queue);
    client.Route("GET", "https://cdn.test/a", ScriptedHttpClient::Ok("{\"Url\":\"https://cdn.test/b\"}"));
    std::vector<HttpResponse> got;
    client.Send(HttpRequest::Get("https://cdn.test/a"), [&](const HttpResponse& r) { got.push_back(r); });
    // No route matches this URL: it is answered with a Network error, and the request is recorded
    // all the same.
    client.Send(HttpRequest::Get("https://cdn.test/none"), [&](const HttpResponse& r) { got.push_back(r); });
    // Both answers wait for the same drain and then arrive in the order in which they were sent.
    EXPECT_TRUE(got.empty());
    queue.Drain();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].text(), "{\"Url\":\"https://cdn.test/b\"}");
    EXPECT_EQ(got[1].error, HttpError::Network);
    EXPECT_EQ(client.Requests().size(), 2u);
}

}  // namespace
