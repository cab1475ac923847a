/*
 * Describes how the UI components' properties map to template keys. RegisterAll gives the registry
 * a name and, for most types, a function that visits the component's properties; one function
 * serves both directions, with TemplateFields deciding whether it reads or writes. The small
 * helpers carry one property at a time: they take the current value from the component, hand it to
 * TemplateFields under its key, and call the setter when reading supplied a value. Types that
 * share properties call a common function first and then add their own.
 */
#include "engine/ui/UiTemplateTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateFields.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/BoxOutline.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/CircleOutline.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/canvas/EmptyGraphic.h"
#include "engine/ui/canvas/Gradient.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/canvas/LineRenderer.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/MeshFilter.h"
#include "engine/ui/canvas/MeshRenderer.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/RawImage.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <optional>
#include <type_traits>

namespace engine {
namespace {

// A property read through a getter and written through a setter.
template <typename Obj, typename Get, typename Set>
void Prop(TemplateFields& f, std::string_view key, Obj& c, Get get, Set set) {
    // A copy of the current value, even if the getter returns a reference, so Field works on the
    // copy and the component changes through its setter.
    std::decay_t<decltype((c.*get)())> v = (c.*get)();
    // When Field returns false the component stays as it was, and writing does not trigger the
    // setter's side effects.
    if (f.Field(key, v) && f.reading()) (c.*set)(v);
}

template <typename Obj, typename Get, typename Set>
void EnumProp(TemplateFields& f, std::string_view key, Obj& c, Get get, Set set,
              std::initializer_list<const char*> names) {
    // The names come without their values, so a name is tied to an enumerator by its position.
    // Reordering the list or the enum without the other would change the meaning of existing
    // templates.
    std::decay_t<decltype((c.*get)())> v = (c.*get)();
    if (f.Enum(key, v, names) && f.reading()) (c.*set)(v);
}

template <typename T, typename Obj, typename Get, typename Set>
void RefProp(TemplateFields& f, std::string_view key, Obj& c, Get get, Set set) {
    // T cannot be deduced from the arguments and is named by the caller. set is copied into the
    // callback, but c is captured by reference, so the component must still exist when the
    // callback runs.
    f.Ref<T>(key, (c.*get)(), [&c, set](T* v) { (c.*set)(v); });
}

// Shared by Image, RawImage, Text, EmptyGraphic, ParticleSystem and LineRenderer. A key added here
// appears in the templates of all six.
void GraphicFields(Graphic& g, TemplateFields& f) {
    Prop(f, "color", g, &Graphic::color, &Graphic::SetColor);
    Prop(f, "raycastTarget", g, &Graphic::raycastTarget, &Graphic::SetRaycastTarget);
    Prop(f, "material", g, &Graphic::material, &Graphic::SetMaterial);
}

void CanvasFields(Canvas& c, TemplateFields& f) {
    EnumProp(f, "renderMode", c, &Canvas::renderMode, &Canvas::SetRenderMode,
             {"ScreenSpaceOverlay", "ScreenSpaceCamera"});
    RefProp<Camera>(f, "worldCamera", c, &Canvas::worldCamera, &Canvas::SetWorldCamera);
    Prop(f, "planeDistance", c, &Canvas::planeDistance, &Canvas::SetPlaneDistance);
    // The stored order, not the inherited one a nested canvas reports.
    int order = c.overrideSorting() || c.isRootCanvas() ? c.sortingOrder() : 0;
    // Done by hand because Prop would pass on whatever the getter reports. A nested canvas that
    // inherits order 5 hands Field a 0 here, so the 5 is not taken for its own.
    if (f.Field("sortingOrder", order) && f.reading()) c.SetSortingOrder(order);
    Prop(f, "overrideSorting", c, &Canvas::overrideSorting, &Canvas::SetOverrideSorting);
    Prop(f, "sortingLayerID", c, &Canvas::sortingLayerID, &Canvas::SetSortingLayerID);
    Prop(f, "overlayPass", c, &Canvas::overlayPass, &Canvas::SetOverlayPass);
}

void ScalerFields(CanvasScaler& s, TemplateFields& f) {
    using S = CanvasScaler;
    EnumProp(f, "uiScaleMode", s, &S::uiScaleMode, &S::SetUiScaleMode, {"ConstantPixelSize", "ScaleWithScreenSize"});
    Prop(f, "referenceResolution", s, &S::referenceResolution, &S::SetReferenceResolution);
    EnumProp(f, "screenMatchMode", s, &S::screenMatchMode, &S::SetScreenMatchMode,
             {"MatchWidthOrHeight", "Expand", "Shrink"});
    Prop(f, "matchWidthOrHeight", s, &S::matchWidthOrHeight, &S::SetMatchWidthOrHeight);
    // The key is scaleFactor, while the accessors say constantScaleFactor; a template must use the
    // key.
    Prop(f, "scaleFactor", s, &S::constantScaleFactor, &S::SetConstantScaleFactor);
    Prop(f, "referencePixelsPerUnit", s, &S::referencePixelsPerUnit, &S::SetReferencePixelsPerUnit);
}

void GroupFields(CanvasGroup& g, TemplateFields& f) {
    Prop(f, "alpha", g, &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
    Prop(f, "interactable", g, &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
    Prop(f, "blocksRaycasts", g, &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
    Prop(f, "ignoreParentGroups", g, &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
}

void CameraFields(Camera& c, TemplateFields& f) {
    // Reading accepts a size whenever the template has one. Writing leaves it out unless the
    // camera has a fixed size, because a written size would be handed to SetOrthographicSize on
    // the next read.
    if (f.reading() || c.hasFixedOrthographicSize())
        Prop(f, "orthographicSize", c, &Camera::orthographicSize, &Camera::SetOrthographicSize);
    Prop(f, "depth", c, &Camera::depth, &Camera::SetDepth);
    Prop(f, "backgroundColor", c, &Camera::backgroundColor, &Camera::SetBackgroundColor);
    Prop(f, "cullingMask", c, &Camera::cullingMask, &Camera::SetCullingMask);
    EnumProp(f, "clearFlags", c, &Camera::clearFlags, &Camera::SetClearFlags,
             {"Skybox", "SolidColor", "Depth", "Nothing"});
    Prop(f, "orthographic", c, &Camera::orthographic, &Camera::SetOrthographic);
    Prop(f, "fieldOfView", c, &Camera::fieldOfView, &Camera::SetFieldOfView);
}

void ImageFields(Image& i, TemplateFields& f) {
    GraphicFields(i, f);
    Prop(f, "sprite", i, &Image::sprite, &Image::SetSprite);
    // The key is imageType, not type as the accessors are called.
    EnumProp(f, "imageType", i, &Image::type, &Image::SetType, {"Simple", "Sliced", "Tiled", "Filled"});
    Prop(f, "preserveAspect", i, &Image::preserveAspect, &Image::SetPreserveAspect);
    Prop(f, "fillCenter", i, &Image::fillCenter, &Image::SetFillCenter);
    EnumProp(f, "fillMethod", i, &Image::fillMethod, &Image::SetFillMethod, {"Horizontal", "Vertical", "Radial360"});
    Prop(f, "fillAmount", i, &Image::fillAmount, &Image::SetFillAmount);
    Prop(f, "fillClockwise", i, &Image::fillClockwise, &Image::SetFillClockwise);
    Prop(f, "fillOrigin", i, &Image::fillOrigin, &Image::SetFillOrigin);
}

void RawImageFields(RawImage& i, TemplateFields& f) {
    GraphicFields(i, f);
    Prop(f, "texture", i, &RawImage::texture, &RawImage::SetTexture);
    Prop(f, "uvRect", i, &RawImage::uvRect, &RawImage::SetUvRect);
}

void TextFields(Text& t, TemplateFields& f) {
    GraphicFields(t, f);
    Prop(f, "text", t, &Text::text, &Text::SetText);
    std::string font = t.font();
    // Fonts have their own call in TemplateFields instead of Field, so a font name takes a
    // different route from an ordinary string such as text.
    if (f.Font("font", font) && f.reading()) t.SetFont(font);
    Prop(f, "fontSize", t, &Text::fontSize, &Text::SetFontSize);
    EnumProp(f, "fontStyle", t, &Text::fontStyle, &Text::SetFontStyle, {"Normal", "Bold", "Italic", "BoldAndItalic"});
    // Nine names in rows from upper to lower, left to right within a row: MiddleRight is row 1,
    // column 2, so position 1 * 3 + 2 = 5, counting from 0.
    EnumProp(f, "alignment", t, &Text::alignment, &Text::SetAlignment,
             {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
              "LowerCenter", "LowerRight"});
    Prop(f, "lineSpacing", t, &Text::lineSpacing, &Text::SetLineSpacing);
    EnumProp(f, "horizontalOverflow", t, &Text::horizontalOverflow, &Text::SetHorizontalOverflow, {"Wrap", "Overflow"});
    EnumProp(f, "verticalOverflow", t, &Text::verticalOverflow, &Text::SetVerticalOverflow, {"Truncate", "Overflow"});
    Prop(f, "resizeTextForBestFit", t, &Text::resizeTextForBestFit, &Text::SetResizeTextForBestFit);
    Prop(f, "resizeTextMinSize", t, &Text::resizeTextMinSize, &Text::SetResizeTextMinSize);
    Prop(f, "resizeTextMaxSize", t, &Text::resizeTextMaxSize, &Text::SetResizeTextMaxSize);
    Prop(f, "supportRichText", t, &Text::supportRichText, &Text::SetSupportRichText);
}

// Also used for Outline, CircleOutline and BoxOutline, which add their own keys after it or none.
void ShadowFields(Shadow& s, TemplateFields& f) {
    Prop(f, "effectColor", s, &Shadow::effectColor, &Shadow::SetEffectColor);
    Prop(f, "effectDistance", s, &Shadow::effectDistance, &Shadow::SetEffectDistance);
    Prop(f, "useGraphicAlpha", s, &Shadow::useGraphicAlpha, &Shadow::SetUseGraphicAlpha);
}

void GradientFields(Gradient& g, TemplateFields& f) {
    Prop(f, "topColor", g, &Gradient::topColor, &Gradient::SetTopColor);
    Prop(f, "bottomColor", g, &Gradient::bottomColor, &Gradient::SetBottomColor);
}

void SelectableFields(Selectable& s, TemplateFields& f) {
    Prop(f, "interactable", s, &Selectable::interactable, &Selectable::SetInteractable);
    EnumProp(f, "transition", s, &Selectable::transition, &Selectable::SetTransition, {"None", "ColorTint", "Scale"});
    // These six settings live in one ColorBlock but are flat keys in the template. Starting from
    // the current block means a template with just fadeDuration keeps the other five as they are.
    ColorBlock cb = s.colors();
    // A braced list visits every field, in order; none is skipped once one was read.
    const bool read[] = {f.Field("normalColor", cb.normalColor), f.Field("highlightedColor", cb.highlightedColor),
                         f.Field("pressedColor", cb.pressedColor), f.Field("disabledColor", cb.disabledColor),
                         f.Field("colorMultiplier", cb.colorMultiplier), f.Field("fadeDuration", cb.fadeDuration)};
    // One SetColors for the whole block, and no call if the template had none of the six keys.
    if (std::ranges::any_of(read, std::identity{}) && f.reading()) s.SetColors(cb);
    Prop(f, "pressedScale", s, &Selectable::pressedScale, &Selectable::SetPressedScale);
    Prop(f, "scaleDuration", s, &Selectable::scaleDuration, &Selectable::SetScaleDuration);
    RefProp<Graphic>(f, "targetGraphic", s, &Selectable::targetGraphic, &Selectable::SetTargetGraphic);
}

void ToggleFields(Toggle& t, TemplateFields& f) {
    SelectableFields(t, f);
    // The WithoutNotify setter, so that loading a template does not announce a change to
    // listeners.
    Prop(f, "isOn", t, &Toggle::isOn, &Toggle::SetIsOnWithoutNotify);
    EnumProp(f, "toggleTransition", t, &Toggle::toggleTransition, &Toggle::SetToggleTransition, {"None", "Fade"});
    RefProp<Graphic>(f, "graphic", t, &Toggle::graphic, &Toggle::SetGraphic);
    // Comes after isOn, so the toggle has its template state by the time it joins the group.
    RefProp<ToggleGroup>(f, "group", t, &Toggle::group, &Toggle::SetGroup);
}

void SliderFields(Slider& s, TemplateFields& f) {
    SelectableFields(s, f);
    // Limits and whole-number mode come before value, so the value setter runs with the template's
    // own range in place. With 0 to 100 in the template and a value of 40, moving value up would
    // hand over the 40 while the slider still had its former range.
    Prop(f, "minValue", s, &Slider::minValue, &Slider::SetMinValue);
    Prop(f, "maxValue", s, &Slider::maxValue, &Slider::SetMaxValue);
    Prop(f, "wholeNumbers", s, &Slider::wholeNumbers, &Slider::SetWholeNumbers);
    Prop(f, "value", s, &Slider::value, &Slider::SetValueWithoutNotify);
    EnumProp(f, "direction", s, &Slider::direction, &Slider::SetDirection,
             {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    RefProp<RectTransform>(f, "fillRect", s, &Slider::fillRect, &Slider::SetFillRect);
    RefProp<RectTransform>(f, "handleRect", s, &Slider::handleRect, &Slider::SetHandleRect);
}

void ScrollFields(ScrollRect& s, TemplateFields& f) {
    using S = ScrollRect;
    RefProp<RectTransform>(f, "content", s, &S::content, &S::SetContent);
    RefProp<RectTransform>(f, "viewport", s, &S::viewport, &S::SetViewport);
    Prop(f, "horizontal", s, &S::horizontal, &S::SetHorizontal);
    Prop(f, "vertical", s, &S::vertical, &S::SetVertical);
    EnumProp(f, "movementType", s, &S::movementType, &S::SetMovementType, {"Unrestricted", "Elastic", "Clamped"});
    Prop(f, "elasticity", s, &S::elasticity, &S::SetElasticity);
    Prop(f, "inertia", s, &S::inertia, &S::SetInertia);
    Prop(f, "decelerationRate", s, &S::decelerationRate, &S::SetDecelerationRate);
    Prop(f, "scrollSensitivity", s, &S::scrollSensitivity, &S::SetScrollSensitivity);
}

void LayoutGroupFields(LayoutGroup& g, TemplateFields& f) {
    RectOffset p = g.padding();
    if (f.writing()) {
        // One array in the order left, right, top, bottom: [1, 2, 3, 4] has top 3. Reading below
        // must keep the same order.
        f.WriteRaw("padding", TemplateFields::Json::array({p.left, p.right, p.top, p.bottom}));
    } else if (const auto* j = f.Raw("padding")) {
        // Exactly four whole numbers are accepted. Three numbers, or a 4.5 among them, are
        // reported as invalid and the padding stays unchanged; a missing key is not an error.
        if (j->is_array() && j->size() == 4 &&
            std::all_of(j->begin(), j->end(), [](auto& v) { return v.is_number_integer(); }))
            g.SetPadding({(*j)[0].get<int>(), (*j)[1].get<int>(), (*j)[2].get<int>(), (*j)[3].get<int>()});
        else
            f.Invalid("padding");
    }
    EnumProp(f, "childAlignment", g, &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment,
             {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
              "LowerCenter", "LowerRight"});
}

// Common to the horizontal and vertical groups, which add nothing of their own. The padding and
// alignment keys come in through LayoutGroupFields.
void LineFields(HorizontalOrVerticalLayoutGroup& g, TemplateFields& f) {
    using G = HorizontalOrVerticalLayoutGroup;
    LayoutGroupFields(g, f);
    Prop(f, "spacing", g, &G::spacing, &G::SetSpacing);
    Prop(f, "childForceExpandWidth", g, &G::childForceExpandWidth, &G::SetChildForceExpandWidth);
    Prop(f, "childForceExpandHeight", g, &G::childForceExpandHeight, &G::SetChildForceExpandHeight);
    Prop(f, "childControlWidth", g, &G::childControlWidth, &G::SetChildControlWidth);
    Prop(f, "childControlHeight", g, &G::childControlHeight, &G::SetChildControlHeight);
}

// Builds on LayoutGroupFields directly and not on LineFields, so a grid has a spacing key but none
// of the child control or expand keys.
void GridFields(GridLayoutGroup& g, TemplateFields& f) {
    using G = GridLayoutGroup;
    LayoutGroupFields(g, f);
    Prop(f, "cellSize", g, &G::cellSize, &G::SetCellSize);
    Prop(f, "spacing", g, &G::spacing, &G::SetSpacing);
    EnumProp(f, "startCorner", g, &G::startCorner, &G::SetStartCorner,
             {"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"});
    EnumProp(f, "startAxis", g, &G::startAxis, &G::SetStartAxis, {"Horizontal", "Vertical"});
    EnumProp(f, "constraint", g, &G::constraint, &G::SetConstraint, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    Prop(f, "constraintCount", g, &G::constraintCount, &G::SetConstraintCount);
}

// Width and height have separate keys, so a template can set one axis and leave the other at the
// value the element already has.
void ElementFields(LayoutElement& e, TemplateFields& f) {
    using E = LayoutElement;
    Prop(f, "ignoreLayout", e, &E::ignoreLayout, &E::SetIgnoreLayout);
    Prop(f, "minWidth", e, &E::minWidth, &E::SetMinWidth);
    Prop(f, "minHeight", e, &E::minHeight, &E::SetMinHeight);
    Prop(f, "preferredWidth", e, &E::preferredWidth, &E::SetPreferredWidth);
    Prop(f, "preferredHeight", e, &E::preferredHeight, &E::SetPreferredHeight);
    Prop(f, "flexibleWidth", e, &E::flexibleWidth, &E::SetFlexibleWidth);
    Prop(f, "flexibleHeight", e, &E::flexibleHeight, &E::SetFlexibleHeight);
    Prop(f, "layoutPriority", e, &E::layoutPriority, &E::SetLayoutPriority);
}

void FitterFields(ContentSizeFitter& c, TemplateFields& f) {
    using C = ContentSizeFitter;
    EnumProp(f, "horizontalFit", c, &C::horizontalFit, &C::SetHorizontalFit,
             {"Unconstrained", "MinSize", "PreferredSize"});
    EnumProp(f, "verticalFit", c, &C::verticalFit, &C::SetVerticalFit, {"Unconstrained", "MinSize", "PreferredSize"});
}

// ParticleSystem: ranges, a colour pair and lists of [time, value] pairs.
using Json = TemplateFields::Json;

std::optional<Color> JsonColor(const Json& j) {
    if (j.is_string()) return ParseHtmlColor(j.get<std::string>());
    if (!j.is_array() || j.size() < 3 || j.size() > 4) return std::nullopt;
    // Alpha starts at 1, so [1, 0.5, 0] becomes an opaque colour; with four numbers the last
    // replaces it.
    float c[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return std::nullopt;
        c[i] = j[i].get<float>();
    }
    return Color{c[0], c[1], c[2], c[3]};
}

// Writes four numbers, whatever form was read, so a colour given as text comes back as an array.
Json ColorJson(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
std::optional<float> JsonNumber(const Json& j) { return j.is_number() ? std::optional(j.get<float>()) : std::nullopt; }
// Takes a reference because TimedList expects a function pointer of exactly this shape, with const
// Value&. CountJson does the same.
Json NumberJson(const float& v) { return v; }
std::optional<int> JsonCount(const Json& j) {
    // Checked as long long before narrowing, so 5000000000 is refused instead of being squeezed
    // into an int. A fraction such as 2.5 is refused too, and so is a negative count.
    if (!j.is_number_integer() || j.get<long long>() < 0 || j.get<long long>() > 1000000) return std::nullopt;
    return j.get<int>();
}
Json CountJson(const int& v) { return v; }

// A fixed number, or [min, max].
void RangeProp(TemplateFields& f, std::string_view key, ParticleSystem& p,
               ParticleSystem::Range (ParticleSystem::*get)() const,
               void (ParticleSystem::*set)(ParticleSystem::Range)) {
    ParticleSystem::Range r = (p.*get)();
    if (f.writing()) {
        // Equal ends collapse to one number: 2 to 2 is written as 2, and 1 to 3 as [1, 3]. Both
        // forms are read back below.
        f.WriteRaw(key, r.min == r.max ? Json(r.min) : Json::array({r.min, r.max}));
        return;
    }
    const Json* j = f.Raw(key);
    if (!j) return;
    // A lone number becomes a Range by conversion, the counterpart of what the writer does for
    // equal ends.
    if (j->is_number())
        (p.*set)(j->get<float>());
    else if (j->is_array() && j->size() == 2 && (*j)[0].is_number() && (*j)[1].is_number())
        (p.*set)({(*j)[0].get<float>(), (*j)[1].get<float>()});
    else
        f.Invalid(key);
}

// A colour, or [colour, colour] for one between them.
void StartColorProp(TemplateFields& f, ParticleSystem& p) {
    ParticleSystem::ColorRange c = p.startColor();
    if (f.writing()) {
        f.WriteRaw("startColor", c.min == c.max ? ColorJson(c.min) : Json::array({ColorJson(c.min), ColorJson(c.max)}));
        return;
    }
    const Json* j = f.Raw("startColor");
    if (!j) return;
    // Tries the value as one colour first, used for both ends. A pair cannot be mistaken for a
    // colour, since JsonColor wants three or four elements and a pair has two.
    std::optional<Color> lo = JsonColor(*j), hi = lo;
    if (!lo && j->is_array() && j->size() == 2) {
        lo = JsonColor((*j)[0]);
        hi = JsonColor((*j)[1]);
    }
    if (lo && hi)
        p.SetStartColor({*lo, *hi});
    else
        f.Invalid("startColor");
}

// Reads or writes a list of [time, value] pairs. The member pointer says which field of Item holds
// the value, and the two function pointers convert it, so bursts, colour keys and size keys share
// this code.
template <typename Item, typename Value, typename Set>
void TimedList(TemplateFields& f, std::string_view key, const std::vector<Item>& items, Value Item::*value,
               Json (*toJson)(const Value&), std::optional<Value> (*fromJson)(const Json&), Set set) {
    if (f.writing()) {
        Json out = Json::array();
        for (const Item& it : items) out.push_back(Json::array({it.time, toJson(it.*value)}));
        f.WriteRaw(key, std::move(out));
        return;
    }
    const Json* j = f.Raw(key);
    if (!j) return;
    // Filled on the side and handed over at the end, so one bad pair rejects the whole list and
    // leaves the component's list alone. An empty array is valid and sets an empty list.
    std::vector<Item> read;
    bool ok = j->is_array();
    for (std::size_t i = 0; ok && i < j->size(); ++i) {
        const Json& e = (*j)[i];
        std::optional<Value> v;
        // The order of the tests matters: e[1] is touched after e is known to be an array of two.
        // The assignment also tests that the value converted.
        ok = e.is_array() && e.size() == 2 && e[0].is_number() && (v = fromJson(e[1]));
        if (!ok) break;
        Item& it = read.emplace_back();
        // For bursts, [1.5, 10] gives time 1.5 and count 10.
        it.time = e[0].get<float>();
        it.*value = *v;
    }
    if (ok)
        set(std::move(read));
    else
        f.Invalid(key);
}

void ParticleFields(ParticleSystem& p, TemplateFields& f) {
    using P = ParticleSystem;
    GraphicFields(p, f);
    Prop(f, "duration", p, &P::duration, &P::SetDuration);
    Prop(f, "loop", p, &P::loop, &P::SetLoop);
    Prop(f, "playOnAwake", p, &P::playOnAwake, &P::SetPlayOnAwake);
    Prop(f, "useUnscaledTime", p, &P::useUnscaledTime, &P::SetUseUnscaledTime);
    Prop(f, "maxParticles", p, &P::maxParticles, &P::SetMaxParticles);
    RangeProp(f, "startLifetime", p, &P::startLifetime, &P::SetStartLifetime);
    RangeProp(f, "startSpeed", p, &P::startSpeed, &P::SetStartSpeed);
    RangeProp(f, "startSize", p, &P::startSize, &P::SetStartSize);
    RangeProp(f, "startRotation", p, &P::startRotation, &P::SetStartRotation);
    RangeProp(f, "rotationSpeed", p, &P::rotationSpeed, &P::SetRotationSpeed);
    StartColorProp(f, p);
    Prop(f, "gravity", p, &P::gravity, &P::SetGravity);
    Prop(f, "rateOverTime", p, &P::rateOverTime, &P::SetRateOverTime);
    // The lambda moves the finished list into the system. JsonCount limits a count to 0 through
    // 1000000, so one burst beyond that rejects the whole list.
    TimedList(f, "bursts", p.bursts(), &P::Burst::count, CountJson, JsonCount,
              [&p](std::vector<P::Burst> v) { p.SetBursts(std::move(v)); });
    EnumProp(f, "shape", p, &P::shape, &P::SetShape, {"Point", "Circle", "Rectangle", "Cone"});
    Prop(f, "radius", p, &P::radius, &P::SetRadius);
    Prop(f, "angle", p, &P::angle, &P::SetAngle);
    TimedList(f, "colorOverLifetime", p.colorOverLifetime(), &P::ColorKey::color, ColorJson, JsonColor,
              [&p](std::vector<P::ColorKey> v) { p.SetColorOverLifetime(std::move(v)); });
    TimedList(f, "sizeOverLifetime", p.sizeOverLifetime(), &P::SizeKey::size, NumberJson, JsonNumber,
              [&p](std::vector<P::SizeKey> v) { p.SetSizeOverLifetime(std::move(v)); });
    Prop(f, "sprite", p, &P::sprite, &P::SetSprite);
    EnumProp(f, "blendMode", p, &P::blendMode, &P::SetBlendMode, {"Normal", "Additive"});
}

void LineRendererFields(LineRenderer& l, TemplateFields& f) {
    using L = LineRenderer;
    GraphicFields(l, f);
    // The copy lets Field fill in a whole new list; it is moved into the renderer after a read and
    // thrown away after a write.
    std::vector<Vector3> points = l.positions();
    if (f.Field("positions", points) && f.reading()) l.SetPositions(std::move(points));
    Prop(f, "startWidth", l, &L::startWidth, &L::SetStartWidth);
    Prop(f, "endWidth", l, &L::endWidth, &L::SetEndWidth);
    Prop(f, "startColor", l, &L::startColor, &L::SetStartColor);
    Prop(f, "endColor", l, &L::endColor, &L::SetEndColor);
    Prop(f, "loop", l, &L::loop, &L::SetLoop);
}

// The strings are the names templates use for these types, so renaming one breaks templates that
// mention it. Types given no function, such as MeshFilter, have no properties of their own here.
void RegisterAll() {
    auto& t = ComponentRegistry::Global();
    t.Register<Canvas>("Canvas", CanvasFields);
    t.Register<CanvasScaler>("CanvasScaler", ScalerFields);
    t.Register<GraphicRaycaster>("GraphicRaycaster");
    t.Register<CanvasGroup>("CanvasGroup", GroupFields);
    t.Register<Camera>("Camera", CameraFields);
    t.Register<MeshFilter>("MeshFilter");
    // Has a material key of its own and does not go through GraphicFields, so color and
    // raycastTarget are not visited.
    t.Register<MeshRenderer>("MeshRenderer", [](MeshRenderer& r, TemplateFields& f) {
        Prop(f, "material", r, &MeshRenderer::material, &MeshRenderer::SetMaterial);
    });
    t.Register<Image>("Image", ImageFields);
    t.Register<RawImage>("RawImage", RawImageFields);
    t.Register<Text>("Text", TextFields);
    t.Register<EmptyGraphic>("EmptyGraphic", [](EmptyGraphic& g, TemplateFields& f) { GraphicFields(g, f); });
    t.Register<Shadow>("Shadow", ShadowFields);
    t.Register<Outline>("Outline", [](Outline& o, TemplateFields& f) { ShadowFields(o, f); });
    t.Register<CircleOutline>("CircleOutline", [](CircleOutline& o, TemplateFields& f) {
        ShadowFields(o, f);
        Prop(f, "circleCount", o, &CircleOutline::circleCount, &CircleOutline::SetCircleCount);
    });
    t.Register<BoxOutline>("BoxOutline", [](BoxOutline& o, TemplateFields& f) {
        ShadowFields(o, f);
        Prop(f, "halfSampleX", o, &BoxOutline::halfSampleX, &BoxOutline::SetHalfSampleX);
        Prop(f, "halfSampleY", o, &BoxOutline::halfSampleY, &BoxOutline::SetHalfSampleY);
    });
    t.Register<Gradient>("Gradient", GradientFields);
    t.Register<Mask>("Mask", [](Mask& m, TemplateFields& f) {
        Prop(f, "showMaskGraphic", m, &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
    });
    t.Register<RectMask2D>("RectMask2D");
    t.Register<Selectable>("Selectable", SelectableFields);
    t.Register<Button>("Button", [](Button& b, TemplateFields& f) { SelectableFields(b, f); });
    t.Register<Toggle>("Toggle", ToggleFields);
    t.Register<ToggleGroup>("ToggleGroup", [](ToggleGroup& g, TemplateFields& f) {
        Prop(f, "allowSwitchOff", g, &ToggleGroup::allowSwitchOff, &ToggleGroup::SetAllowSwitchOff);
    });
    t.Register<Slider>("Slider", SliderFields);
    t.Register<ScrollRect>("ScrollRect", ScrollFields);
    t.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup",
                                      [](HorizontalLayoutGroup& g, TemplateFields& f) { LineFields(g, f); });
    t.Register<VerticalLayoutGroup>("VerticalLayoutGroup",
                                    [](VerticalLayoutGroup& g, TemplateFields& f) { LineFields(g, f); });
    t.Register<GridLayoutGroup>("GridLayoutGroup", GridFields);
    t.Register<LayoutElement>("LayoutElement", ElementFields);
    t.Register<ContentSizeFitter>("ContentSizeFitter", FitterFields);

    t.Register<ParticleSystem>("ParticleSystem", ParticleFields);
    t.Register<LineRenderer>("LineRenderer", LineRendererFields);
}

}  // namespace

void RegisterUiComponents() {
    // Repeated calls, even from several threads, register the types once, so callers need not
    // check whether it has run.
    static std::once_flag once;
    std::call_once(once, RegisterAll);
}

// These four open the private field functions above to other code, so a component type built on
// one of these classes can visit the shared keys before its own.
void GraphicTemplateFields(Graphic& graphic, TemplateFields& fields) { GraphicFields(graphic, fields); }
void TextTemplateFields(Text& text, TemplateFields& fields) { TextFields(text, fields); }
void ScrollRectTemplateFields(ScrollRect& scroll, TemplateFields& fields) { ScrollFields(scroll, fields); }
void SelectableTemplateFields(Selectable& selectable, TemplateFields& fields) { SelectableFields(selectable, fields); }

}  // namespace engine
