#pragma once
#include "engine/scene/ComponentRegistry.h"

// The progression screens' and widgets' component types that templates name.
void RegisterProgressionComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());
