/*
 * Hands out one shared manager and, once unlocked, turns changes of the window's shape into
 * orientation events. Get keeps what it finds or creates in a static handle, so later calls skip
 * the search.
 */
#include "ui_kit/ScreenOrientationManager.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tarnwick::ScreenOrientations {

ScreenOrientationManager* ScreenOrientationManager::Get() {
    // A manager already being destroyed is passed over, and the search below replaces the handle.
    if (ScreenOrientationManager* held = manager.get(); held && !held->IsDestroying()) return held;
    ScreenOrientationManager* found = engine::World::Current().FindObjectOfType<ScreenOrientationManager>();
    if (!found) found = engine::GameObject::Create(kObjectName)->AddComponent<ScreenOrientationManager>();
    manager = found;
    return found;
}

void ScreenOrientationManager::Awake() {
    tarnwickOrientation = TarnwickOrientation::Portrait;
    IsLockScreen = true;
}

void ScreenOrientationManager::LockScreen(bool) {}

void ScreenOrientationManager::UpdateRepeating() {
    if (IsLockScreen) return;
    // A desktop window has no device turn: its shape stands for it, and the
    // window is never turned by the game.
    const TarnwickOrientation family = engine::Screen::width() > engine::Screen::height()
                                           ? TarnwickOrientation::Landscape
                                           : TarnwickOrientation::Portrait;
    if (family == tarnwickOrientation) return;
    // Stored before the event is raised, so a listener that reads the field sees the new family. A
    // square window counts as portrait.
    tarnwickOrientation = family;
    orientationChange.Raise(family);
}

}  // namespace Tarnwick::ScreenOrientations
