#pragma once
#include <string>
#include <vector>

#include "art/CardArt.h"
#include "art/Output.h"

namespace art {

// Skins: group g = skin id + 1. Win animations: closed paths in pixels of the
// 1080 x 1920 reference screen, y pointing up.
int SkinGroupCount();
int AnimationCount();
std::vector<Vec2> AnimationPath(int id);

void WriteThemeArt(const Output& out);

}  // namespace art
