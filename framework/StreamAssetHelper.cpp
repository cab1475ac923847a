/*
 * Answers whether a pack file ships with the program by matching its name against two lists. Init
 * fills both from built-in text resources when the singleton is made, before Get returns it, and
 * the queries then only read them, comparing names through FileHelper::IsSameFile. A missing list
 * is logged and left empty, so its packs count as not shipped, apart from the manifest pack.
 */
#include "framework/StreamAssetHelper.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Platform.h"
#include "framework/FileHelper.h"

#include <algorithm>
#include <sstream>

namespace Tarnwick::Helpers {

namespace {

// Also removes the carriage return that getline leaves at the end of a line with Windows line
// ends.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    // A non-blank character was found above, so find_last_not_of cannot fail here.
    return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// The non-empty trimmed lines of a built-in text; a missing list is a fault
// of the build, so it is logged as an error.
std::vector<std::string> ReadList(const std::string& resource) {
    auto asset = engine::Platform::Current().resources().Load<engine::TextAsset>(resource);
    if (!asset) {
        engine::Log::Error("the built-in list " + resource + " is missing");
        return {};
    }
    std::vector<std::string> lines;
    std::istringstream in(asset->text());
    for (std::string line; std::getline(in, line);)
        if (auto trimmed = Trim(line); !trimmed.empty()) lines.push_back(std::move(trimmed));
    return lines;
}

bool AnySameFile(const std::vector<std::string>& list, const std::string& fileName) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& entry) { return FileHelper::IsSameFile(entry, fileName); });
}

}  // namespace

void StreamAssetHelper::Init() {
    builds_files_both = ReadList("builds_files_both");
    builds_local = ReadList("builds_local");
}

bool StreamAssetHelper::IsAtLocal(const std::string& fileName) const { return AnySameFile(builds_local, fileName); }

bool StreamAssetHelper::IsAtBoth(const std::string& fileName) const {
    const std::string manifest = std::string(engine::BuildInfo::kPackRoot) + ".assetbundle";
    // The manifest is compared before the list, so it is recognised even when the list could not
    // be loaded.
    return FileHelper::IsSameFile(fileName, manifest) || AnySameFile(builds_files_both, fileName);
}

bool StreamAssetHelper::IsAtStreamAsset(const std::string& fileName) const {
    return IsAtBoth(fileName) || IsAtLocal(fileName);
}

}  // namespace Tarnwick::Helpers
