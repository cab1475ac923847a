#pragma once

// Facts fixed when the program is built. The platform and store names stay
// the mobile ones: they name our own content files and the pack root.
namespace engine::BuildInfo {

inline constexpr const char* kProductName = "Spider Solitaire";
inline constexpr const char* kIdentifier = "com.vospel.spider";
inline constexpr const char* kVersion = "1.0.0";  // keep equal to project(VERSION) in CMakeLists.txt
inline constexpr const char* kEngineVersion = "1.0.0";
inline constexpr const char* kPlatformName = "Android";
inline constexpr const char* kStoreName = "GooglePlay";
// The folder of shipped packs, below the shipped-files folder and the data folder.
inline constexpr const char* kPackRoot = "Vospel-GooglePlay";

}  // namespace engine::BuildInfo
