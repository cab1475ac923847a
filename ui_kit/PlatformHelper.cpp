/*
 * Answers questions about the build and the device, and hands links and system screens to the
 * phone. Store and mail links come from the link table: LinkOf reads a key through ReadConfig and
 * FindConfig, and an empty result stops the action before the opener is reached. Settings,
 * quitting, language and country go through Java calls instead, whose results may be absent, so
 * each of these has its own fallback or log line for a failed call.
 */
#include "ui_kit/PlatformHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Uri.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/AndroidBridge.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/phone/UrlOpener.h"
#include "framework/LoaderHelper.h"
#include "framework/StringExtension.h"
#include "ui_kit/CsvLines.h"

namespace Tarnwick::Platform {
namespace {

using Extensions::StringExtension;

// The link of `key`, or "" (with a log line) when the table has none: an
// empty address is never handed to the opener.
std::string LinkOf(std::string_view key) {
    auto link = PlatformHelper::ReadConfig(key);
    if (!link || link->empty()) {
        engine::Log::Info("PlatformHelper: no " + std::string(key) + " in " + PlatformHelper::kConfigFile +
                          "; nothing opened");
        return {};
    }
    return *link;
}

// Asked from Java on each use and not kept, so a later call sees the locale in force at that time.
engine::AndroidJavaObject DefaultLocale() {
    return engine::AndroidJavaClass("java.util.Locale").CallStatic("getDefault").As<engine::AndroidJavaObject>()
        .value_or(engine::AndroidJavaObject());
}

}  // namespace

std::string PlatformHelper::GetPlatformString() { return engine::BuildInfo::kStoreName; }
std::string PlatformHelper::GetPlatformName() { return engine::BuildInfo::kPlatformName; }
std::string PlatformHelper::GetBundleRootPath() { return engine::BuildInfo::kPackRoot; }

std::optional<std::string> PlatformHelper::ReadConfig(std::string_view key) {
    auto table = Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kConfigFile);
    if (!table) return std::nullopt;
    return FindConfig(table->text(), key);
}

std::optional<std::string> PlatformHelper::FindConfig(std::string_view table, std::string_view key) {
    std::optional<std::string> value;
    ForEachLine(table, [&](std::string_view line) {
        // Indexes count from 0, so index 1 is the key and 2 the value: "7, store_url, abc" answers
        // "store_url" with "abc". An empty value still counts as found and ends the search; LinkOf
        // is what treats it like a missing one.
        if (!line.empty() && StringExtension::ReadSplitString(line, 1) == key) value = StringExtension::ReadSplitString(line, 2);
        return !value;
    });
    return value;
}

void PlatformHelper::OpenStorePage() {
    const std::string url = LinkOf("store_url");
    if (!url.empty()) engine::Platform::Current().urlOpener().OpenURL(url);
}

void PlatformHelper::RateApp() { OpenStorePage(); }
void PlatformHelper::JoinMarket() { OpenStorePage(); }

void PlatformHelper::SendEmail(const std::string& subject, const std::string& body) {
    const std::string address = LinkOf("support_email");
    if (address.empty()) return;
    // Subject and body are escaped because a raw "&" would start a new mail field: "A&B" has to
    // travel as "A%26B". The address goes in as the table gives it.
    engine::Platform::Current().urlOpener().OpenURL(engine::Format("mailto:{0}?subject={1}&body={2}", address,
                                                                   engine::Uri::EscapeDataString(subject),
                                                                   engine::Uri::EscapeDataString(body)));
}

void PlatformHelper::ApplicationQuit() {
    // The argument true lets the call work even when this activity is not the root of its task.
    auto done = engine::AndroidBridge::CurrentActivity().Call("moveTaskToBack", true);
    if (!done.ok) engine::Log::Warning("PlatformHelper: the activity did not go to the background: " + done.error);
}

void PlatformHelper::OpenSetting() {
    const auto activity = engine::AndroidBridge::CurrentActivity();
    auto name = activity.Call("getPackageName").As<std::string>();
    auto uri = engine::AndroidJavaClass("android.net.Uri")
                   .CallStatic("fromParts", std::string("package"), name.value_or(""), engine::JavaValue())
                   .As<engine::AndroidJavaObject>();
    if (!name || !uri) {
        engine::Log::Warning("PlatformHelper: no address for the application's settings page");
        return;
    }
    engine::AndroidJavaObject intent("android.content.Intent",
                                     std::string("android.settings.APPLICATION_DETAILS_SETTINGS"), *uri);
    intent.Call("addCategory", std::string("android.intent.category.DEFAULT"));
    intent.Call("setFlags", 0x10000000);  // start in a new task
    activity.Call("startActivity", intent);
}

engine::SystemLanguage PlatformHelper::GetLanguage() {
    auto us = engine::AndroidJavaClass("java.util.Locale").GetStatic("US").As<engine::AndroidJavaObject>();
    // Asking for the name in US English gives ParseSystemLanguage one fixed spelling: a phone set
    // to German answers "German", not "Deutsch".
    auto name = DefaultLocale().Call("getDisplayLanguage", us.value_or(engine::AndroidJavaObject())).As<std::string>();
    auto language = name ? engine::ParseSystemLanguage(*name) : std::nullopt;
    return language.value_or(engine::DeviceInfo::systemLanguage());
}

std::string PlatformHelper::GetCountry() {
    // Java gives an empty string for a locale without a country, and that is returned as it is;
    // the fallback covers a failed call alone.
    return DefaultLocale().Call("getISO3Country").As<std::string>().value_or("Unknow");
}

}  // namespace Tarnwick::Platform
