#pragma once
#include "engine/net/HttpClient.h"

namespace engine {

class MainThreadQueue;

// For builds and runs without a network: every request fails with Offline at
// the next drain of the main-thread queue, and nothing leaves the machine.
class OfflineHttpClient : public HttpClient {
public:
    explicit OfflineHttpClient(MainThreadQueue& queue);
    OfflineHttpClient();
    void Send(HttpRequest request, Completion completion) override;

private:
    MainThreadQueue& queue_;
};

}  // namespace engine
