#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/DateTime.h"

namespace engine {

template <typename T>
concept CharacterType = std::same_as<T, char> || std::same_as<T, wchar_t> ||
                        std::same_as<T, char8_t> || std::same_as<T, char16_t> ||
                        std::same_as<T, char32_t>;

// One argument of a composite format: a whole number (with its width, for hex
// of negatives), a floating-point number (remembering float, whose shortest
// text differs from double's), a text, a truth value or a date-time.
class FormatArg {
public:
    enum class Kind { Int, UInt, Double, String, Bool, DateTime };

    template <std::signed_integral T>
        requires(!CharacterType<T>)
    FormatArg(T value) : kind_(Kind::Int), int_(value), bits_(sizeof(T) * 8) {}

    template <std::unsigned_integral T>
        requires(!CharacterType<T> && !std::same_as<T, bool>)
    FormatArg(T value) : kind_(Kind::UInt), uint_(value), bits_(sizeof(T) * 8) {}

    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(float value) : kind_(Kind::Double), double_(value), isFloat_(true) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    // A single character is text, as in the languages these formats come from.
    FormatArg(char value) : kind_(Kind::String), text_(1, value) {}
    FormatArg(const char* value) : kind_(Kind::String), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::String), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::String), text_(value) {}
    FormatArg(const DateTime& value) : kind_(Kind::DateTime), dateTime_(value) {}

    Kind GetKind() const { return kind_; }
    std::int64_t Int() const { return int_; }
    std::uint64_t UInt() const { return uint_; }
    double Double() const { return double_; }
    bool IsFloat() const { return isFloat_; }
    const std::string& Text() const { return text_; }
    bool Bool() const { return bool_; }
    const DateTime& Date() const { return dateTime_; }
    // Width in bits of the whole number it came from.
    int Bits() const { return bits_; }

private:
    Kind kind_;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    double double_ = 0;
    bool isFloat_ = false;
    bool bool_ = false;
    int bits_ = 64;
    std::string text_;
    DateTime dateTime_;
};

}  // namespace engine
