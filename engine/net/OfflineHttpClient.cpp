/*
 * Answers requests with an Offline failure through the main-thread queue, without contacting any
 * server.
 */
#include "engine/net/OfflineHttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace engine {

OfflineHttpClient::OfflineHttpClient(MainThreadQueue& queue) : queue_(queue) {}
OfflineHttpClient::OfflineHttpClient() : OfflineHttpClient(MainThreadQueue::Global()) {}

void OfflineHttpClient::Send(HttpRequest request, Completion completion) {
    Log::Info("web request to " + request.url + " not sent: offline");
    // Posted rather than called here, so callers see the same order as with a real client: Send
    // returns before the completion runs.
    queue_.Post([completion = std::move(completion)] {
        HttpResponse response;
        response.error = HttpError::Offline;
        response.errorText = "offline";
        if (completion) completion(response);
    });
}

}  // namespace engine
