// Synthesises every sound clip as a 16-bit mono WAV into a folder; the
// regeneration script encodes them (MP3 for the files named by the table,
// Ogg Vorbis for the sound table's clips).
// Usage: sound_gen <out folder>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "sound/Clips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <out folder>\n", argv[0]);
    return 2;
  }
  try {
    std::filesystem::create_directories(argv[1]);
    for (const auto& def : sound::AllClips()) {
      sound::Clip c = def.make();
      c.WriteWav(std::string(argv[1]) + "/" + def.name + ".wav");
      std::printf("%s %.2f s\n", def.name.c_str(), c.Seconds());
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sound_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
