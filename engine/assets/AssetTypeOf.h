/*
 * Ties C++ asset types to their AssetType values at compile time, so a template can get the value
 * from the type alone; a type without a specialization does not compile there, because the general
 * template has no body.
 */
#pragma once
#include "engine/assets/Asset.h"

namespace engine {

// Declarations are enough, since the traits do not need the size or members of a type.
struct Texture;
struct Sprite;
class TextAsset;
class AudioClip;
class Font;
class Template;
class Material;

// Which AssetType a C++ type is loaded as.
template <typename T>
struct AssetTypeOf;

template <> struct AssetTypeOf<TextAsset> { static constexpr AssetType kType = AssetType::TextAsset; };
template <> struct AssetTypeOf<Texture> { static constexpr AssetType kType = AssetType::Texture; };
template <> struct AssetTypeOf<Sprite> { static constexpr AssetType kType = AssetType::Sprite; };
template <> struct AssetTypeOf<AudioClip> { static constexpr AssetType kType = AssetType::AudioClip; };
template <> struct AssetTypeOf<Font> { static constexpr AssetType kType = AssetType::Font; };
template <> struct AssetTypeOf<Template> { static constexpr AssetType kType = AssetType::Template; };
template <> struct AssetTypeOf<Material> { static constexpr AssetType kType = AssetType::Material; };

}  // namespace engine
