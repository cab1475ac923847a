/*
 * Looks up assets by name. TemplateFields calls the sprite, texture, material and clip lookups
 * while decoding and reports a null result as not found, so a resolver must override FindSprite
 * and only those others it can supply. MemoryAssetResolver answers from one map per kind, filled
 * through its Add methods.
 */
#pragma once
#include "engine/assets/AudioClip.h"
#include "engine/assets/Material.h"
#include "engine/assets/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// Turns the asset names in templates into assets, nested templates included.
// The asset layer plugs its lookup in here; tests use MemoryAssetResolver.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    virtual SpritePtr FindSprite(const std::string& name) = 0;
    virtual TexturePtr FindTexture(const std::string& name) { return nullptr; }
    virtual std::shared_ptr<Material> FindMaterial(const std::string& name) { return nullptr; }
    virtual AudioClipPtr FindAudioClip(const std::string& name) { return nullptr; }
    virtual TemplatePtr FindTemplate(const std::string& name) { return nullptr; }
    // A template's font reference as a FontLibrary name (the same by default).
    virtual std::string FontName(const std::string& name) { return name; }
};

class MemoryAssetResolver final : public AssetResolver {
public:
    // The key is the sprite's name at this moment: a later rename does not move the entry, and a
    // second sprite of the same name replaces the first.
    void AddSprite(SpritePtr s) {
        if (s) sprites_[s->name] = std::move(s);
    }
    // The caller picks the key. TemplateFields writes a texture's own name, so reading it back
    // needs the two to match.
    void AddTexture(const std::string& name, TexturePtr t) { textures_[name] = std::move(t); }
    void AddMaterial(std::shared_ptr<Material> m) {
        if (m) materials_[m->name()] = std::move(m);
    }
    void AddAudioClip(AudioClipPtr c) {
        if (c) clips_[c->name()] = std::move(c);
    }
    void AddTemplate(const std::string& name, TemplatePtr t) { templates_[name] = std::move(t); }

    SpritePtr FindSprite(const std::string& name) override { return Get(sprites_, name); }
    TexturePtr FindTexture(const std::string& name) override { return Get(textures_, name); }
    std::shared_ptr<Material> FindMaterial(const std::string& name) override { return Get(materials_, name); }
    AudioClipPtr FindAudioClip(const std::string& name) override { return Get(clips_, name); }
    TemplatePtr FindTemplate(const std::string& name) override { return Get(templates_, name); }

private:
    template <typename M>
    static typename M::mapped_type Get(const M& map, const std::string& name) {
        // Unlike operator[], find adds no entry for an unknown name. A null texture or template
        // that was added looks the same as a missing one.
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }

    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, std::shared_ptr<Material>> materials_;
    std::map<std::string, AudioClipPtr> clips_;
    std::map<std::string, TemplatePtr> templates_;
};

}  // namespace engine
