#pragma once
// The sound asset type is the audio engine's clip: packs load sounds as
// decoded clips that AudioSource plays.
#include "engine/audio/AudioClip.h"
