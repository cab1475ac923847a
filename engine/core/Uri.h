#pragma once
#include <string>
#include <string_view>

namespace engine::Uri {

// Escapes text for a URI component (a mail subject or body, a query value):
// the unreserved characters of RFC 3986 (A-Z a-z 0-9 - . _ ~) stay, every
// other byte of the UTF-8 text becomes %XX with upper-case hex digits.
std::string EscapeDataString(std::string_view utf8);

}  // namespace engine::Uri
