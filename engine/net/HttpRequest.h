#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// One part of a multipart form: a text field, or a file field with its bytes.
struct HttpFormField {
    std::string name;
    std::string value;               // text fields
    std::vector<std::uint8_t> bytes;  // file fields
    std::string fileName;            // non-empty makes it a file field
    std::string contentType = "application/octet-stream";

    static HttpFormField Text(std::string name, std::string value);
    static HttpFormField File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                              std::string contentType = "application/octet-stream");
    bool IsFile() const { return !fileName.empty(); }
};

struct HttpRequest {
    std::string method = "GET";  // GET or POST
    std::string url;
    // Sent in this order; an empty value is sent as an empty header.
    std::vector<std::pair<std::string, std::string>> headers;
    // A POST with fields sends a multipart form; without, `body` as it is.
    std::vector<HttpFormField> form;
    std::vector<std::uint8_t> body;
    std::size_t maxResponseBytes = 64u * 1024u * 1024u;
    double timeoutSeconds = 30.0;  // the whole exchange, redirects included
    // Download progress 0..1, on the main thread, while the answer arrives.
    std::function<void(double)> onProgress;

    static HttpRequest Get(std::string url);
    static HttpRequest Post(std::string url, std::vector<HttpFormField> form);
};

enum class HttpError {
    None,
    Refused,    // the request broke a rule before anything was sent (scheme, host, method, header)
    Network,    // no connection, TLS failure, broken answer
    Status,     // the server answered with an error status (400 and up) or a redirect without a target
    Timeout,
    TooLarge,   // the answer was larger than maxResponseBytes
    Offline,    // this build has no network
};

const char* HttpErrorName(HttpError error);

struct HttpResponse {
    HttpError error = HttpError::None;
    int statusCode = 0;
    std::string errorText;  // for the log and the download task's tag
    std::vector<std::uint8_t> body;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string finalUrl;                        // after redirects

    bool ok() const { return error == HttpError::None; }
    std::string text() const { return std::string(body.begin(), body.end()); }
};

}  // namespace engine
