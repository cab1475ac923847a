#pragma once
#include "engine/scene/ComponentRegistry.h"

// The menus' and dialogs' component types that templates name.
void RegisterMenuComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());
