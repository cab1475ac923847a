#pragma once
#include "engine/net/HttpRequest.h"

#include <functional>

namespace engine {

// Sends web requests off the main thread. Every completion (and progress
// report) runs on the main thread, through the main-thread queue, exactly
// once per request; a request never completes inside Send itself.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, Completion completion) = 0;
};

}  // namespace engine
