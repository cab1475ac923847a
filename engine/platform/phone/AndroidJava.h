#pragma once
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class AndroidJavaProxy;
struct JavaResult;

// A native object as the bridge hands it out: its class and its own fields.
// Copies share the object; a default one is null.
class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    // Makes an object of the class, running its registered constructor.
    template <typename... Args>
    explicit AndroidJavaObject(const std::string& className, Args&&... args);

    bool IsNull() const { return !state_; }
    const std::string& className() const;

    // Instance calls, answered by the bridge's handlers.
    template <typename... Args>
    JavaResult Call(const std::string& method, Args&&... args) const;

    bool operator==(const AndroidJavaObject& other) const { return state_ == other.state_; }

private:
    friend class AndroidBridge;
    struct State {
        std::string className;
    };
    explicit AndroidJavaObject(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

using JavaValue = std::variant<std::monostate, bool, int, long long, float, double, std::string, AndroidJavaObject,
                               std::shared_ptr<AndroidJavaProxy>>;

// The outcome of a bridge call: `ok` is false when no handler answers (on a
// phone: the class or method does not exist), and the caller falls back.
struct JavaResult {
    bool ok = false;
    JavaValue value;
    std::string error;

    template <typename T>
    std::optional<T> As() const {
        if (!ok) return std::nullopt;
        if (auto v = std::get_if<T>(&value)) return *v;
        return std::nullopt;
    }
};

// A native interface implemented on our side (a dialog's click listener).
class AndroidJavaProxy {
public:
    explicit AndroidJavaProxy(std::string javaInterface) : javaInterface_(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    const std::string& javaInterface() const { return javaInterface_; }
    virtual JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args) = 0;

private:
    std::string javaInterface_;
};

// Static calls on a native class.
class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : className_(std::move(className)) {}
    const std::string& className() const { return className_; }

    template <typename... Args>
    JavaResult CallStatic(const std::string& method, Args&&... args) const;
    JavaResult GetStatic(const std::string& field) const;

private:
    std::string className_;
};

}  // namespace engine

#include "engine/platform/phone/AndroidBridge.h"
