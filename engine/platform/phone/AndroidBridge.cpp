/*
 * Answers Java-style calls from tables of handlers keyed by class and member name, with no Java
 * runtime behind them. Static and instance calls go through Dispatch, which records the call,
 * copies the handler out and runs it; static fields are plain stored values. One mutex guards the
 * tables and the call record, and it is not held while a handler runs. When no bridge is
 * installed, Current returns a process-wide one filled with the desktop's answers.
 */
#include "engine/platform/phone/AndroidBridge.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/phone/DeviceInfo.h"

namespace engine {
namespace {

AndroidBridge* g_current = nullptr;

AndroidBridge& DesktopBridge() {
    // The answers are installed while this static is still being initialised, so
    // InstallDesktopAnswers must work on its own object: going through Current() could enter this
    // initialiser again.
    static AndroidBridge* bridge = [] {
        auto* b = new AndroidBridge();  // lives for the process: calls may come during shutdown
        b->InstallDesktopAnswers();
        return b;
    }();
    return *bridge;
}

// Java's English display name of a language.
std::string DisplayLanguage(SystemLanguage language) {
    // Both Chinese variants share one display name, so callers cannot tell them apart by it.
    if (language == SystemLanguage::ChineseSimplified || language == SystemLanguage::ChineseTraditional) {
        return "Chinese";
    }
    return SystemLanguageName(language);
}

}  // namespace

AndroidBridge& AndroidBridge::Current() { return g_current ? *g_current : DesktopBridge(); }
// The bridge is not owned: clear it with null before destroying it, which also brings the desktop
// bridge back.
void AndroidBridge::SetCurrent(AndroidBridge* bridge) { g_current = bridge; }

// A later registration for the same class and method replaces the earlier one. Argument types are
// not part of the key, so overloads share one handler and must be told apart by their arguments.
void AndroidBridge::RegisterStatic(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    statics_[{className, method}] = std::move(handler);
}

void AndroidBridge::RegisterInstance(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard lock(mutex_);
    instances_[{className, method}] = std::move(handler);
}

void AndroidBridge::RegisterConstructor(const std::string& className, Handler handler) {
    std::lock_guard lock(mutex_);
    constructors_[className] = std::move(handler);
}

void AndroidBridge::SetStaticField(const std::string& className, const std::string& field, JavaValue value) {
    std::lock_guard lock(mutex_);
    fields_[{className, field}] = std::move(value);
}

JavaResult AndroidBridge::Dispatch(const std::map<Key, Handler>& table, const Key& key, const AndroidJavaObject& self,
                                   const std::vector<JavaValue>& args, const std::string& record) {
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        // Recorded before the lookup, so calls that find no handler also appear in Calls().
        calls_.push_back(record);
        auto it = table.find(key);
        // The copy stays valid if another thread, or the handler itself, registers a replacement
        // during the call.
        if (it != table.end()) handler = it->second;
    }
    JavaResult result;
    if (!handler) {
        result.error = "no native method " + record;
        Log::Info("android bridge: " + result.error);
        return result;
    }
    // Handlers run outside the lock: they may call the bridge again.
    result.value = handler(self, args);
    result.ok = true;
    return result;
}

JavaResult AndroidBridge::CallStatic(const std::string& className, const std::string& method,
                                     std::vector<JavaValue> args) {
    // A static call has no receiver, so its handler gets an empty object. The record reads
    // "java.util.Locale.getDefault", while an instance call uses '#', as in
    // "java.util.Locale#getDisplayLanguage".
    return Dispatch(statics_, {className, method}, AndroidJavaObject(), args, className + "." + method);
}

JavaResult AndroidBridge::CallInstance(const AndroidJavaObject& self, const std::string& method,
                                       std::vector<JavaValue> args) {
    // A null object has no class name to look up. The call ends before Dispatch, so it is logged
    // but does not appear in Calls().
    if (self.IsNull()) {
        JavaResult result;
        result.error = "call of " + method + " on a null object";
        Log::Info("android bridge: " + result.error);
        return result;
    }
    return Dispatch(instances_, {self.className(), method}, self, args, self.className() + "#" + method);
}

JavaResult AndroidBridge::GetStatic(const std::string& className, const std::string& field) {
    // The lock can cover the whole read because no handler runs here; the value is copied out
    // before it is released.
    std::lock_guard lock(mutex_);
    calls_.push_back(className + "." + field);
    JavaResult result;
    auto it = fields_.find({className, field});
    if (it == fields_.end()) {
        result.error = "no static field " + className + "." + field;
        return result;
    }
    result.ok = true;
    result.value = it->second;
    return result;
}

AndroidJavaObject AndroidBridge::Construct(const std::string& className, std::vector<JavaValue> args) {
    // The object exists before any handler runs, and it is returned even when the class has no
    // constructor handler. Making an object of an unregistered class therefore succeeds, and only
    // later calls on it report a missing method.
    AndroidJavaObject object(std::make_shared<AndroidJavaObject::State>(AndroidJavaObject::State{className}));
    Handler handler;
    {
        std::lock_guard lock(mutex_);
        calls_.push_back(className + ".<init>");
        auto it = constructors_.find(className);
        if (it != constructors_.end()) handler = it->second;
    }
    // The handler receives the new object as its receiver; its return value is ignored.
    if (handler) handler(object, args);
    return object;
}

AndroidJavaObject AndroidBridge::CurrentActivity() {
    auto activity = AndroidJavaClass(kPlayerClass).GetStatic("currentActivity").As<AndroidJavaObject>();
    // When the field yields no object, the caller gets a default-constructed one instead of an
    // error.
    return activity.value_or(AndroidJavaObject());
}

std::vector<std::string> AndroidBridge::Calls() const {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the caller can read it while other threads add calls.
    return calls_;
}

void AndroidBridge::InstallDesktopAnswers() {
    // Three shared answers serve most of the entries below: an empty value, true, or the receiver
    // itself. They capture nothing, so copies of them do not depend on this bridge.
    auto none = [](const AndroidJavaObject&, const std::vector<JavaValue>&) { return JavaValue(); };
    auto yes = [](const AndroidJavaObject&, const std::vector<JavaValue>&) { return JavaValue(true); };
    auto self = [](const AndroidJavaObject& s, const std::vector<JavaValue>&) { return JavaValue(s); };

    // The activity is constructed before SetStaticField is entered, so the two calls take the lock
    // in turn, not nested.
    SetStaticField(kPlayerClass, "currentActivity", Construct(kActivityClass, {}));
    RegisterInstance(kActivityClass, "moveTaskToBack", [](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        // A desktop player who confirmed "quit" expects the window to go.
        Application::Quit();
        return JavaValue(true);
    });
    RegisterInstance(kActivityClass, "getPackageName", [](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        // Read at each call, so facts configured after these answers were installed are still the
        // ones returned.
        return JavaValue(Application::identifier());
    });
    RegisterInstance(kActivityClass, "startActivity", none);
    // The application's settings page: the address and intent are made, nothing opens.
    RegisterStatic("android.net.Uri", "fromParts", [this](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(Construct("android.net.Uri", {}));
    });
    // Returning the receiver lets chained calls carry on with the same intent.
    RegisterInstance("android.content.Intent", "addCategory", self);
    RegisterInstance("android.content.Intent", "setFlags", self);

    const std::string utils = "com.qzv.utils.PexokAppBhUtils";
    RegisterStatic(utils, "requestIgnoreBatteryOptimizations", none);
    // The questions are answered with true and the matching requests do nothing, so a caller that
    // asks first finds nothing left to request.
    RegisterStatic(utils, "isIgnoringBatteryOptimizations", yes);
    RegisterStatic(utils, "AreNotificationsEnabled", yes);
    RegisterStatic(utils, "OpenNotifications", none);

    const std::string builder = "android.app.AlertDialog$Builder";
    // Each setter returns the builder, so a chain such as setTitle, setMessage, create still
    // reaches the create handler below. The texts and button callbacks passed in are dropped.
    for (const char* m : {"setTitle", "setMessage", "setPositiveButton", "setNegativeButton"}) {
        RegisterInstance(builder, m, self);
    }
    // The dialog is a fresh object with only its class name; nothing from the builder is carried
    // over.
    RegisterInstance(builder, "create", [this](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(Construct("android.app.AlertDialog", {}));
    });
    RegisterInstance("android.app.AlertDialog", "show", [](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        Log::Info("android bridge: a native alert dialog was asked for; the desktop shows none");
        return JavaValue();
    });

    SetStaticField("java.util.Locale", "US", Construct("java.util.Locale", {}));
    RegisterStatic("java.util.Locale", "getDefault", [this](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(Construct("java.util.Locale", {}));
    });
    // The receiver and arguments are ignored: any locale object, the US one included, answers with
    // the device's language in English. ChineseSimplified, for example, gives "Chinese".
    RegisterInstance("java.util.Locale", "getDisplayLanguage", [](const AndroidJavaObject&, const std::vector<JavaValue>&) {
        return JavaValue(DisplayLanguage(DeviceInfo::systemLanguage()));
    });
}

}  // namespace engine

namespace engine {

const std::string& AndroidJavaObject::className() const {
    // The method returns a reference, so an object without state needs a string that outlives the
    // call.
    static const std::string none;
    return state_ ? state_->className : none;
}

}  // namespace engine
