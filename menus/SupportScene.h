#pragma once
#include "framework/BaseScene.h"

// The notice shown while the display is too long for the game; it does
// nothing beyond the scene base.
class SupportScene : public Tarnwick::ScenesManager::BaseScene {};
