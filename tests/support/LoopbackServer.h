#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace spider::test {

// A web server on 127.0.0.1 with a free port, for every network test. Routes
// are set by method and exact path; every request is recorded. Unrouted
// paths answer 404.
class LoopbackServer {
public:
    struct FormFile {
        std::string fileName;
        std::string contentType;
        std::string content;
    };
    struct Request {
        std::string method;
        std::string path;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;  // as received
        std::map<std::string, std::string> formText;
        std::map<std::string, FormFile> formFiles;
        // The value of a header (first match, any case), or "<absent>".
        std::string Header(const std::string& name) const;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::vector<std::pair<std::string, std::string>> headers;
        double delaySeconds = 0;  // wait before answering
        bool chunked = false;     // send without a length, in pieces
        double pieceDelaySeconds = 0;  // with chunked: wait between 1 KB pieces
    };
    using Handler = std::function<Reply(const Request&)>;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    void Route(const std::string& method, const std::string& path, Handler handler);
    void Route(const std::string& method, const std::string& path, Reply reply);

    int Port() const;
    std::string Url(const std::string& path) const;  // http://127.0.0.1:<port><path>
    std::vector<Request> Requests() const;
    // True once at least `count` requests have arrived; false after `boundSeconds`.
    bool WaitForRequests(std::size_t count, double boundSeconds = 10) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Accepts one connection on 127.0.0.1, keeps the raw request head (request
// line and headers, exactly as sent) and answers 200 with an empty body. For
// checks the parsed requests of LoopbackServer cannot show, such as headers
// with an empty value.
class RawRequestCapture {
public:
    RawRequestCapture();
    ~RawRequestCapture();
    RawRequestCapture(const RawRequestCapture&) = delete;
    RawRequestCapture& operator=(const RawRequestCapture&) = delete;

    std::string Url(const std::string& path) const;
    // Waits (up to 5 s) for the request and returns its head.
    std::string Head();

private:
    void Serve();

    int listener_ = -1;
    int port_ = 0;
    std::string head_;
    std::thread thread_;
};

}  // namespace spider::test
