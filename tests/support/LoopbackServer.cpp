/*
 * Provides two HTTP servers on the loopback address for tests. LoopbackServer listens on a thread
 * of its own; each GET or POST is recorded, matched to a route, delayed as asked and answered
 * whole or in chunks. RawRequestCapture works on bare sockets, takes one connection and keeps the
 * request bytes unparsed. Both bind in the constructor, so Url is usable as soon as it returns,
 * and both join their thread in the destructor.
 */
#include "LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <httplib.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace spider::test {

// State shared between the test and the server's threads. `mutex` guards `routes` and `requests`;
// `stopping` is atomic because waits read it without the lock.
struct LoopbackServer::Impl {
    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    mutable std::condition_variable arrived;
    std::map<std::pair<std::string, std::string>, Handler> routes;
    std::vector<Request> requests;

    // Sleeps in short steps so a stopping server is never held up for long.
    void Wait(double seconds) const {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!stopping && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    Request Record(const httplib::Request& in) {
        Request r;
        r.method = in.method;
        r.path = in.path;
        r.body = in.body;
        for (const auto& [name, value] : in.headers) r.headers.emplace_back(name, value);
        // A form part without a file name counts as plain text. When a name repeats, the later
        // part replaces the earlier one.
        for (const auto& [name, file] : in.files) {
            if (file.filename.empty()) r.formText[name] = file.content;
            else r.formFiles[name] = {file.filename, file.content_type, file.content};
        }
        std::lock_guard lock(mutex);
        requests.push_back(r);
        arrived.notify_all();
        return r;
    }

    void Answer(const httplib::Request& in, httplib::Response& out) {
        // Recording comes before the route lookup and the delay, so unrouted requests are logged
        // too, and WaitForRequests can return before the reply has been sent.
        Request request = Record(in);
        Handler handler;
        {
            // The handler is copied under the lock but called outside it, so it may itself call
            // Route or Requests without deadlock, and a slow one does not block other requests.
            std::lock_guard lock(mutex);
            auto it = routes.find({in.method, in.path});
            if (it != routes.end()) handler = it->second;
        }
        Reply reply = handler ? handler(request) : Reply{404, "not found"};
        Wait(reply.delaySeconds);
        out.status = reply.status;
        for (const auto& [name, value] : reply.headers) out.set_header(name, value);
        if (!reply.chunked) {
            out.set_content(reply.body, reply.contentType);
            return;
        }
        // The content provider runs after this method has returned, so it shares ownership of the
        // body instead of referring to the local reply.
        auto body = std::make_shared<std::string>(reply.body);
        double pause = reply.pieceDelaySeconds;
        out.set_chunked_content_provider(reply.contentType, [this, body, pause](size_t offset, httplib::DataSink& sink) {
            // `offset` is the number of bytes already sent. A body of 2500 goes out as 1024, 1024
            // and 452, and the call at 2500 ends the stream. The pause comes before every piece,
            // the first included.
            if (offset >= body->size() || stopping) {
                sink.done();
                return true;
            }
            Wait(pause);
            size_t n = std::min<size_t>(1024, body->size() - offset);
            return sink.write(body->data() + offset, n);
        });
    }
};

std::string LoopbackServer::Request::Header(const std::string& name) const {
    for (const auto& [n, v] : headers) {
        // Comparing sizes first keeps std::equal from running past the end of `name`. The casts
        // are needed because std::tolower is undefined for negative char values.
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            })) {
            return v;
        }
    }
    // Lets a test tell a missing header from one with an empty value.
    return "<absent>";
}

LoopbackServer::LoopbackServer() : impl_(std::make_unique<Impl>()) {
    auto answer = [this](const httplib::Request& in, httplib::Response& out) { impl_->Answer(in, out); };
    // The library sees one catch-all pattern, and the choice by path is made in Answer. A route
    // set for a method such as PUT would not be reached, since just GET and POST are registered.
    impl_->server.Get(".*", answer);
    impl_->server.Post(".*", answer);
    // Binding on the caller's thread makes the port known before the listener starts and lets a
    // failure be thrown from here.
    impl_->port = impl_->server.bind_to_any_port("127.0.0.1");
    if (impl_->port <= 0) throw std::runtime_error("loopback server: cannot bind");
    impl_->thread = std::thread([this] { impl_->server.listen_after_bind(); });
    // Waits for the listener to come up, for at least two seconds before giving up without an
    // error.
    for (int i = 0; i < 2000 && !impl_->server.is_running(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

LoopbackServer::~LoopbackServer() {
    // Set first so that handlers in a delay or a chunked reply finish early. The join comes last
    // because the thread still uses `impl_`.
    impl_->stopping = true;
    impl_->server.stop();
    if (impl_->thread.joinable()) impl_->thread.join();
}

void LoopbackServer::Route(const std::string& method, const std::string& path, Handler handler) {
    std::lock_guard lock(impl_->mutex);
    // Setting the same method and path again replaces the handler, also while the server is
    // running.
    impl_->routes[{method, path}] = std::move(handler);
}

void LoopbackServer::Route(const std::string& method, const std::string& path, Reply reply) {
    Route(method, path, [reply](const Request&) { return reply; });
}

int LoopbackServer::Port() const { return impl_->port; }

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(impl_->port) + path;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->requests;
}

}  // namespace spider::test

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace spider::test {

RawRequestCapture::RawRequestCapture() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof(addr);
    // The port in `addr` is still zero, which asks the system for a free one; getsockname then
    // writes the chosen port back.
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        throw std::runtime_error("raw capture: cannot listen");
    }
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

RawRequestCapture::~RawRequestCapture() {
    // If nobody ever connects, this waits until the poll in Serve gives up after 5 s. The listener
    // is closed only afterwards, as the thread uses it.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
}

std::string RawRequestCapture::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string RawRequestCapture::Head() {
    // Once joined, Serve has finished writing `head_`, so no lock is needed. A second call skips
    // the join and returns the same text.
    if (thread_.joinable()) thread_.join();
    return head_;
}

void RawRequestCapture::Serve() {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 5000) != 1) return;
    int conn = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (conn < 0) return;
    char buffer[4096];
    // The blank line may be split between two reads, so the whole collected text is searched each
    // time. The 5 s limit applies to each read, not to the head as a whole.
    while (head_.find("\r\n\r\n") == std::string::npos) {
        pollfd c{conn, POLLIN, 0};
        if (::poll(&c, 1, 5000) != 1) break;
        ssize_t n = ::recv(conn, buffer, sizeof(buffer), 0);
        if (n <= 0) break;
        head_.append(buffer, static_cast<size_t>(n));
    }
    const char reply[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL turns a connection the client has closed into an error result instead of a
    // SIGPIPE that would end the test process. The size leaves out the closing null character.
    [[maybe_unused]] ssize_t sent = ::send(conn, reply, sizeof(reply) - 1, MSG_NOSIGNAL);
    ::close(conn);
}

}  // namespace spider::test

namespace spider::test {

bool LoopbackServer::WaitForRequests(std::size_t count, double boundSeconds) const {
    std::unique_lock lock(impl_->mutex);
    // The condition is tested before any waiting, so requests that came earlier count, and again
    // after each wake-up and at the time limit.
    return impl_->arrived.wait_for(lock, std::chrono::duration<double>(boundSeconds),
                                   [&] { return impl_->requests.size() >= count; });
}

}  // namespace spider::test
