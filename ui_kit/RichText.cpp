/*
 * Turns markup into a row of child objects copied from templates. Setting the text clears the
 * content, has RichTextScanner cut the markup into pieces, and lets Build copy one template per
 * piece, in the order of the text. Item picks the template by name; a piece for which it finds
 * none is left out, and the rest are still built.
 */
#include "ui_kit/RichText.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "framework/LoaderHelper.h"
#include "framework/TransformExtension.h"

namespace Tarnwick::UI::UIs {

using Kind = RichTextPiece::Kind;

void RichText::Awake() {
    // Handles that were set before Awake are kept; the search by name fills in the missing ones.
    if (!item_transform) item_transform = transform()->Find("Items");
    if (!content_transform) content_transform = transform()->Find("Content");
}

void RichText::text(std::string_view markup) {
    engine::Transform* content = content_transform.get();
    if (!content) {
        engine::Log::Warning("RichText '" + name() + "' has no \"Content\"");
        return;
    }
    Extensions::TransformExtension::DestroyChild(content);
    for (const RichTextPiece& piece : RichTextScanner::Scan(markup)) Build(piece);
}

void RichText::Build(const RichTextPiece& piece) {
    // Indexed by the number of the kind, so the names must stay in the order of Kind's values.
    // Words use the piece's own name instead.
    static const std::string kNames[] = {"label", "blank", "span", "img"};
    const std::string& name = piece.kind == Kind::Word ? piece.name : kNames[static_cast<int>(piece.kind)];
    engine::Transform* item = Item(name);
    if (!item) return;
    engine::GameObject* child = engine::Instantiate(item->gameObject(), content_transform.get());
    if (!child) return;
    // The copy is switched on here, so a template may itself be kept inactive.
    child->SetActive(true);
    if (piece.kind == Kind::Word) {
        if (auto* label = child->GetComponentInChildren<engine::Text>(true)) label->SetText(piece.text);
    } else if (piece.kind == Kind::Image) {
        // A sprite that cannot be found leaves the image without one.
        if (auto* image = child->GetComponent<engine::Image>())
            image->SetSprite(Helpers::LoaderHelper::GetAsset<engine::Sprite>(piece.name));
    }
}

engine::Transform* RichText::Item(const std::string& name) const {
    engine::Transform* items = item_transform.get();
    if (!items) return nullptr;
    if (engine::Transform* item = items->FindChild(name)) return item;
    // The fallback is not limited to styles: an image piece without an "img" template also gets a
    // copy of "label", and its sprite is set only if that copy has an Image.
    if (engine::Transform* label = items->FindChild(RichTextScanner::kLabel);
        label && name != RichTextScanner::kLabel)
        return label;
    engine::Log::Warning("RichText '" + this->name() + "': \"Items\" has no \"" + name + "\"");
    return nullptr;
}

}  // namespace Tarnwick::UI::UIs
