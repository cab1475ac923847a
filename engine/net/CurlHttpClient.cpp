/*
 * Carries out web requests with libcurl on a small pool of threads. Send queues a job, a worker
 * takes it and runs Perform, and the result is posted to the main-thread queue. Perform loops over
 * redirect hops, checking each address before PerformHop makes one curl transfer, while the On...
 * callbacks fill the response, enforce the size limit and watch for cancellation. The stopping
 * flag both ends the worker loops and cancels transfers in progress.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/UrlPolicy.h"

#include <chrono>
#include <curl/curl.h>
#include <mutex>

namespace engine {
namespace {

constexpr int kMaxRedirects = 5;

// Runs once per process however many clients or threads arrive. Perform calls it too, since it is
// static and can be used without a client.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What the curl callbacks share during one hop. The pointers are borrowed and must outlive the
// transfer; the queue and the cancel flag may be null.
struct Transfer {
    const HttpRequest* request;
    HttpResponse* response;
    MainThreadQueue* progressQueue;
    const std::atomic<bool>* cancelled;
    bool tooLarge = false;
    int lastPercent = -1;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Checked before the bytes are stored, so the body never exceeds the limit: with a limit of
    // 100 and 90 held, a piece of 10 fits and one of 11 stops the transfer.
    if (t->response->body.size() + n > t->request->maxResponseBytes) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->response->body.insert(t->response->body.end(), data, data + n);
    return n;
}

// Called by curl once per header line. Lines without a colon, such as the blank one at the end,
// are passed over, and a repeated name keeps its last value. Returning anything but the full size
// would abort the transfer.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string line(data, n);
    if (line.rfind("HTTP/", 0) == 0) t->response->headers.clear();  // a new response (redirect hop)
    auto colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string value = line.substr(colon + 1);
        auto first = value.find_first_not_of(" \t");
        auto last = value.find_last_not_of(" \t\r\n");
        t->response->headers[name] = first == std::string::npos ? "" : value.substr(first, last - first + 1);
    }
    return n;
}

// A non-zero return aborts the transfer, which is how cancellation reaches a running request.
// Progress is posted only when the whole percentage changes: at 505 and 509 of 1000 bytes it is 50
// both times, so the second is skipped. With an unknown total nothing is reported.
int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->cancelled && t->cancelled->load()) return 1;
    if (t->request->onProgress && t->progressQueue && total > 0) {
        int percent = static_cast<int>(100 * now / total);
        if (percent != t->lastPercent) {
            t->lastPercent = percent;
            // Copied, because the request may be gone by the time the queue runs the report.
            auto report = t->request->onProgress;
            double value = static_cast<double>(now) / static_cast<double>(total);
            t->progressQueue->Post([report, value] { report(value); });
        }
    }
    return 0;
}

curl_slist* BuildHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // "Name;" is curl's way to send a header with an empty value.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        // curl copies the string, so `line` may end with this iteration.
        list = curl_slist_append(list, line.c_str());
    }
    // No "Expect: 100-continue" round trip for form posts.
    return curl_slist_append(list, "Expect:");
}

// The caller frees the result, and only after the transfer, since curl reads the form while
// sending. Lengths are passed explicitly so that zero bytes in the data do not cut it short.
curl_mime* BuildForm(CURL* curl, const HttpRequest& request) {
    curl_mime* mime = curl_mime_init(curl);
    for (const auto& field : request.form) {
        curl_mimepart* part = curl_mime_addpart(mime);
        curl_mime_name(part, field.name.c_str());
        if (field.IsFile()) {
            curl_mime_data(part, reinterpret_cast<const char*>(field.bytes.data()), field.bytes.size());
            curl_mime_filename(part, field.fileName.c_str());
            curl_mime_type(part, field.contentType.c_str());
        } else {
            curl_mime_data(part, field.value.c_str(), field.value.size());
        }
    }
    return mime;
}

// Every rule a request must meet before anything is sent; "" when it does.
std::string Refusal(const HttpRequest& request) {
    if (request.method != "GET" && request.method != "POST") return "method " + request.method + " is not supported";
    for (const auto& [name, value] : request.headers) {
        if (!UrlPolicy::IsSafeHeader(name, value)) return "header '" + name + "' is not allowed";
    }
    return UrlPolicy::Check(request.url);
}

HttpResponse Fail(HttpError error, std::string text) {
    HttpResponse r;
    r.error = error;
    r.errorText = std::move(text);
    return r;
}

// One hop: no redirect following here.
void PerformHop(CURL* curl, const HttpRequest& request, const std::string& url, bool post, long timeoutMs,
                Transfer& transfer, char* errorBuffer, CURLcode& rc) {
    // Clears the options of the hop before but keeps open connections, so a redirect to the same
    // host can reuse one.
    curl_easy_reset(curl);
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    // Keeps curl from using signals for time-outs, which does not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "spider/1.0");
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    // Rejects an answer early when the server declares its length; OnBody catches those that
    // declare none.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxResponseBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Without this curl never calls OnProgress, and cancelling would have no effect.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_slist* headers = BuildHeaders(request);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_mime* mime = nullptr;
    if (post && !request.form.empty()) {
        mime = BuildForm(curl, request);
        curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    } else if (post) {
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        // An empty vector may give a null pointer, which would make curl ask a read callback for
        // the data. curl does not copy the body, so the request must stay alive until the transfer
        // ends.
        const char* body = request.body.empty() ? "" : reinterpret_cast<const char*>(request.body.data());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body);
    }
    rc = curl_easy_perform(curl);
    // Freed only now because curl uses both lists during the transfer. Null is accepted, as for a
    // GET.
    curl_mime_free(mime);
    curl_slist_free_all(headers);
}

// The size flag is tested first: when OnBody stops a transfer, curl itself reports just a write
// error.
HttpError ErrorFor(CURLcode rc, const Transfer& transfer) {
    if (transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) return HttpError::TooLarge;
    if (rc == CURLE_OPERATION_TIMEDOUT) return HttpError::Timeout;
    return HttpError::Network;
}

// Drops the partial body so a caller cannot take it for a whole answer. curl's detailed message is
// preferred, with the general text for the code when the buffer is empty.
void MarkFailedTransfer(HttpResponse& response, CURLcode rc, const Transfer& transfer, const char* errorBuffer) {
    response.body.clear();
    response.error = ErrorFor(rc, transfer);
    if (response.error == HttpError::TooLarge) {
        response.errorText = "answer larger than " + std::to_string(transfer.request->maxResponseBytes) + " bytes";
    } else {
        response.errorText = errorBuffer[0] ? errorBuffer : curl_easy_strerror(rc);
    }
}

}  // namespace

CurlHttpClient::CurlHttpClient(MainThreadQueue& queue, int workers) : queue_(queue) {
    GlobalInit();
    // At least one worker is started, or queued jobs would never run. The threads use the other
    // members at once, which is why workers_ is declared last.
    for (int i = 0; i < (workers < 1 ? 1 : workers); ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

CurlHttpClient::CurlHttpClient() : CurlHttpClient(MainThreadQueue::Global()) {}

CurlHttpClient::~CurlHttpClient() {
    {
        // Setting the flag under the mutex means a worker cannot test it, miss the change and then
        // sleep through the wake-up. The lock is released before joining because waking workers
        // need it.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : workers_) t.join();
}

// The rules are checked in Perform, which every request goes through.
void CurlHttpClient::Send(HttpRequest request, Completion completion) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(completion)});
    }
    wake_.notify_one();
}

void CurlHttpClient::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The transfer runs without the lock, so Send and the other workers carry on. The response
        // is shared so that copying the posted function does not copy the body.
        auto response = std::make_shared<HttpResponse>(Perform(job.request, &queue_, &stopping_));
        // A request cut short by shutdown ends without a log line or a completion.
        if (stopping_) return;
        if (!response->ok()) {
            Log::Warning("web request to " + job.request.url + " failed (" + HttpErrorName(response->error) +
                         "): " + response->errorText);
        }
        queue_.Post([completion = std::move(job.completion), response] {
            if (completion) completion(*response);
        });
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request, MainThreadQueue* progressQueue,
                                     const std::atomic<bool>* cancelled) {
    GlobalInit();
    using Clock = std::chrono::steady_clock;
    // One deadline covers all hops. If the first takes 10 of 30 seconds, the next gets the 20 that
    // remain.
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(request.timeoutSeconds * 1000));
    CURL* curl = curl_easy_init();
    if (!curl) return Fail(HttpError::Network, "cannot start a transfer");
    std::string url = request.url;
    std::string previous;
    bool post = request.method == "POST";
    HttpResponse response;
    for (int hop = 0;; ++hop) {
        std::string refused = hop == 0 ? Refusal(request) : UrlPolicy::CheckRedirect(previous, url);
        if (!refused.empty()) {
            response = Fail(HttpError::Refused, refused + " (" + url + ")");
            break;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            response = Fail(HttpError::Timeout, "time-out");
            break;
        }
        // Starts empty so that a redirect's own body and headers do not mix with the final answer.
        response = HttpResponse();
        Transfer transfer{&request, &response, progressQueue, cancelled};
        char errorBuffer[CURL_ERROR_SIZE] = {0};
        CURLcode rc = CURLE_OK;
        PerformHop(curl, request, url, post, static_cast<long>(left), transfer, errorBuffer, rc);
        if (rc != CURLE_OK) {
            MarkFailedTransfer(response, rc, transfer, errorBuffer);
            break;
        }
        long status = 0;
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        response.statusCode = static_cast<int>(status);
        response.finalUrl = url;
        char* location = nullptr;
        curl_easy_getinfo(curl, CURLINFO_REDIRECT_URL, &location);
        if (status >= 300 && status < 400 && location) {
            // Hops count from 0, so five redirects are followed and a sixth fails.
            if (hop >= kMaxRedirects) {
                response = Fail(HttpError::Network, "too many redirects");
                break;
            }
            previous = url;
            // The text belongs to the curl handle, so it is copied before the next hop resets it.
            // curl has already resolved a relative target to a full address.
            url = location;
            // These statuses turn a POST into a GET without a body; 307 and 308 repeat the POST.
            if (status == 301 || status == 302 || status == 303) post = false;
            continue;
        }
        // A redirect without a target is not the resource asked for.
        if (status >= 300) {
            // The body and headers are kept, so a caller can still read what a 404 page said.
            response.error = HttpError::Status;
            response.errorText = "HTTP/1.1 " + std::to_string(status) + (status < 400 ? " without a Location" : "");
        }
        break;
    }
    curl_easy_cleanup(curl);
    return response;
}

}  // namespace engine
