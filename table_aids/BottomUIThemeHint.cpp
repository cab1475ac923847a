/*
 * Puts a red dot on btn_theme when ThemeHelper has one to show; a button that already carries a
 * dot is left alone.
 */
#include "table_aids/BottomUI.h"

#include "themes/ThemeHelper.h"
#include "ui_kit/MyEffectHelper.h"

#include "engine/scene/Transform.h"

void BottomUI::SetThemeHint() {
    if (!ThemeHelper::HadRedDot()) return;
    engine::Transform* theme = transform()->Find("btn_theme");
    if (!theme || Tarnwick::Helpers::MyEffectHelper::ExistRedDot(theme)) return;
    Tarnwick::Helpers::MyEffectHelper::CreateRedDot(theme, {45, 60}, 0.8f, 0);
}
