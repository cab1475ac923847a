// Decodes every clip with SDL_mixer, as the game will, and reports its length.
// Usage: check_sounds FILE...
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>

int main(int argc, char** argv) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    std::fprintf(stderr, "check_sounds: no audio: %s\n", SDL_GetError());
    return 1;
  }
  Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  int bad = 0;
  for (int i = 1; i < argc; ++i) {
    Mix_Chunk* c = Mix_LoadWAV(argv[i]);
    if (!c) {
      std::fprintf(stderr, "check_sounds: %s: %s\n", argv[i], Mix_GetError());
      ++bad;
      continue;
    }
    // 44.1 kHz, 16-bit stereo after conversion.
    if (c->alen < 44100 * 4 / 50) {
      std::fprintf(stderr, "check_sounds: %s is shorter than 20 ms\n", argv[i]);
      ++bad;
    }
    Mix_FreeChunk(c);
  }
  Mix_CloseAudio();
  SDL_Quit();
  return bad == 0 ? 0 : 1;
}
