#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// The kind of a failure: what callers branch on, never the message text.
enum class ErrorCode {
    Failed,     // no kind of its own
    NoDisplay,  // no window system to open a window on
    InUse,      // held by another process (a data folder's lock)
    Invalid,    // the input is not what it must be (a template file, an empty picture)
    Io,         // the file system refused (create, write, replace)
};

// A failure as a value: its kind, and a sentence for the player that names
// what failed.
struct Error {
    ErrorCode code = ErrorCode::Failed;
    std::string message;
};

namespace detail {
// Reading the value of a failure, or the error of a success, is a fault in
// the caller: logged, then the program ends.
[[noreturn]] void MisreadResult(const char* what, const std::string& message);
}  // namespace detail

// What an operation that can fail gives back: its value or an Error. A
// success is made from the value (`return window;`), a failure from an Error
// (`return Error{ErrorCode::Io, "..."};`). A null pointer is no success: an
// old `return nullptr;` does not compile.
template <typename T = void>
class Result {
    template <typename U>
    static constexpr bool kIsValue = std::is_convertible_v<U&&, T> &&
                                     !std::is_same_v<std::remove_cvref_t<U>, Error> &&
                                     !std::is_same_v<std::remove_cvref_t<U>, Result> &&
                                     !std::is_same_v<std::remove_cvref_t<U>, std::nullptr_t>;

public:
    static_assert(!std::is_same_v<T, Error>, "a Result of an Error cannot tell success from failure");

    template <typename U = T>
        requires kIsValue<U>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return Checked(*this); }
    const T& value() const& { return Checked(*this); }
    T&& value() && { return std::move(Checked(*this)); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Error& error() const {
        if (ok()) detail::MisreadResult("the error of a success", "");
        return std::get<1>(state_);
    }

private:
    template <typename Self>
    static auto& Checked(Self& self) {
        if (!self.ok()) detail::MisreadResult("the value of a failure", std::get<1>(self.state_).message);
        return std::get<0>(self.state_);
    }

    std::variant<T, Error> state_;
};

// An operation that gives nothing back but can fail: `return {};` is success.
template <>
class Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }

    const Error& error() const {
        if (!error_) detail::MisreadResult("the error of a success", "");
        return *error_;
    }

private:
    std::optional<Error> error_;
};

}  // namespace engine
