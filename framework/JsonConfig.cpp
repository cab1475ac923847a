/*
 * Reads and writes text files by name inside the application's persistent data folder.
 * PersistentPath resolves the name for both directions; when it gives no path, a read returns
 * empty text and a write returns an error.
 */
#include "framework/JsonConfig.h"

#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "framework/FileHelper.h"

namespace Tarnwick::Configs::detail {
namespace {

std::optional<std::string> PersistentPath(std::string_view fileName) {
    const std::string& folder = engine::Application::persistentDataPath();
    if (folder.empty()) return std::nullopt;
    return engine::Files::JoinInside(folder, fileName);
}

}  // namespace

std::string ReadPersistentText(std::string_view fileName) {
    std::optional<std::string> path = PersistentPath(fileName);
    if (!path) return "";
    auto text = Helpers::FileHelper::ReadText(*path);
    // A failed read gives the same empty text as a missing file, so callers cannot tell the two
    // apart.
    return text ? std::move(*text) : std::string();
}

engine::Result<> WritePersistentText(std::string_view fileName, std::string_view text) {
    std::optional<std::string> path = PersistentPath(fileName);
    if (!path)
        return engine::Error{engine::ErrorCode::Invalid,
                             "'" + std::string(fileName) + "' is not a file name inside the data folder"};
    return Helpers::FileHelper::SaveText(*path, text);
}

}  // namespace Tarnwick::Configs::detail
