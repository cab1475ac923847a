#pragma once
#include "engine/platform/phone/AndroidJava.h"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Answers the game's calls into the phone's native classes. Handlers are
// registered per class and method; a call nobody answers fails, as a missing
// class would on a phone. The desktop answers as a permitted, idle device.
class AndroidBridge {
public:
    // `self` is null for static calls.
    using Handler = std::function<JavaValue(const AndroidJavaObject& self, const std::vector<JavaValue>& args)>;

    // The bridge the game's calls go to: the installed one, else a
    // process-wide bridge with the desktop answers.
    static AndroidBridge& Current();
    static void SetCurrent(AndroidBridge* bridge);

    void RegisterStatic(const std::string& className, const std::string& method, Handler handler);
    void RegisterInstance(const std::string& className, const std::string& method, Handler handler);
    void RegisterConstructor(const std::string& className, Handler handler);
    void SetStaticField(const std::string& className, const std::string& field, JavaValue value);

    // The desktop's answers: battery and notification permission granted, the
    // alert dialog accepted silently, moveTaskToBack runs the quit path, the
    // settings-page intent made and started to no effect.
    void InstallDesktopAnswers();

    JavaResult CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> args);
    JavaResult CallInstance(const AndroidJavaObject& self, const std::string& method, std::vector<JavaValue> args);
    JavaResult GetStatic(const std::string& className, const std::string& field);
    AndroidJavaObject Construct(const std::string& className, std::vector<JavaValue> args);

    // The current activity, which the platform's player class exposes.
    static AndroidJavaObject CurrentActivity();
    static constexpr const char* kActivityClass = "android.app.Activity";
    static constexpr const char* kPlayerClass = "engine.Player";

    // Every call made, as "Class.method" (static) or "Class#method" (instance).
    std::vector<std::string> Calls() const;

private:
    using Key = std::pair<std::string, std::string>;
    JavaResult Dispatch(const std::map<Key, Handler>& table, const Key& key, const AndroidJavaObject& self,
                        const std::vector<JavaValue>& args, const std::string& record);

    mutable std::mutex mutex_;
    std::map<Key, Handler> statics_;
    std::map<Key, Handler> instances_;
    std::map<std::string, Handler> constructors_;
    std::map<Key, JavaValue> fields_;
    std::vector<std::string> calls_;
};

template <typename... Args>
AndroidJavaObject::AndroidJavaObject(const std::string& className, Args&&... args)
    : AndroidJavaObject(AndroidBridge::Current().Construct(className, {JavaValue(std::forward<Args>(args))...})) {}

template <typename... Args>
JavaResult AndroidJavaObject::Call(const std::string& method, Args&&... args) const {
    return AndroidBridge::Current().CallInstance(*this, method, {JavaValue(std::forward<Args>(args))...});
}

template <typename... Args>
JavaResult AndroidJavaClass::CallStatic(const std::string& method, Args&&... args) const {
    return AndroidBridge::Current().CallStatic(className_, method, {JavaValue(std::forward<Args>(args))...});
}

inline JavaResult AndroidJavaClass::GetStatic(const std::string& field) const {
    return AndroidBridge::Current().GetStatic(className_, field);
}

}  // namespace engine
