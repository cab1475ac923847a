#pragma once
#include "engine/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class MainThreadQueue;

// The libcurl back-end: requests run on worker threads, one at a time per
// worker; certificates and host names are always checked, plain HTTP goes
// only to loopback, redirects are followed by hand so each hop is checked
// too. No cookies are kept. Requests still waiting when the client is
// destroyed are dropped without a completion.
class CurlHttpClient : public HttpClient {
public:
    explicit CurlHttpClient(MainThreadQueue& queue, int workers = 2);
    CurlHttpClient();  // posts to the program's queue
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, Completion completion) override;

    // One exchange, on the calling thread; `cancelled` aborts it. Checks the
    // request's address, method and headers first, so nothing unchecked is sent.
    static HttpResponse Perform(const HttpRequest& request, MainThreadQueue* progressQueue,
                                const std::atomic<bool>* cancelled);

private:
    struct Job {
        HttpRequest request;
        Completion completion;
    };
    void WorkerLoop();

    MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> workers_;
};

}  // namespace engine
