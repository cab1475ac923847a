#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

class Object;

// What a tween is found by: a number, a text, or an object. The kinds never
// equal each other: the number 5 is not the text "5", and an object is not
// its instance id as a number. An object used as an id also finds the tweens
// that object is the target of (TweenManager::Kill(transform) stops the
// shortcut tweens on that transform).
class TweenId {
public:
    enum class Kind : std::uint8_t { None, Number, Text, Object };

    TweenId() = default;
    TweenId(int number) : kind_(Kind::Number), number_(number) {}           // NOLINT
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}  // NOLINT
    TweenId(const char* text) : TweenId(std::string(text ? text : "")) {}    // NOLINT
    TweenId(const Object* object);                                            // NOLINT

    Kind kind() const { return kind_; }
    bool IsSet() const { return kind_ != Kind::None; }
    // The number, or the object's instance id.
    int number() const { return number_; }
    const std::string& text() const { return text_; }

    bool operator==(const TweenId& o) const {
        return kind_ == o.kind_ && number_ == o.number_ && text_ == o.text_;
    }

    std::size_t Hash() const {
        std::size_t h = kind_ == Kind::Text ? std::hash<std::string>{}(text_) : std::hash<int>{}(number_);
        return h * 31 + static_cast<std::size_t>(kind_);
    }

private:
    Kind kind_ = Kind::None;
    int number_ = 0;
    std::string text_;
};

struct TweenIdHash {
    std::size_t operator()(const TweenId& id) const { return id.Hash(); }
};

}  // namespace engine
