/*
 * Builders that fill in requests and form fields, leaving the rest at the defaults, plus the names
 * of errors for logs.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

HttpFormField HttpFormField::Text(std::string name, std::string value) {
    HttpFormField f;
    f.name = std::move(name);
    f.value = std::move(value);
    return f;
}

// An empty `fileName` makes IsFile false, and the field is then sent as text from its empty
// `value`, not from `bytes`.
HttpFormField HttpFormField::File(std::string name, std::vector<std::uint8_t> bytes, std::string fileName,
                                  std::string contentType) {
    HttpFormField f;
    f.name = std::move(name);
    f.bytes = std::move(bytes);
    f.fileName = std::move(fileName);
    f.contentType = std::move(contentType);
    return f;
}

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// With an empty form the request is still a POST, and its `body`, empty until the caller sets it,
// is sent.
HttpRequest HttpRequest::Post(std::string url, std::vector<HttpFormField> form) {
    HttpRequest r;
    r.method = "POST";
    r.url = std::move(url);
    r.form = std::move(form);
    return r;
}

const char* HttpErrorName(HttpError error) {
    switch (error) {
        case HttpError::None: return "none";
        case HttpError::Refused: return "refused";
        case HttpError::Network: return "network error";
        case HttpError::Status: return "error status";
        case HttpError::Timeout: return "time-out";
        case HttpError::TooLarge: return "answer too large";
        case HttpError::Offline: return "offline";
    }
    // Reached only by a value outside the enum.
    return "?";
}

}  // namespace engine
