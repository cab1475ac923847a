#pragma once
#include <functional>
#include <string>
#include <vector>

#include "sound/Synth.h"

namespace sound {

struct ClipDef {
  std::string name;  // file stem; the encoding script picks the extension
  std::function<Clip()> make;
};

// Every clip of the game: the files the table plays by name, then the clips of
// the sound table's keys.
std::vector<ClipDef> AllClips();

}  // namespace sound
