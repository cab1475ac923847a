#pragma once
#include "engine/net/HttpClient.h"

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class MainThreadQueue;

// For tests of code that makes web requests: answers come from routes the
// test sets, by method and exact address; every request is recorded.
// Completions go through the main-thread queue like the real client's.
class ScriptedHttpClient : public HttpClient {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    explicit ScriptedHttpClient(MainThreadQueue& queue);
    ScriptedHttpClient();

    void Route(std::string method, std::string url, Handler handler);
    void Route(std::string method, std::string url, HttpResponse response);
    void Send(HttpRequest request, Completion completion) override;

    std::vector<HttpRequest> Requests() const;
    void ClearRequests();

    static HttpResponse Ok(std::string body, int status = 200);
    static HttpResponse Failure(HttpError error, std::string text, int status = 0);

private:
    struct Entry {
        std::string method;
        std::string url;
        Handler handler;
    };
    MainThreadQueue& queue_;
    mutable std::mutex mutex_;
    std::vector<Entry> routes_;
    std::vector<HttpRequest> requests_;
};

}  // namespace engine
