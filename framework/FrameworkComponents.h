#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateFields.h"
#include "framework/BaseScene.h"
#include "ui_kit/UICanvas.h"

#include <string>

namespace Tarnwick::Helpers {

// A screen's template properties: its canvases by path from the template root.
inline void BaseSceneFields(ScenesManager::BaseScene& s, engine::TemplateFields& f) {
    using Canvas = Tarnwick::UI::UIs::UICanvas;
    f.Ref<Canvas>("UICanvas", s.UICanvas.get(), [&s](Canvas* c) { s.UICanvas = c; });
    f.Ref<Canvas>("BackgroundCanvasUI", s.BackgroundCanvasUI.get(), [&s](Canvas* c) { s.BackgroundCanvasUI = c; });
}

// A screen type with the scene base's properties (and no others of its own).
template <typename T>
void RegisterScene(std::string name, engine::ComponentRegistry& registry = engine::ComponentRegistry::Global()) {
    registry.Register<T>(std::move(name), [](T& s, engine::TemplateFields& f) { BaseSceneFields(s, f); });
}

// The framework's component types that templates name.
void RegisterFrameworkComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());

}  // namespace Tarnwick::Helpers
