/*
 * Decides from a file extension what an entry holds and which asset types may be made from it.
 * Loading checks the requested type against that kind before any bytes are read, so a mismatch
 * costs no decode.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/PackIndex.h"

namespace engine {

// The name must be taken before the path is moved away. This holds because name_ is declared
// before path_, and members are initialised in declaration order.
Asset::Asset(std::string path) : name_(PackIndex::WithoutExtension(PackIndex::FileName(path))), path_(std::move(path)) {}

AssetKind KindOfPath(std::string_view path) {
    std::string name = PackIndex::Lower(PackIndex::FileName(path));
    auto dot = name.find_last_of('.');
    // No extension counts as text, and so does a name whose only dot comes first, such as
    // ".config".
    if (dot == std::string::npos || dot == 0) return AssetKind::Text;
    const std::string ext = name.substr(dot + 1);
    // "asset": configuration records written as JSON.
    for (const char* e : {"txt", "csv", "json", "bytes", "xml", "html", "htm", "yaml", "yml", "fnt", "md", "asset"}) {
        if (ext == e) return AssetKind::Text;
    }
    if (ext == "png" || ext == "jpg" || ext == "jpeg") return AssetKind::Image;
    if (ext == "wav" || ext == "ogg" || ext == "mp3") return AssetKind::Audio;
    if (ext == "ttf" || ext == "otf" || ext == "ttc") return AssetKind::Font;
    if (ext == "prefab") return AssetKind::Template;
    if (ext == "mat") return AssetKind::Material;
    // No asset type accepts this kind, so such an entry can be read as bytes but not loaded as an
    // asset.
    return AssetKind::Other;
}

bool TypeAcceptsKind(AssetType type, AssetKind kind) {
    switch (type) {
        case AssetType::TextAsset: return kind == AssetKind::Text;
        case AssetType::Texture:
        // One picture can serve as both a texture and a sprite.
        case AssetType::Sprite: return kind == AssetKind::Image;
        case AssetType::AudioClip: return kind == AssetKind::Audio;
        case AssetType::Font: return kind == AssetKind::Font;
        case AssetType::Template: return kind == AssetKind::Template;
        case AssetType::Material: return kind == AssetKind::Material;
    }
    return false;
}

const char* TypeName(AssetType type) {
    switch (type) {
        case AssetType::TextAsset: return "TextAsset";
        case AssetType::Texture: return "Texture";
        case AssetType::Sprite: return "Sprite";
        case AssetType::AudioClip: return "AudioClip";
        case AssetType::Font: return "Font";
        case AssetType::Template: return "Template";
        case AssetType::Material: return "Material";
    }
    return "?";
}

}  // namespace engine
