/*
 * Reduces a type_info to its bare name by demangling it, cutting the text at the first '<' and
 * dropping everything through the last "::" that remains.
 */
#include "engine/core/ShortTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <string_view>

namespace engine {
namespace {

std::string Demangled(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence std::free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                      &std::free);
    // If demangling fails, the mangled name is used instead.
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    std::string full = Demangled(type.name());
    std::string_view name = full;
    // Template arguments may hold "::" of their own, so they go first.
    name = name.substr(0, name.find('<'));
    if (auto colons = name.rfind("::"); colons != std::string_view::npos) name.remove_prefix(colons + 2);
    return std::string(name);
}

}  // namespace engine
