/*
 * Fills the gallery section once at Start: the page view, the two steppers, then the player's
 * picture. Each widget is looked up by its path below this transform, and one that isn't found is
 * skipped while the rest still get set up. Captions all go through SetText, which follows the same
 * rule.
 */
#include "ui_kit/ScrollGallerySection.h"

#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "framework/SpriteExtension.h"
#include "framework/TransformExtension.h"
#include "ui_kit/UIPageView.h"
#include "ui_kit/UIRestrictedInput.h"

namespace Tarnwick::UI::UIs {

using Extensions::TransformExtension;

void ScrollGallerySection::Start() {
    UIPageView* pages = nullptr;
    if (TransformExtension::FindType(transform(), "pages", pages)) {
        // Added before Init, so a page change raised by Init already reaches the caption.
        pages->PageChanged.Add(this, [this, pages](int index) { ShowPage(index, pages->GetChildCount()); });
        pages->Init(1);
    }
    UIRestrictedInput* stepper = nullptr;
    if (TransformExtension::FindType(transform(), "steppers/count/stepper", stepper)) stepper->SetNumbers(1, 9, 3, {});
    if (TransformExtension::FindType(transform(), "steppers/suits/stepper", stepper))
        stepper->SetStrings({"One suit", "Two suits", "Four suits"}, 1, {});
    ShowPicture();
}

void ScrollGallerySection::ShowPage(int index, int count) {
    // The index counts from zero, so index 1 of 3 pages reads "Page 2 of 3".
    SetText("pages_caption", "Page " + std::to_string(index + 1) + " of " + std::to_string(count));
}

void ScrollGallerySection::ShowPicture() {
    engine::Image* image = nullptr;
    if (!TransformExtension::FindType(transform(), "picture/frame/image", image)) return;
    const auto path = engine::Files::JoinInside(engine::Application::persistentDataPath(), PictureName);
    // The picture is the player's own file: looked for, never required.
    engine::SpritePtr sprite =
        path && engine::Files::Exists(*path) ? Extensions::SpriteExtension::GetSpriteByPath(*path) : nullptr;
    // Without a sprite the image's object is hidden, and only the caption tells the player why.
    image->gameObject()->SetActive(sprite != nullptr);
    if (!sprite) {
        SetText("picture/caption", "No picture of yours yet");
        return;
    }
    // The sprite is moved away here, so the null checks have to come before this line.
    image->SetSprite(std::move(sprite));
    image->SetPreserveAspect(true);
    SetText("picture/caption", "From your data folder");
}

void ScrollGallerySection::SetText(const std::string& path, const std::string& text) const {
    engine::Text* label = nullptr;
    if (TransformExtension::FindType(transform(), path, label)) label->SetText(text);
}

}  // namespace Tarnwick::UI::UIs
