#pragma once
#include "engine/assets/Asset.h"

namespace engine {

struct Texture;
struct Sprite;
class TextAsset;
class Font;
class Template;
class Material;

// Which AssetType a C++ type is loaded as. A type from a layer above assets/
// (AudioClip) is mapped in its own header.
template <typename T>
struct AssetTypeOf;

template <> struct AssetTypeOf<TextAsset> { static constexpr AssetType kType = AssetType::TextAsset; };
template <> struct AssetTypeOf<Texture> { static constexpr AssetType kType = AssetType::Texture; };
template <> struct AssetTypeOf<Sprite> { static constexpr AssetType kType = AssetType::Sprite; };
template <> struct AssetTypeOf<Font> { static constexpr AssetType kType = AssetType::Font; };
template <> struct AssetTypeOf<Template> { static constexpr AssetType kType = AssetType::Template; };
template <> struct AssetTypeOf<Material> { static constexpr AssetType kType = AssetType::Material; };

}  // namespace engine
