#pragma once
#include "engine/scene/ComponentRegistry.h"

// The theme screens' component types that templates name.
void RegisterThemeComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());
