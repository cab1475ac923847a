#include "ui_kit/UiKitComponents.h"

#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/DefaultScrollRect.h"
#include "ui_kit/Debuger/UIForceRenderRate.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/SceneSound.h"
#include "ui_kit/ScrollGallerySection.h"
#include "ui_kit/TarnwickEventTrigger.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UIComplex.h"
#include "ui_kit/UICurved.h"
#include "ui_kit/UIDragHandler.h"
#include "ui_kit/UIEmpty.h"
#include "ui_kit/UIFlippable.h"
#include "ui_kit/UIForceRenderRate.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"
#include "ui_kit/UIPageItem.h"
#include "ui_kit/UIPageView.h"
#include "ui_kit/UIRaycasts.h"
#include "ui_kit/UIRestrictedInput.h"
#include "ui_kit/UITabView.h"
#include "ui_kit/UIZoomableRect.h"

namespace Tarnwick::UI::UIs {
namespace {

using engine::TemplateFields;

// A reference property kept as a handle.
template <typename T>
void HandleRef(TemplateFields& f, std::string_view key, engine::Handle<T>& handle) {
    f.Ref<T>(key, handle.get(), [&handle](T* target) { handle = target; });
}

void ForceRenderRateFields(UIForceRenderRate& c, TemplateFields& f) {
    engine::TextTemplateFields(c, f);
    f.Field("Rate", c.Rate);
}

// Graphics, mesh effects, page, zoom, tab and stepper widgets.
void RegisterWidgets(engine::ComponentRegistry& registry) {
    registry.Register<UIEmpty>("UIEmpty", [](UIEmpty& c, TemplateFields& f) { engine::GraphicTemplateFields(c, f); });
    registry.Register<UIRaycasts>("UIRaycasts",
                                  [](UIRaycasts& c, TemplateFields& f) { engine::GraphicTemplateFields(c, f); });
    registry.Register<UICurved>("UICurved",
                                [](UICurved& c, TemplateFields& f) { f.Field("curveForText", c.curveForText); });
    registry.Register<UIFlippable>("UIFlippable", [](UIFlippable& c, TemplateFields& f) {
        f.Property<bool>("horizontal", [&c] { return c.horizontal(); }, [&c](bool v) { c.SetHorizontal(v); });
        f.Property<bool>("vertical", [&c] { return c.vertical(); }, [&c](bool v) { c.SetVertical(v); });
    });
    registry.Register<UIForceRenderRate>("UIForceRenderRate", ForceRenderRateFields);
    registry.Register<Hollisk::Debuger::UIForceRenderRate>(
        "Hollisk.Debuger.UIForceRenderRate",
        [](Hollisk::Debuger::UIForceRenderRate& c, TemplateFields& f) { ForceRenderRateFields(c, f); });
    registry.Register<UIDragHandler>("UIDragHandler");
    registry.Register<UIComplex>("UIComplex", [](UIComplex& c, TemplateFields& f) {
        HandleRef(f, "DefaultObject", c.DefaultObject);
        HandleRef(f, "LightObject", c.LightObject);
        f.Field("IsDefault", c.IsDefault);
    });
    registry.Register<UIPageItem>("UIPageItem");
    registry.Register<UIPageView>("UIPageView",
                                  [](UIPageView& c, TemplateFields& f) { engine::ScrollRectTemplateFields(c, f); });
    registry.Register<DefaultScrollRect>(
        "DefaultScrollRect", [](DefaultScrollRect& c, TemplateFields& f) { engine::ScrollRectTemplateFields(c, f); });
    registry.Register<UIZoomableRect>("UIZoomableRect", [](UIZoomableRect& c, TemplateFields& f) {
        HandleRef(f, "Target", c.Target);
        f.Field("MinSize", c.MinSize);
        f.Field("MaxSize", c.MaxSize);
        f.Field("MaxZoomTime", c.MaxZoomTime);
        f.Field("ScaleEase", c.ScaleEase);
        f.Field("MoveEase", c.MoveEase);
    });
    registry.Register<UITabView>("UITabView", [](UITabView& c, TemplateFields& f) {
        if (f.writing()) {
            c.tabs.clear();
            c.pages.clear();
            for (const UITabItem& item : c.items) {
                c.tabs.push_back(item.Complex);
                c.pages.push_back(item.Object);
            }
        }
        f.Field("tabs", c.tabs);
        f.Field("pages", c.pages);
    });
    registry.Register<UIRestrictedInput>("UIRestrictedInput", [](UIRestrictedInput& c, TemplateFields& f) {
        HandleRef(f, "UpButton", c.UpButton);
        HandleRef(f, "DownButton", c.DownButton);
        HandleRef(f, "NumberLabel", c.NumberLabel);
    });
    registry.Register<ScrollGallerySection>("ScrollGallerySection");
}

}  // namespace

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
    UILabel::Register();
    UIGrayLabel::Register();
    registry.Register<Helpers::SafeAreaUI>("SafeAreaUI");
    registry.Register<::SceneSound>("SceneSound");
    registry.Register<ScreenOrientations::TarnwickEventTrigger>("TarnwickEventTrigger");
    RegisterWidgets(registry);
}

}  // namespace Tarnwick::UI::UIs
