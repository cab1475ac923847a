#pragma once
// Templates built from the content folder as the game's packs would answer.
#include "ContentFiles.h"
#include "engine/render/Sprite.h"
#include "engine/scene/template/AssetResolver.h"
#include "engine/scene/template/TemplateLoader.h"

#include <set>
#include <string>

namespace content_test {

// The content folder as the game's packs would answer: templates and
// pictures (at their size) by the pack index rule; fonts only noted.
class ContentResolver final : public engine::AssetResolver {
 public:
  engine::SpritePtr FindSprite(const std::string& name) override {
    const auto e = Lookup(name);
    const auto size = e ? PngSize(e->file) : std::nullopt;
    return size ? engine::Sprite::OfSize(name, static_cast<float>(size->w), static_cast<float>(size->h)) : nullptr;
  }
  engine::TemplatePtr FindTemplate(const std::string& name) override {
    const auto e = Lookup(name);
    return e ? engine::Template::Parse(ReadFile(e->file), e->path) : nullptr;
  }
  std::string FontName(const std::string& name) override {
    if (!Lookup(name)) missingFonts.insert(name);
    return name;
  }
  std::set<std::string> missingFonts;
};

}  // namespace content_test
