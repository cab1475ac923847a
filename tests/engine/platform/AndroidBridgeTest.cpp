#include "engine/platform/phone/AndroidBridge.h"
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Installs a fresh bridge for one test.
class AndroidBridgeTest : public ::testing::Test {
protected:
    // Members are built before the constructor body runs, so the bridge is complete when it
    // becomes current. The destructor body runs before members die, so the pointer is cleared
    // while the bridge still exists.
    AndroidBridgeTest() { AndroidBridge::SetCurrent(&bridge); }
    ~AndroidBridgeTest() override {
        AndroidBridge::SetCurrent(nullptr);
        // A quit request is process-wide state; without the reset it would still stand in the next
        // test.
        Application::Reset();
    }
    AndroidBridge bridge;
};

TEST_F(AndroidBridgeTest, DesktopAnswersAsAPermittedIdleDevice) {
    bridge.InstallDesktopAnswers();
    AndroidJavaClass utils("com.qzv.utils.PexokAppBhUtils");
    EXPECT_EQ(utils.CallStatic("isIgnoringBatteryOptimizations", AndroidBridge::CurrentActivity()).As<bool>(), true);
    EXPECT_EQ(utils.CallStatic("AreNotificationsEnabled", AndroidBridge::CurrentActivity()).As<bool>(), true);
    EXPECT_TRUE(utils.CallStatic("requestIgnoreBatteryOptimizations", AndroidBridge::CurrentActivity()).ok);
    EXPECT_TRUE(utils.CallStatic("OpenNotifications", AndroidBridge::CurrentActivity()).ok);

    AndroidJavaObject builder("android.app.AlertDialog$Builder", AndroidBridge::CurrentActivity());
    EXPECT_EQ(builder.Call("setTitle", "title").As<AndroidJavaObject>(), builder);
    auto dialog = builder.Call("create").As<AndroidJavaObject>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->className(), "android.app.AlertDialog");
    EXPECT_TRUE(dialog->Call("show").ok);
}

TEST_F(AndroidBridgeTest, MovingTheTaskToTheBackRunsTheQuitPath) {
    bridge.InstallDesktopAnswers();
    int quits = 0;
    Application::SetQuitHandler([&] { ++quits; });
    EXPECT_EQ(AndroidBridge::CurrentActivity().Call("moveTaskToBack", true).As<bool>(), true);
    // The second call asks again after quitting has begun, which must not reach the handler.
    AndroidBridge::CurrentActivity().Call("moveTaskToBack", true);
    EXPECT_EQ(quits, 1) << "the quit path runs once";
}

TEST_F(AndroidBridgeTest, CallsNobodyAnswersFailSoCallersFallBack) {
    bridge.InstallDesktopAnswers();
    auto country = AndroidJavaClass("java.util.Locale").CallStatic("getDefault").As<AndroidJavaObject>();
    ASSERT_TRUE(country);
    JavaResult iso3 = country->Call("getISO3Country");
    EXPECT_FALSE(iso3.ok);
    // A failed call converts to an empty optional, so `value_or` supplies the caller's default.
    EXPECT_EQ(iso3.As<std::string>().value_or("Unknow"), "Unknow");
    EXPECT_FALSE(AndroidJavaClass("com.example.Missing").CallStatic("anything", 1, 2.5).ok);
    EXPECT_FALSE(AndroidJavaObject().Call("toString").ok) << "a null object answers nothing";
}

TEST_F(AndroidBridgeTest, ScriptedHandlersSeeTheirArgumentsAndProxies) {
    struct Listener : AndroidJavaProxy {
        Listener() : AndroidJavaProxy("android.content.DialogInterface$OnClickListener") {}
        JavaValue Invoke(const std::string& method, const std::vector<JavaValue>& args) override {
            // `at` and `std::get` throw if the argument is missing or is no int, so a wrong
            // argument list cannot pass unnoticed.
            last = method + ":" + std::to_string(std::get<int>(args.at(1)));
            return {};
        }
        std::string last;
    };
    auto listener = std::make_shared<Listener>();
    bridge.RegisterInstance("Dialog", "press", [](const AndroidJavaObject&, const std::vector<JavaValue>& args) {
        auto proxy = std::get<std::shared_ptr<AndroidJavaProxy>>(args.at(0));
        proxy->Invoke("onClick", {JavaValue(), JavaValue(-1)});
        return JavaValue(std::string("pressed ") + std::get<std::string>(args.at(1)));
    });
    AndroidJavaObject dialog("Dialog");
    // The cast to the base pointer matters: the handler asks the variant for exactly
    // `shared_ptr<AndroidJavaProxy>`.
    EXPECT_EQ(dialog.Call("press", std::shared_ptr<AndroidJavaProxy>(listener), "ok").As<std::string>(), "pressed ok");
    EXPECT_EQ(listener->last, "onClick:-1");
    // The log marks a constructor with a dot and an instance call with #. The proxy's `onClick` is
    // not in it.
    EXPECT_EQ(bridge.Calls(), (std::vector<std::string>{"Dialog.<init>", "Dialog#press"}));
}

}  // namespace
