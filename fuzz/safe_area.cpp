// The safe-area correction table ("PhoneSafeArea.json"). Input: the table
// text. Besides not failing, a table that reads fits every screen it names
// (and a few others) to anchors inside the screen, never inverted.
#include "FuzzSupport.h"
#include "ui_kit/PhoneSafeArea.h"
#include "ui_kit/SafeAreaUI.h"

#include <cmath>
#include <string>

using Tarnwick::Configs::PhoneSafeArea;
using Tarnwick::Helpers::SafeAreaUI;

namespace {

bool Unit(float v) { return std::isfinite(v) && v >= 0.0f && v <= 1.0f; }

void CheckFit(float w, float h, engine::Rect safe, const std::string& model, const PhoneSafeArea& table) {
    const engine::Rect a = SafeAreaUI::FittedAnchors(w, h, safe, model, table);
    FUZZ_CHECK(Unit(a.xMin()) && Unit(a.xMax()) && Unit(a.yMin()) && Unit(a.yMax()));
    FUZZ_CHECK(a.xMin() <= a.xMax() && a.yMin() <= a.yMax());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    auto table = PhoneSafeArea::FromText(spider::fuzz::Text(data, size));
    if (!table) return 0;
    for (const auto& entry : table->all_info) {
        // Entries name any width; only real screen sizes are asked for.
        const float w = std::isfinite(entry.width) && entry.width >= 1 && entry.width <= 100000 ? entry.width : 1080;
        for (float h : {1.0f, 1920.0f, 2340.0f}) {
            CheckFit(w, h, engine::Rect(0, 0, w, h), entry.deviceModel, *table);
            CheckFit(w, h, engine::Rect(0, 0, w, h * 0.9f), "HUAWEI " + entry.deviceModel, *table);
        }
    }
    CheckFit(1080, 1920, engine::Rect(1200, -40, -300, 5000), "HUAWEI", *table);
    return 0;
}
