/*
 * Binds component types to the names templates use for them, each with a function that maps
 * template keys to its fields. Two helpers carry the repeated parts: one for the path and key of
 * the localised components, one for references to other components. The strings belong to the
 * template format: a C++ field can be renamed freely, but a changed string no longer matches the
 * templates that use it.
 */
#include "ui_kit/LocalizationComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateFields.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "ui_kit/LocalizationImage.h"
#include "ui_kit/LocalizationLabel.h"
#include "ui_kit/LocalizationRoundLabel.h"
#include "ui_kit/UIFontLabel.h"
#include "ui_kit/UIFontLabelBold.h"
#include "ui_kit/UIImage.h"

namespace Tarnwick::Localization {
namespace {

using engine::TemplateFields;
using UI::UIs::UIFontLabel;
using UI::UIs::UIFontLabelBold;
using UI::UIs::UIImage;

// A component reference kept as a handle.
template <typename T>
void HandleRef(TemplateFields& f, std::string_view key, engine::Handle<T>& handle) {
    // Hands over the present target and a setter. The setter holds the handle by reference and
    // writes straight into the component, so it must not be called once the component is gone.
    f.Ref<T>(key, handle.get(), [&handle](T* target) { handle = target; });
}

// Takes the shared base class, so one function serves the label, the image and the arc label.
void KeyFields(UILocalization& c, TemplateFields& f) {
    f.Field("path", c.path);
    f.Field("key", c.key);
}

}  // namespace

void RegisterLocalizationComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<LocalizationLabel>("LocalizationLabel", [](LocalizationLabel& c, TemplateFields& f) {
        KeyFields(c, f);
        HandleRef(f, "default_label", c.default_label);
    });
    registry.Register<LocalizationImage>("LocalizationImage", [](LocalizationImage& c, TemplateFields& f) {
        KeyFields(c, f);
        HandleRef(f, "UIImage", c.UIImage);
    });
    // The key "default_label" is the same as for LocalizationLabel, but T is deduced from the
    // handle, so here the reference is to a UIRoundLabel and not to a Text.
    registry.Register<LocalizationRoundLabel>("LocalizationRoundLabel",
                                              [](LocalizationRoundLabel& c, TemplateFields& f) {
                                                  KeyFields(c, f);
                                                  HandleRef(f, "default_label", c.default_label);
                                              });
    registry.Register<UIFontLabel>("UIFontLabel",
                                   [](UIFontLabel& c, TemplateFields& f) { HandleRef(f, "text", c.text); });
    registry.Register<UIFontLabelBold>("UIFontLabelBold",
                                       [](UIFontLabelBold& c, TemplateFields& f) { HandleRef(f, "text", c.text); });
    registry.Register<UIImage>("UIImage", [](UIImage& c, TemplateFields& f) {
        HandleRef(f, "_Image", c._Image);
        f.Field("ImagePath", c.ImagePath);
    });
}

}  // namespace Tarnwick::Localization
