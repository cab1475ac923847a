#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/MaterialPtr.h"

#include <map>
#include <string>

namespace engine {

// Turns the asset names in templates into assets. The asset layer plugs its
// lookup in here; tests use MemoryAssetResolver.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;
    virtual SpritePtr FindSprite(const std::string& name) = 0;
    virtual TexturePtr FindTexture(const std::string& name) { return nullptr; }
    virtual MaterialPtr FindMaterial(const std::string& name) { return nullptr; }
    // A template's font reference as a FontLibrary name (the same by default).
    virtual std::string FontName(const std::string& name) { return name; }
};

class MemoryAssetResolver final : public AssetResolver {
public:
    void AddSprite(SpritePtr s) {
        if (s) sprites_[s->name] = std::move(s);
    }
    void AddTexture(const std::string& name, TexturePtr t) { textures_[name] = std::move(t); }
    void AddMaterial(MaterialPtr m) {
        if (m) materials_[m->name()] = std::move(m);
    }

    SpritePtr FindSprite(const std::string& name) override { return Get(sprites_, name); }
    TexturePtr FindTexture(const std::string& name) override { return Get(textures_, name); }
    MaterialPtr FindMaterial(const std::string& name) override { return Get(materials_, name); }

private:
    template <typename M>
    static typename M::mapped_type Get(const M& map, const std::string& name) {
        auto it = map.find(name);
        return it == map.end() ? nullptr : it->second;
    }

    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, TexturePtr> textures_;
    std::map<std::string, MaterialPtr> materials_;
};

}  // namespace engine
