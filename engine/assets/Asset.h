#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class AssetType { TextAsset, Texture, Sprite, AudioClip, Font, Template, Material };

// What an entry holds, judged by its extension; decides which asset types may
// be made from it.
enum class AssetKind { Text, Image, Audio, Font, Template, Material, Other };

AssetKind KindOfPath(std::string_view path);
bool TypeAcceptsKind(AssetType type, AssetKind kind);
const char* TypeName(AssetType type);

// Base of every decoded asset. `name` is the file name without extension, as
// the scene and UI code know assets; `path` is the entry it came from.
class Asset {
public:
    virtual ~Asset() = default;
    virtual AssetType Type() const = 0;

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }

protected:
    Asset(std::string path);

private:
    std::string name_;
    std::string path_;
};

}  // namespace engine
