/*
 * Works out the largest centred rectangle that fits the reported safe area and sets it as the
 * panel's anchors. Refresh gathers the screen size, safe area and device model, logs them and
 * passes them to FittedAnchors, which does the arithmetic without touching the component. Edges
 * are held as distances from the centre, so symmetry comes from taking the smaller of each
 * opposite pair.
 */
#include "ui_kit/SafeAreaUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/RectTransform.h"
#include "ui_kit/PhoneSafeArea.h"

#include <algorithm>

namespace Tarnwick::Helpers {
namespace {

// Distances of the usable area's edges from the screen's centre.
struct Extents {
    float left, right, bottom, top;
};

// The entry's model may be just a part of the device's name, but its width must equal the screen
// width exactly.
bool Corrects(const Configs::SafeArea& entry, std::string_view model, float w) {
    return model.find(entry.deviceModel) != std::string_view::npos && entry.width == w;
}

void Correct(Extents& e, float w, float h, std::string_view model, const Configs::PhoneSafeArea& corrections) {
    for (const Configs::SafeArea& entry : corrections.all_info) {
        if (!Corrects(entry, model, w)) continue;
        // A match has entry.width equal to w, so both sideways extents come to w / 2 and only the
        // height can shrink the area. An entry 1900 high on a 2000 high screen gives a top extent
        // of 900.
        e = {w / 2, std::min(entry.width, w) - w / 2, h / 2, std::min(entry.height, h) - h / 2};
        return;
    }
}

}  // namespace

void SafeAreaUI::Awake() { Refresh(); }

engine::Rect SafeAreaUI::FittedAnchors(float w, float h, engine::Rect s, std::string_view model,
                                       const Configs::PhoneSafeArea& corrections) {
    const float left = std::max(s.xMin(), 0.0f), right = std::min(s.xMax(), w);
    const float bottom = std::max(s.yMin(), 0.0f), top = std::min(s.yMax(), h);
    Extents e{w / 2 - left, right - w / 2, h / 2 - bottom, top - h / 2};
    // Devices known to under-report their cut-outs.
    if ((s.xMax() == w && s.yMax() == h) || model.find("HUAWEI") != std::string_view::npos)
        Correct(e, w, h, model, corrections);
    // A correction or a report past the centre (a negative height) leaves no area, never an inverted one.
    const float across = std::max(0.0f, std::min(e.left, e.right)), up = std::max(0.0f, std::min(e.bottom, e.top));
    // Dividing by the screen size turns pixels into anchors from 0 to 1. With h 2000 and a safe
    // area from y 50 to 1900, the extents are 950 and 900, so up is 900 and the anchors run from
    // 0.05 to 0.95.
    return engine::Rect::MinMaxRect((w / 2 - across) / w, (h / 2 - up) / h, (w / 2 + across) / w, (h / 2 + up) / h);
}

void SafeAreaUI::Refresh() {
    _panel = rectTransform();
    if (!_panel) return;
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    const engine::Rect s = engine::Screen::safeArea();
    const std::string& model = engine::DeviceInfo::deviceModel();
    engine::Log::Warning(engine::Format("SafeAreaUI--Refresh--01--{0}  {1}", engine::Screen::width(),
                                        engine::Screen::height()));
    engine::Log::Warning(engine::Format("SafeAreaUI--Refresh--02--{0}  {1}  {2}  {3}", s.xMin(), s.xMax(), s.yMin(),
                                        s.yMax()));
    engine::Log::Warning("deviceModel-----" + model);
    const engine::Rect anchors = FittedAnchors(w, h, s, model, *Configs::PhoneSafeArea::GetConfig());
    _panel->SetAnchors(anchors.min(), anchors.max());
}

}  // namespace Tarnwick::Helpers
