/*
 * Fills a component registry so that templates can name the kit's types. RegisterUiKitComponents
 * is the way in: it registers a few types itself and hands the registry to the group functions
 * above it, which pair a string key with a type and, where the type has template properties, with
 * a function that ties property keys to the component's members. One such function serves both
 * reading and writing a template, and f.writing() tells which is under way. The keys are what
 * templates spell out, so renaming one cuts off templates that use the old spelling.
 */
#include "ui_kit/UiKitComponents.h"

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/Breathe.h"
#include "ui_kit/Breathe2.h"
#include "ui_kit/ButtonSound.h"
#include "ui_kit/CamRendImage.h"
#include "ui_kit/Debuger/UIForceRenderRate.h"
#include "ui_kit/DefaultScrollRect.h"
#include "ui_kit/FadeEffect.h"
#include "ui_kit/FloatEffect.h"
#include "ui_kit/GradientBackground.h"
#include "ui_kit/ImageButton.h"
#include "ui_kit/LabelsGallerySection.h"
#include "ui_kit/LightButton.h"
#include "ui_kit/LocalMoveInScene.h"
#include "ui_kit/LongNumberUI.h"
#include "ui_kit/LoopMoveEffect.h"
#include "ui_kit/Marquee.h"
#include "ui_kit/MaterialButton.h"
#include "ui_kit/RichText.h"
#include "ui_kit/RenderGallerySection.h"
#include "ui_kit/Rotate.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/SceneSound.h"
#include "ui_kit/ScrollGallerySection.h"
#include "ui_kit/SpriteRendererShader.h"
#include "ui_kit/TarnwickEventTrigger.h"
#include "ui_kit/UIButton.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UIComplex.h"
#include "ui_kit/UICurved.h"
#include "ui_kit/UIDragHandler.h"
#include "ui_kit/UICanvas3D.h"
#include "ui_kit/UIEmpty.h"
#include "ui_kit/UIFlippable.h"
#include "ui_kit/UIForceRenderRate.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"
#include "ui_kit/UILongButton.h"
#include "ui_kit/UIPageItem.h"
#include "ui_kit/UIPageView.h"
#include "ui_kit/UIParticleSystemShader.h"
#include "ui_kit/UIPointerHandler.h"
#include "ui_kit/UIRateStar.h"
#include "ui_kit/UIRateStarItem.h"
#include "ui_kit/UIRaycasts.h"
#include "ui_kit/UIRenderImage.h"
#include "ui_kit/UIRemainLabel.h"
#include "ui_kit/UIRepeatButton.h"
#include "ui_kit/UIRestrictedInput.h"
#include "ui_kit/UIRoundLabel.h"
#include "ui_kit/UISelectable.h"
#include "ui_kit/UITabView.h"
#include "ui_kit/UIToggle.h"
#include "ui_kit/UIZoomableRect.h"
#include "ui_kit/XLongNumberUI.h"

namespace Tarnwick::UI::UIs {

namespace {

using engine::TemplateFields;

// A reference property kept as a handle.
template <typename T>
void HandleRef(TemplateFields& f, std::string_view key, engine::Handle<T>& handle) {
    // The current object goes in through handle.get(), and a new one comes back through the
    // lambda, which assigns it to the same handle. The lambda captures the handle by reference, so
    // the component that owns it must still be alive whenever the setter runs.
    f.Ref<T>(key, handle.get(), [&handle](T* target) { handle = target; });
}

// Takes the kit's own class by reference and also serves the Hollisk::Debuger class of the same
// name, which binds to that parameter. A property added here therefore appears on both types.
void ForceRenderRateFields(UIForceRenderRate& c, TemplateFields& f) {
    engine::TextTemplateFields(c, f);
    f.Field("Rate", c.Rate);
}

// Graphics, mesh effects, page, zoom, tab and stepper widgets (the two-state
// widget they use is with the states).
void RegisterWidgets(engine::ComponentRegistry& registry) {
    // UIEmpty and UIRaycasts name no properties of their own; a template can set just what the
    // shared graphic function lists.
    registry.Register<UIEmpty>("UIEmpty", [](UIEmpty& c, TemplateFields& f) { engine::GraphicTemplateFields(c, f); });
    registry.Register<UIRaycasts>("UIRaycasts",
                                  [](UIRaycasts& c, TemplateFields& f) { engine::GraphicTemplateFields(c, f); });
    registry.Register<UICurved>("UICurved",
                                [](UICurved& c, TemplateFields& f) { f.Field("curveForText", c.curveForText); });
    registry.Register<UIFlippable>("UIFlippable", [](UIFlippable& c, TemplateFields& f) {
        // Both flags go through accessors instead of a direct Field, so applying a template runs
        // SetHorizontal and SetVertical just as a call from code would.
        f.Property<bool>("horizontal", [&c] { return c.horizontal(); }, [&c](bool v) { c.SetHorizontal(v); });
        f.Property<bool>("vertical", [&c] { return c.vertical(); }, [&c](bool v) { c.SetVertical(v); });
    });
    registry.Register<UIForceRenderRate>("UIForceRenderRate", ForceRenderRateFields);
    // Two classes share the short name UIForceRenderRate, so this one is keyed with its namespace
    // in dots. Under the bare name it would collide with the registration just before it.
    registry.Register<Hollisk::Debuger::UIForceRenderRate>(
        "Hollisk.Debuger.UIForceRenderRate",
        [](Hollisk::Debuger::UIForceRenderRate& c, TemplateFields& f) { ForceRenderRateFields(c, f); });
    // Without a field function the type can still be named by a template, but this registration
    // offers it no properties to set.
    registry.Register<UIDragHandler>("UIDragHandler");
    // The key here is "rawImage", while UICanvas3D below uses "RawImage". Each follows the
    // spelling of its own member, so the two are not interchangeable.
    registry.Register<UIRenderImage>("UIRenderImage", [](UIRenderImage& c, TemplateFields& f) {
        HandleRef(f, "_Camera", c._Camera);
        HandleRef(f, "rawImage", c.rawImage);
    });
    registry.Register<UICanvas3D>("UICanvas3D",
                                  [](UICanvas3D& c, TemplateFields& f) { HandleRef(f, "RawImage", c.RawImage); });
    registry.Register<UIPageItem>("UIPageItem");
    registry.Register<UIPageView>("UIPageView",
                                  [](UIPageView& c, TemplateFields& f) { engine::ScrollRectTemplateFields(c, f); });
    registry.Register<DefaultScrollRect>(
        "DefaultScrollRect", [](DefaultScrollRect& c, TemplateFields& f) { engine::ScrollRectTemplateFields(c, f); });
    // The limits, the longest zoom time and the two curves are template properties. The m_Canvas
    // handle is not listed, so a template neither stores nor sets it.
    registry.Register<UIZoomableRect>("UIZoomableRect", [](UIZoomableRect& c, TemplateFields& f) {
        HandleRef(f, "Target", c.Target);
        f.Field("MinSize", c.MinSize);
        f.Field("MaxSize", c.MaxSize);
        f.Field("MaxZoomTime", c.MaxZoomTime);
        f.Field("ScaleEase", c.ScaleEase);
        f.Field("MoveEase", c.MoveEase);
    });
    registry.Register<UITabView>("UITabView", [](UITabView& c, TemplateFields& f) {
        // On writing, items is the source: tabs and pages are rebuilt from it just before they are
        // stored. On reading this block is skipped, so the two lists take the template's values
        // and items is left as it was.
        if (f.writing()) {
            // Clearing first keeps repeated writes from piling up: with three items, a second
            // write would otherwise store six tabs and six pages.
            c.tabs.clear();
            c.pages.clear();
            for (const UITabItem& item : c.items) {
                // One push to each list per item keeps them parallel, so tabs[i] and pages[i] come
                // from the same item. Code that changes one list has to keep the other in step.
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
    registry.Register<RenderGallerySection>("RenderGallerySection");
}

void RegisterLabels(engine::ComponentRegistry& registry) {
    // Both properties are references to other objects, so they go through HandleRef; plain values
    // such as those of UIRoundLabel go through Field.
    registry.Register<RichText>("RichText", [](RichText& c, TemplateFields& f) {
        HandleRef(f, "item_transform", c.item_transform);
        HandleRef(f, "content_transform", c.content_transform);
    });
    registry.Register<UIRoundLabel>("UIRoundLabel", [](UIRoundLabel& c, TemplateFields& f) {
        // Only the label prefab is a reference here; the point, the angle and the text are stored
        // as values on the component.
        HandleRef(f, "prefab_label", c.prefab_label);
        f.Field("point", c.point);
        f.Field("single_angle", c.single_angle);
        f.Field("text", c.text);
    });
    registry.Register<LongNumberUI>("LongNumberUI");
    registry.Register<XLongNumberUI>("XLongNumberUI");
    registry.Register<UIRemainLabel>("UIRemainLabel");
    registry.Register<LabelsGallerySection>("LabelsGallerySection", [](LabelsGallerySection& c, TemplateFields& f) {
        f.Field("markup", c.markup);
        f.Field("countdown_seconds", c.countdown_seconds);
        f.Field("booster_number", c.booster_number);
        f.Field("stars", c.stars);
    });
    registry.Register<Marquee>("Marquee", [](Marquee& c, TemplateFields& f) {
        // The key repeats the member's spelling, "childs". Correcting it in one place only would
        // leave existing templates naming a property that is no longer listed.
        f.Field("childs", c.childs);
        f.Field("duration", c.duration);
        f.Field("show_dex", c.show_dex);
    });
}

void RegisterStates(engine::ComponentRegistry& registry) {
    // The two objects are references and IsDefault is the plain flag beside them. UIToggle and
    // UIRateStarItem below hold a reference to a UIComplex instead of listing these properties
    // again.
    registry.Register<UIComplex>("UIComplex", [](UIComplex& c, TemplateFields& f) {
        HandleRef(f, "DefaultObject", c.DefaultObject);
        HandleRef(f, "LightObject", c.LightObject);
        f.Field("IsDefault", c.IsDefault);
    });
    registry.Register<UIToggle>("UIToggle", [](UIToggle& c, TemplateFields& f) {
        HandleRef(f, "button", c.button);
        HandleRef(f, "uIComplex", c.uIComplex);
    });
    registry.Register<UIRateStar>("UIRateStar");
    registry.Register<UIRateStarItem>("UIRateStarItem", [](UIRateStarItem& c, TemplateFields& f) {
        HandleRef(f, "button", c.button);
        HandleRef(f, "uIComplex", c.uIComplex);
    });
    registry.Register<UIPointerHandler>("UIPointerHandler");
}

void RegisterPressFeedback(engine::ComponentRegistry& registry) {
    registry.Register<UISelectable>("UISelectable", [](UISelectable& c, TemplateFields& f) {
        f.Field("BreatheY", c.BreatheY);
        HandleRef(f, "button", c.button);
    });
    registry.Register<ButtonSound>("ButtonSound",
                                   [](ButtonSound& c, TemplateFields& f) { HandleRef(f, "button", c.button); });
    // The class lives in Spider but is keyed by its bare name, so "UIButton" is taken for the
    // whole registry and another class of that name would need a longer key.
    registry.Register<Spider::UIButton>("UIButton", [](Spider::UIButton& c, TemplateFields& f) {
        HandleRef(f, "rect", c.rect);
        HandleRef(f, "image", c.image);
        f.Field("timer", c.timer);
        f.Field("scale", c.scale);
        f.Field("HasCreat", c.HasCreat);
        // This is separate from the "image" reference above: that one is a single handle set
        // through HandleRef, while this member is handed to Field whole.
        f.Field("images", c.images);
    });
    registry.Register<MaterialButton>("MaterialButton", [](MaterialButton& c, TemplateFields& f) {
        f.Field("point", c.point);
        f.Field("mat", c.mat);
        f.Field("radius", c.radius);
        f.Field("isUp", c.isUp);
    });
    registry.Register<ImageButton>("ImageButton", [](ImageButton& c, TemplateFields& f) {
        HandleRef(f, "select_button", c.select_button);
        f.Field("normal_image", c.normal_image);
        f.Field("select_image", c.select_image);
    });
    registry.Register<LightButton>("LightButton", [](LightButton& c, TemplateFields& f) {
        HandleRef(f, "button", c.button);
        HandleRef(f, "light_button", c.light_button);
    });
    registry.Register<UILongButton>("UILongButton", [](UILongButton& c, TemplateFields& f) {
        f.Field("interactable", c.interactable);
        f.Field("isRunning", c.isRunning);
    });
    registry.Register<UIRepeatButton>("UIRepeatButton", [](UIRepeatButton& c, TemplateFields& f) {
        f.Field("interval", c.interval);
        f.Field("Repeat", c.Repeat);
    });
}

void RegisterEffects(engine::ComponentRegistry& registry) {
    using namespace Tarnwick::Effects;
    registry.Register<Breathe>("Breathe", [](Breathe& c, TemplateFields& f) {
        f.Field("scale", c.scale);
        f.Field("duration", c.duration);
    });
    // Has the same two properties as Breathe plus fudu. The lists are written out separately, so a
    // change to one type's properties does not reach the other.
    registry.Register<Breathe2>("Breathe2", [](Breathe2& c, TemplateFields& f) {
        f.Field("scale", c.scale);
        f.Field("duration", c.duration);
        f.Field("fudu", c.fudu);
    });
    registry.Register<FloatEffect>("FloatEffect", [](FloatEffect& c, TemplateFields& f) {
        f.Field("localPosition_y", c.localPosition_y);
        f.Field("duration", c.duration);
    });
    registry.Register<LoopMoveEffect>("LoopMoveEffect", [](LoopMoveEffect& c, TemplateFields& f) {
        f.Field("startPosition", c.startPosition);
        f.Field("endPosition", c.endPosition);
    });
    // The leading :: picks the class from the global namespace, whatever the using directive above
    // or the enclosing namespaces might offer under that name.
    registry.Register<::FadeEffect>("FadeEffect");
    registry.Register<Rotate>("Rotate", [](Rotate& c, TemplateFields& f) { f.Field("speed", c.speed); });
    using Tarnwick::Effects::UIs::LocalMoveInScene;
    // Needs its own using declaration, since the directive for Tarnwick::Effects does not bring in
    // names from the UIs namespace nested inside it.
    registry.Register<LocalMoveInScene>("LocalMoveInScene", [](LocalMoveInScene& c, TemplateFields& f) {
        f.Field("hidePosition", c.hidePosition);
        f.Field("showPosition", c.showPosition);
    });
}

void RegisterRendering(engine::ComponentRegistry& registry) {
    using namespace Tarnwick::UI3d;
    registry.Register<GradientBackground>("GradientBackground", [](GradientBackground& c, TemplateFields& f) {
        f.Field("topColor", c.topColor);
        f.Field("bottomColor", c.bottomColor);
        f.Field("gradientLayer", c.gradientLayer);
        // The member has the same name as its type, and the key follows the member. It is the one
        // reference among this type's properties.
        HandleRef(f, "MeshFilter", c.MeshFilter);
    });
    registry.Register<CamRendImage>("CamRendImage",
                                    [](CamRendImage& c, TemplateFields& f) { f.Field("m_mat", c.m_mat); });
    registry.Register<SpriteRendererShader>("SpriteRendererShader", [](SpriteRendererShader& c, TemplateFields& f) {
        f.Field("ShaderName", c.ShaderName);
    });
    // Uses the same property key as SpriteRendererShader, which is no clash: property keys belong
    // to the component being read or written, and only the type keys share the registry.
    registry.Register<UIParticleSystemShader>("UIParticleSystemShader",
                                              [](UIParticleSystemShader& c, TemplateFields& f) {
                                                  f.Field("ShaderName", c.ShaderName);
                                              });
}

}  // namespace

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    // The field function takes a BackgroundCanvas, so the lambda passes the UICanvas on as its
    // base and both types offer the same render mode property. Anything only UICanvas needs would
    // go in this lambda.
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
    // The two labels register themselves and take no argument, so the registry passed to this
    // function is not handed to them.
    UILabel::Register();
    UIGrayLabel::Register();
    registry.Register<Helpers::SafeAreaUI>("SafeAreaUI");
    registry.Register<::SceneSound>("SceneSound");
    registry.Register<ScreenOrientations::TarnwickEventTrigger>("TarnwickEventTrigger");
    // No group reads what another has registered, and the type keys written in this function and
    // the groups are all different, so nothing here depends on the order of these calls.
    RegisterLabels(registry);
    RegisterStates(registry);
    RegisterPressFeedback(registry);
    RegisterEffects(registry);
    RegisterRendering(registry);
    RegisterWidgets(registry);
}

}  // namespace Tarnwick::UI::UIs
