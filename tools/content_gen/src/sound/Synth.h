#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace sound {

constexpr int kRate = 44100;

// A mono clip being built: voices are mixed in at time offsets.
class Clip {
 public:
  explicit Clip(double seconds) : s_(static_cast<size_t>(seconds * kRate) + 1, 0.0f) {}
  std::vector<float>& Samples() { return s_; }
  double Seconds() const { return static_cast<double>(s_.size()) / kRate; }
  void Add(size_t i, double v) { if (i < s_.size()) s_[i] += static_cast<float>(v); }

  // Peak to the given level and short fades at both ends, so clips never click.
  // Also rounds off the top end, which keeps bells and card noises soft.
  void Finish(double peak = 0.89, double cutoff = 8500);
  void WriteWav(const std::string& path) const;

 private:
  std::vector<float> s_;
};

// Deterministic noise, so regenerating gives the same clips.
class Noise {
 public:
  explicit Noise(uint32_t seed = 1) : state_(seed) {}
  double Next();  // -1..1
 private:
  uint32_t state_;
};

// Two-pole band-pass/low-pass/high-pass (RBJ biquad).
class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q) { Set(kind, freq, q); }
  void Set(Kind kind, double freq, double q);
  double Process(double x);
 private:
  Kind kind_ = LowPass;
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Exponential decay after a linear attack.
double Env(double t, double attack, double decay);
double NoteHz(int midi);

// Voices, each mixed into the clip at time `at` (seconds) with a gain.
void Sine(Clip& c, double at, double dur, double f0, double f1, double gain, double attack, double decay);
void Bell(Clip& c, double at, double dur, double freq, double gain, double ratio = 3.5, double index = 1.3);
void Pluck(Clip& c, double at, double dur, double freq, double gain, double brightness = 0.5);
void NoiseBurst(Clip& c, double at, double dur, double f0, double f1, double q, double gain, double attack,
                double decay, uint32_t seed);
void Brass(Clip& c, double at, double dur, double freq, double gain);
void Pad(Clip& c, double at, double dur, double freq, double gain);
// A small room: feedback delays mixed back under the dry sound.
void Reverb(Clip& c, double mix, double decay = 0.5);

}  // namespace sound
