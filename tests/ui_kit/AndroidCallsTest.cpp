/*
 * Exercises the Android calls of PlatformHelper without a phone, by making a scriptable bridge the
 * current one. InstallDesktopAnswers supplies a ready set of replies, and a handler registered
 * after it takes the place of a single reply, so the order of the two matters. The tests then look
 * at the arguments a handler caught, at the bridge's log of calls, or at the value PlatformHelper
 * gives back. Some tests install no replies at all, to see what happens when nothing answers.
 */
#include "engine/platform/Application.h"
#include "engine/platform/phone/AndroidBridge.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "ui_kit/PlatformHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::AndroidBridge;
using engine::AndroidJavaObject;
using engine::JavaValue;
using engine::SystemLanguage;
using Tarnwick::Platform::PlatformHelper;

namespace {

using Args = std::vector<JavaValue>;

// A bridge of the test's own, with the desktop's answers unless told otherwise.
class AndroidCalls : public ::testing::Test {
protected:
    void SetUp() override { AndroidBridge::SetCurrent(&bridge_); }
    void TearDown() override {
        // The bridge is a member of the fixture and dies with it, so the global pointer to it has
        // to be cleared first.
        AndroidBridge::SetCurrent(nullptr);
        // The quit handlers capture a local of the test body by reference, so none may be run
        // after the test. The device language set by a test is put back to its default too.
        engine::Application::Reset();
        engine::DeviceInfo::Configure({});
    }
    AndroidBridge bridge_;
};

// A logged call reads class#method, for example android.app.Activity#moveTaskToBack, and has to
// match in full.
bool Made(const AndroidBridge& bridge, const std::string& call) {
    const auto calls = bridge.Calls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

}  // namespace

TEST_F(AndroidCalls, QuitOnTheDesktopRunsTheQuitPath) {
    bridge_.InstallDesktopAnswers();
    int quits = 0;
    engine::Application::SetQuitHandler([&] { ++quits; });
    PlatformHelper::ApplicationQuit();
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_TRUE(Made(bridge_, "android.app.Activity#moveTaskToBack"));
}

TEST_F(AndroidCalls, QuitAsksTheActivityToGoToTheBackground) {
    bridge_.InstallDesktopAnswers();
    Args seen;
    // Replaces the desktop's reply, and with it the step that leads to the quit handler: the same
    // ApplicationQuit gave 1 quit in the test above and gives 0 here.
    bridge_.RegisterInstance(AndroidBridge::kActivityClass, "moveTaskToBack", [&](const AndroidJavaObject&, const Args& a) {
        seen = a;
        return JavaValue(true);
    });
    int quits = 0;
    engine::Application::SetQuitHandler([&] { ++quits; });
    PlatformHelper::ApplicationQuit();
    // Asserted before seen[0] is read. The argument is Android's nonRoot flag; true lets the task
    // move back even if this activity is not its root.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<bool>(seen[0]), true);
    EXPECT_EQ(quits, 0);  // on a phone the process keeps running
}

TEST_F(AndroidCalls, QuitWithoutAnActivityFailsQuietly) {
    // No replies are installed, so there is no activity to ask. The call must return normally and
    // must not fall back to the quit handler.
    int quits = 0;
    engine::Application::SetQuitHandler([&] { ++quits; });
    PlatformHelper::ApplicationQuit();
    EXPECT_EQ(quits, 0);
}

TEST_F(AndroidCalls, SettingsPageIntent) {
    bridge_.InstallDesktopAnswers();
    engine::Application::Configure({.identifier = "com.example.game"});
    Args uriArgs, intentArgs;
    std::vector<std::string> categories;
    std::vector<int> flags;
    AndroidJavaObject started;
    // Keeps the arguments and returns a real Uri object, so that the class of what the intent
    // receives can be checked further down.
    bridge_.RegisterStatic("android.net.Uri", "fromParts", [&](const AndroidJavaObject&, const Args& a) {
        uriArgs = a;
        return JavaValue(bridge_.Construct("android.net.Uri", {}));
    });
    bridge_.RegisterConstructor("android.content.Intent", [&](const AndroidJavaObject&, const Args& a) {
        intentArgs = a;
        return JavaValue();
    });
    // On Android addCategory and setFlags return the intent itself; the handlers do the same, so a
    // caller may go on with the result.
    bridge_.RegisterInstance("android.content.Intent", "addCategory", [&](const AndroidJavaObject& s, const Args& a) {
        categories.push_back(std::get<std::string>(a.at(0)));
        return JavaValue(s);
    });
    bridge_.RegisterInstance("android.content.Intent", "setFlags", [&](const AndroidJavaObject& s, const Args& a) {
        flags.push_back(std::get<int>(a.at(0)));
        return JavaValue(s);
    });
    bridge_.RegisterInstance(AndroidBridge::kActivityClass, "startActivity", [&](const AndroidJavaObject&, const Args& a) {
        started = std::get<AndroidJavaObject>(a.at(0));
        return JavaValue();
    });

    PlatformHelper::OpenSetting();

    // The three parts are scheme, package name and fragment. The fragment is passed as a Java
    // null, which the bridge holds as monostate.
    ASSERT_EQ(uriArgs.size(), 3u);
    EXPECT_EQ(std::get<std::string>(uriArgs[0]), "package");
    EXPECT_EQ(std::get<std::string>(uriArgs[1]), "com.example.game");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(uriArgs[2]));
    ASSERT_EQ(intentArgs.size(), 2u);
    EXPECT_EQ(std::get<std::string>(intentArgs[0]), "android.settings.APPLICATION_DETAILS_SETTINGS");
    EXPECT_EQ(std::get<AndroidJavaObject>(intentArgs[1]).className(), "android.net.Uri");
    EXPECT_EQ(categories, std::vector<std::string>{"android.intent.category.DEFAULT"});
    EXPECT_EQ(flags, std::vector<int>{0x10000000});
    EXPECT_EQ(started.className(), "android.content.Intent");
}

// With no handler of its own, this test looks only at the log: the sequence has to get as far as
// startActivity on the desktop's replies alone.
TEST_F(AndroidCalls, TheDesktopAnswersTheSettingsPageWithoutFailures) {
    bridge_.InstallDesktopAnswers();
    PlatformHelper::OpenSetting();
    EXPECT_TRUE(Made(bridge_, "android.content.Intent#setFlags"));
    EXPECT_TRUE(Made(bridge_, "android.app.Activity#startActivity"));
}

TEST_F(AndroidCalls, LanguageFromTheDesktopLocale) {
    bridge_.InstallDesktopAnswers();
    // Each pair is the language set on the device and the one expected back. They differ only for
    // Traditional Chinese, where the script is lost on the way through the display name.
    const std::pair<SystemLanguage, SystemLanguage> cases[] = {
        {SystemLanguage::English, SystemLanguage::English},
        {SystemLanguage::French, SystemLanguage::French},
        // Java names both Chinese scripts "Chinese".
        {SystemLanguage::ChineseTraditional, SystemLanguage::Chinese},
    };
    for (const auto& [device, expected] : cases) {
        engine::DeviceInfo::Configure({.systemLanguage = device});
        EXPECT_EQ(PlatformHelper::GetLanguage(), expected) << engine::SystemLanguageName(device);
    }
}

TEST_F(AndroidCalls, LanguageFallsBackToTheSystemLanguage) {
    engine::DeviceInfo::Configure({.systemLanguage = SystemLanguage::French});
    EXPECT_EQ(PlatformHelper::GetLanguage(), SystemLanguage::French);  // no bridge answers
    bridge_.InstallDesktopAnswers();
    // A name that matches no known language must lead to the same fallback as no reply at all,
    // here French.
    bridge_.RegisterInstance("java.util.Locale", "getDisplayLanguage",
                             [](const AndroidJavaObject&, const Args&) { return JavaValue(std::string("Klingon")); });
    EXPECT_EQ(PlatformHelper::GetLanguage(), SystemLanguage::French);
}

TEST_F(AndroidCalls, Country) {
    bridge_.InstallDesktopAnswers();
    EXPECT_EQ(PlatformHelper::GetCountry(), "Unknow");  // the desktop has no country query
    // Once the query has a reply, its three-letter code is passed through unchanged.
    bridge_.RegisterInstance("java.util.Locale", "getISO3Country",
                             [](const AndroidJavaObject&, const Args&) { return JavaValue(std::string("FRA")); });
    EXPECT_EQ(PlatformHelper::GetCountry(), "FRA");
}
