/*
 * Builds each sound of the game by mixing synthesized voices into a Clip. A maker sizes the clip
 * in seconds, adds voices at time offsets, may run Reverb over the result, and calls Finish last,
 * because Finish sets the peak level and fades both ends of whatever is there. AllClips pairs
 * names with makers, and no sound is computed until a caller runs the maker. Voices that run past
 * the end of a clip are cut there, so offsets and durations have to be chosen together with the
 * clip length.
 */
#include "sound/Clips.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace sound {

namespace {

// A card flick: a short band of noise that falls in pitch.
void Flick(Clip& c, double at, double gain, uint32_t seed, double pitch = 1.0) {
  // The same seed repeats the same noise exactly, so callers that play several flicks give each
  // its own seed.
  NoiseBurst(c, at, 0.06, 3800 * pitch, 1900 * pitch, 1.4, gain, 0.002, 0.012, seed);
  Sine(c, at + 0.008, 0.03, 320 * pitch, 220 * pitch, gain * 0.25, 0.002, 0.008);
}

Clip Button() {
  Clip c(0.09);
  Sine(c, 0, 0.08, 1500, 820, 0.8, 0.002, 0.018);
  NoiseBurst(c, 0, 0.02, 6000, 4000, 0.9, 0.25, 0.001, 0.004, 3);
  c.Finish(0.8);
  return c;
}

Clip PokerMove() {
  Clip c(0.2);
  // By 0.12 s, when the low tone enters, this hiss has decayed to exp(-2), about 0.14 of its peak,
  // so the two are heard one after the other.
  NoiseBurst(c, 0, 0.16, 2600, 1300, 1.1, 0.9, 0.02, 0.05, 11);
  Sine(c, 0.12, 0.06, 200, 150, 0.35, 0.002, 0.015);
  c.Finish(0.75);
  return c;
}

Clip Shake() {
  Clip c(0.34);
  for (int i = 0; i < 2; ++i) {
    // The first tone starts at 233 Hz and the second at 196 Hz. Each lasts 0.12 s, so at a 0.14 s
    // step they never overlap.
    const double at = i * 0.14, f = i ? 196 : 233;
    Sine(c, at, 0.12, f, f * 0.94, 0.8, 0.004, 0.04);
    Sine(c, at, 0.12, f * 2, f * 1.9, 0.2, 0.004, 0.025);
  }
  c.Finish(0.7);
  return c;
}

// Needs at least one note, since the code below uses notes.front() and notes.size() - 1.
Clip Fanfare(double seconds, const std::vector<int>& notes, double step, bool chord_end) {
  Clip c(seconds);
  for (size_t i = 0; i < notes.size(); ++i) {
    const bool last = i + 1 == notes.size();
    // Inner notes last 1.6 steps and overlap the next one, while the last is held until 0.2 s
    // before the end. For Victory that is 1.5 - 0.13 * 3 - 0.2 = 0.91 s.
    const double dur = last ? seconds - step * i - 0.2 : step * 1.6;
    Brass(c, step * i, dur, NoteHz(notes[i]), 0.45);
    Bell(c, step * i, 0.5, NoteHz(notes[i] + 12), 0.12);
  }
  if (chord_end) {
    // A major chord built on the first note enters together with the last one: 72 gives 72, 76 and
    // 79.
    const double at = step * (notes.size() - 1);
    for (int n : {notes.front(), notes.front() + 4, notes.front() + 7})
      Pad(c, at, seconds - at - 0.05, NoteHz(n), 0.18);
  }
  for (int k = 0; k < 6; ++k) Bell(c, step * (notes.size() - 1) + 0.05 + k * 0.07, 0.35, NoteHz(96 + (k % 3) * 4), 0.06);
  Reverb(c, 0.35);
  c.Finish();
  return c;
}

Clip Riffle(double seconds, int cards, double spacing, uint32_t seed) {
  Clip c(seconds);
  Noise jitter(seed);
  for (int i = 0; i < cards; ++i) {
    // The jitter of -1 to 1 becomes a delay of 0 to 0.4 spacings. It is never negative, and
    // neighbouring cards stay at least 0.6 spacings apart and in order.
    const double at = i * spacing + jitter.Next() * spacing * 0.2 + spacing * 0.2;
    Flick(c, at, 0.55 + 0.15 * jitter.Next(), seed + i, 1.0 + 0.08 * jitter.Next());
  }
  c.Finish(0.7);
  return c;
}

Clip Twinkle(double seconds, const std::vector<int>& notes, double step, double gain) {
  Clip c(seconds);
  // Every bell rings until the end of the clip. Bell derives its decay from its duration, so later
  // notes die away faster.
  for (size_t i = 0; i < notes.size(); ++i) Bell(c, i * step, seconds - i * step, NoteHz(notes[i]), gain, 3.5, 1.6);
  Reverb(c, 0.3);
  c.Finish(0.8);
  return c;
}

Clip OpenCard() {
  Clip c(0.12);
  NoiseBurst(c, 0, 0.05, 5200, 3000, 1.2, 0.9, 0.001, 0.01, 21);
  Sine(c, 0.01, 0.07, 900, 600, 0.3, 0.002, 0.02);
  c.Finish(0.7);
  return c;
}

Clip AddCard() {
  Clip c(0.14);
  NoiseBurst(c, 0, 0.08, 1400, 700, 0.8, 0.8, 0.002, 0.02, 31);
  Sine(c, 0, 0.1, 300, 180, 0.55, 0.002, 0.025);
  c.Finish(0.7);
  return c;
}

Clip Sweep(double seconds, double f0, double f1, double gain) {
  Clip c(seconds);
  // Attack and decay are fractions of the length, so the shape holds for any duration. The glide
  // works both ways: 420 to 900 rises, 820 to 360 falls.
  Sine(c, 0, seconds, f0, f1, gain, seconds * 0.25, seconds * 0.35);
  Sine(c, 0, seconds, f0 * 2, f1 * 2, gain * 0.2, seconds * 0.25, seconds * 0.3);
  NoiseBurst(c, 0, seconds, f0 * 3, f1 * 3, 2.0, gain * 0.25, seconds * 0.3, seconds * 0.3, 41);
  c.Finish(0.6);
  return c;
}

Clip AddExp() {
  // A rising run of soft bells over the bar's 1.5 s fill.
  Clip c(1.8);
  const int scale[] = {0, 2, 4, 7, 9};
  for (int i = 0; i < 15; ++i) {
    // Climbs a five-note scale, one octave higher after every five steps: i = 7 gives 72 + 12 + 4
    // = 88. The last bell starts at 1.33 s and ends at 1.73 s, inside the clip.
    const int note = 72 + 12 * (i / 5) + scale[i % 5];
    Bell(c, i * 0.095, 0.4, NoteHz(note), 0.18 + 0.01 * i, 3.0, 1.2);
  }
  NoiseBurst(c, 0, 1.6, 1500, 6000, 3.0, 0.08, 0.8, 0.5, 51);
  Reverb(c, 0.3);
  c.Finish(0.75);
  return c;
}

Clip Coins() {
  Clip c(0.75);
  const double freqs[] = {2093, 2637, 2349, 3136};
  for (int i = 0; i < 4; ++i) Bell(c, i * 0.07, 0.5, freqs[i], 0.3, 1.41, 2.6);
  Reverb(c, 0.2);
  c.Finish(0.75);
  return c;
}

Clip Pop(double seconds, int note) {
  Clip c(seconds);
  Sine(c, 0, 0.08, 500, 1300, 0.6, 0.004, 0.03);
  Bell(c, 0.05, seconds - 0.05, NoteHz(note), 0.4, 3.5, 1.4);
  Reverb(c, 0.25);
  c.Finish(0.8);
  return c;
}

Clip OpenChest() {
  Clip c(1.0);
  Sine(c, 0, 0.25, 140, 90, 0.8, 0.003, 0.07);
  NoiseBurst(c, 0, 0.12, 900, 500, 0.8, 0.4, 0.002, 0.03, 61);
  // The last bell starts at 0.12 + 4 * 0.07 = 0.4 s and lasts 0.6 s, ending exactly with the clip.
  for (int i = 0; i < 5; ++i) Bell(c, 0.12 + i * 0.07, 0.6, NoteHz(84 + i * 3), 0.2, 3.5, 1.4);
  Reverb(c, 0.3);
  c.Finish(0.8);
  return c;
}

Clip Wheel() {
  // Ticks that slow down as the wheel settles.
  Clip c(3.4);
  double t = 0, gap = 0.045;
  int i = 0;
  // Each gap is 4.5% longer than the one before. This gives 33 ticks, the last near 3.09 s, by
  // which time the gap has grown from 0.045 to about 0.18 s.
  while (t < 3.1) {
    NoiseBurst(c, t, 0.02, 3500, 2500, 2.0, 0.6, 0.0005, 0.004, 71 + i);
    Sine(c, t, 0.025, 1200, 1000, 0.25, 0.0005, 0.006);
    t += gap;
    gap *= 1.045;
    ++i;
  }
  Bell(c, 3.0, 0.4, NoteHz(84), 0.3);
  c.Finish(0.7);
  return c;
}

Clip Marimba(double seconds, const std::vector<int>& notes, double step) {
  Clip c(seconds);
  for (size_t i = 0; i < notes.size(); ++i) {
    const double f = NoteHz(notes[i]);
    Sine(c, i * step, 0.5, f, f, 0.5, 0.002, 0.12);
    // An overtone two octaves up that fades six times faster than the main tone, so it colours
    // only the strike.
    Sine(c, i * step, 0.2, f * 4, f * 4, 0.12, 0.001, 0.02);
  }
  Reverb(c, 0.25);
  c.Finish(0.8);
  return c;
}

Clip Stamp() {
  Clip c(0.4);
  Sine(c, 0, 0.3, 110, 60, 0.9, 0.002, 0.06);
  NoiseBurst(c, 0, 0.1, 1200, 400, 0.7, 0.7, 0.001, 0.02, 81);
  c.Finish(0.85);
  return c;
}

Clip Unlock() {
  Clip c(0.7);
  NoiseBurst(c, 0, 0.03, 4000, 3000, 2.0, 0.5, 0.0005, 0.005, 91);
  NoiseBurst(c, 0.06, 0.03, 3000, 2200, 2.0, 0.6, 0.0005, 0.006, 92);
  Bell(c, 0.1, 0.6, NoteHz(88), 0.35);
  Bell(c, 0.18, 0.52, NoteHz(95), 0.25);
  Reverb(c, 0.3);
  c.Finish(0.8);
  return c;
}

Clip BuyTheme() {
  Clip c(0.9);
  Bell(c, 0, 0.4, 2637, 0.3, 1.41, 2.4);
  Bell(c, 0.06, 0.4, 3136, 0.25, 1.41, 2.4);
  for (int n : {79, 83, 86, 91}) Bell(c, 0.14, 0.75, NoteHz(n), 0.16, 3.5, 1.2);
  Reverb(c, 0.3);
  c.Finish(0.8);
  return c;
}

Clip Celebration() {
  // About four seconds of arpeggios over I - IV - V - I while the cards fly.
  Clip c(4.5);
  const int chords[4][3] = {{60, 64, 67}, {65, 69, 72}, {67, 71, 74}, {72, 76, 79}};
  for (int bar = 0; bar < 4; ++bar) {
    const double at = bar * 1.0;
    // Each chord lasts 1.15 s in a one-second bar, so it fades out under the start of the next.
    for (int n : chords[bar]) Pad(c, at, 1.15, NoteHz(n), 0.08);
    for (int k = 0; k < 8; ++k) {
      // k % 3 cycles through the chord and k / 3 lifts each round by an octave. In the first bar k
      // = 7 gives 64 + 12 * 3 = 100.
      const int note = chords[bar][k % 3] + 12 * (1 + k / 3);
      Bell(c, at + k * 0.125, 0.45, NoteHz(note), 0.16, 3.5, 1.3);
    }
  }
  // The last of these would ring until 4.73 s; the clip stops it at 4.5 s and Finish fades the
  // cut.
  for (int k = 0; k < 8; ++k) Bell(c, 4.0 + k * 0.04, 0.45, NoteHz(96 + (k % 4) * 3), 0.05);
  Reverb(c, 0.35);
  c.Finish(0.75);
  return c;
}

Clip Magic() {
  Clip c(1.3);
  // Rises two semitones per bell up to the cap of 100, reached at i = 12; the last five bells
  // repeat that note.
  for (int i = 0; i < 18; ++i) Bell(c, i * 0.05, 0.4, NoteHz(std::min(100, 76 + i * 2)), 0.12, 2.0, 1.0);
  Sine(c, 0, 1.0, 300, 1800, 0.2, 0.4, 0.3);
  NoiseBurst(c, 0, 1.2, 3000, 9000, 4.0, 0.15, 0.5, 0.4, 101);
  Reverb(c, 0.4);
  c.Finish(0.75);
  return c;
}

Clip Fold() {
  // Thirteen cards gathered into a run, then a chime.
  Clip c(1.0);
  // The flicks drop in pitch from 1.15 to 0.97. The last starts at 0.36 s and ends as the chime
  // enters at 0.42 s.
  for (int i = 0; i < 13; ++i) Flick(c, i * 0.03, 0.5, 111 + i, 1.15 - i * 0.015);
  Bell(c, 0.42, 0.55, NoteHz(84), 0.35);
  Bell(c, 0.5, 0.5, NoteHz(91), 0.25);
  Reverb(c, 0.3);
  c.Finish(0.8);
  return c;
}

// The step must not be negative, as it indexes the scale. Steps 0 to 9 give notes 72 to 93; step 7
// is 72 + 12 + 4 = 88.
Clip CollectNote(int step) {
  const int scale[] = {0, 2, 4, 7, 9};
  const int note = 72 + 12 * (step / 5) + scale[step % 5];
  Clip c(0.35);
  Pluck(c, 0, 0.35, NoteHz(note), 0.8, 0.6);
  c.Finish(0.7);
  return c;
}

}  // namespace

std::vector<ClipDef> AllClips() {
  std::vector<ClipDef> clips = {
      {"Button", Button},
      {"PokerMove", PokerMove},
      {"Shake", Shake},
      {"Victory", [] { return Fanfare(1.5, {72, 76, 79, 84}, 0.13, true); }},
      {"DealPokers", [] { return Riffle(1.6, 54, 0.0265, 7); }},
      {"Minideal", [] { return Riffle(0.45, 10, 0.022, 8); }},
      {"Star", [] { return Twinkle(0.7, {88, 95, 100}, 0.08, 0.3); }},
      {"OpenCard", OpenCard},
      {"AddCard", AddCard},
      {"RewardPoker", [] { return Twinkle(1.0, {84, 91, 96}, 0.09, 0.3); }},
      {"ui_open", [] { return Sweep(0.18, 420, 900, 0.6); }},
      {"ui_close", [] { return Sweep(0.15, 820, 360, 0.55); }},
      {"add_exp", AddExp},
      {"coin_shengcheng", Coins},
      {"reward_baoxiang", [] { return Pop(0.55, 88); }},
      {"open_chest", OpenChest},
      {"get_star", [] { return Twinkle(0.55, {93, 100}, 0.07, 0.32); }},
      {"turntable", Wheel},
      {"daily_bonus", [] { return Twinkle(1.1, {79, 84, 88, 91}, 0.1, 0.26); }},
      {"quest_complete", [] { return Marimba(0.7, {84, 91}, 0.12); }},
      {"challenge_complete", [] { return Fanfare(1.7, {67, 72, 76, 79, 84}, 0.12, true); }},
      {"zhang", Stamp},
      {"upgrade", [] { return Fanfare(1.4, {72, 76, 79, 84, 88}, 0.08, true); }},
      {"unlock_card", Unlock},
      {"buy_theme", BuyTheme},
      {"victory_animation", Celebration},
      {"level_complete", [] { return Marimba(1.0, {79, 83, 86, 91}, 0.1); }},
      {"magic", Magic},
      {"Fold", Fold},
      {"victory_popup", [] { return Fanfare(1.5, {79, 84, 88, 91}, 0.11, true); }},
  };
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "collect_a_card_%02d", i);
    // i is captured by value because the maker runs after the loop has ended. The name is copied
    // into a std::string, so the buffer can be reused.
    clips.push_back({name, [i] { return CollectNote(i - 1); }});
  }
  return clips;
}

}  // namespace sound
