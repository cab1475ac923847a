#pragma once
#include "engine/scene/ComponentRegistry.h"

// The table's component types that templates name.
void RegisterTableComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());
