/*
 * Plays the part of a web server from a table of routes. Send records the request, finds the
 * handler for its method and address, runs it at once on the calling thread and posts the answer
 * to the main-thread queue. One mutex guards both the routes and the recorded requests.
 */
#include "engine/net/ScriptedHttpClient.h"

#include "engine/core/MainThreadQueue.h"

#include <memory>

namespace engine {

ScriptedHttpClient::ScriptedHttpClient(MainThreadQueue& queue) : queue_(queue) {}
ScriptedHttpClient::ScriptedHttpClient() : ScriptedHttpClient(MainThreadQueue::Global()) {}

void ScriptedHttpClient::Route(std::string method, std::string url, Handler handler) {
    std::lock_guard lock(mutex_);
    // A later route for the same address replaces the earlier one.
    for (auto& e : routes_) {
        if (e.method == method && e.url == url) {
            e.handler = std::move(handler);
            return;
        }
    }
    routes_.push_back({std::move(method), std::move(url), std::move(handler)});
}

void ScriptedHttpClient::Route(std::string method, std::string url, HttpResponse response) {
    // The handler holds its own copy of the response and gives out a fresh copy for each request.
    Route(std::move(method), std::move(url), [response](const HttpRequest&) { return response; });
}

void ScriptedHttpClient::Send(HttpRequest request, Completion completion) {
    // Copied out under the lock and called after it is released, so a handler may itself call
    // Route or Requests without a deadlock.
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so requests without a route are listed too.
        requests_.push_back(request);
        for (const auto& e : routes_) {
            if (e.method == request.method && e.url == request.url) handler = e.handler;
        }
    }
    // A missing route, or one with an empty handler, reads as a network failure that names the
    // address.
    auto response = std::make_shared<HttpResponse>(
        handler ? handler(request) : Failure(HttpError::Network, "no route for " + request.method + " " + request.url));
    if (response->finalUrl.empty()) response->finalUrl = request.url;
    queue_.Post([completion = std::move(completion), response] {
        if (completion) completion(*response);
    });
}

std::vector<HttpRequest> ScriptedHttpClient::Requests() const {
    std::lock_guard lock(mutex_);
    // Returns a copy, which later sends do not change.
    return requests_;
}

void ScriptedHttpClient::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

HttpResponse ScriptedHttpClient::Ok(std::string body, int status) {
    HttpResponse r;
    r.statusCode = status;
    r.body.assign(body.begin(), body.end());
    return r;
}

HttpResponse ScriptedHttpClient::Failure(HttpError error, std::string text, int status) {
    HttpResponse r;
    r.error = error;
    r.errorText = std::move(text);
    r.statusCode = status;
    return r;
}

}  // namespace engine
