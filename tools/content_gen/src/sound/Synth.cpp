/*
 * Generates the voices and effects that clips are made of and saves the result as a WAV file. Each
 * voice turns its start and duration into sample counts and adds its samples to what the clip
 * already holds, so voices can overlap in any order. Reverb and Finish instead rewrite the whole
 * buffer, so they belong after the last voice, with Finish at the end.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace sound {

namespace {
constexpr double kTau = 2 * M_PI;
// Negative times become 0 first, because converting a negative double to size_t is undefined.
size_t Index(double t) { return static_cast<size_t>(std::max(0.0, t) * kRate); }
// Every voice tapers off over its last 4 ms instead of stopping dead.
double Tail(double t, double dur) { return std::clamp((dur - t) / 0.004, 0.0, 1.0); }
}  // namespace

double Noise::Next() {
  state_ = state_ * 1664525u + 1013904223u;
  // Drops the low 8 bits, the least random ones in this kind of generator. The other 24 bits
  // divided by 2^23 give 0 to just under 2, then -1 to just under 1.
  return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Replaces only the coefficients and keeps the past samples, so a running filter can be retuned
// without a restart. q must not be 0.
void Biquad::Set(Kind kind, double freq, double q) {
  kind_ = kind;
  // Caps the frequency at 0.45 of the sample rate, 19845 Hz, which stays below the half-rate
  // limit.
  const double w = kTau * std::min(freq, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2 * q), cw = std::cos(w);
  double b0, b1, b2;
  switch (kind) {
    case LowPass: b0 = (1 - cw) / 2; b1 = 1 - cw; b2 = (1 - cw) / 2; break;
    case HighPass: b0 = (1 + cw) / 2; b1 = -(1 + cw); b2 = (1 + cw) / 2; break;
    default: b0 = alpha; b1 = 0; b2 = -alpha; break;
  }
  const double a0 = 1 + alpha;
  b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
  a1_ = -2 * cw / a0; a2_ = (1 - alpha) / a0;
}

double Biquad::Process(double x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
  return y;
}

// An attack of 0 is allowed: t = 0 then skips the division and starts at full level.
double Env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double NoteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void Sine(Clip& c, double at, double dur, double f0, double f1, double gain, double attack, double decay) {
  double phase = 0;
  const size_t n = Index(dur), start = Index(at);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The glide is even in pitch, not in hertz: halfway from 300 to 1200 it is at 600. Both
    // frequencies must be above 0.
    const double f = f0 * std::pow(f1 / f0, t / dur);
    // Summing the phase step by step keeps the wave continuous while f changes; sin(kTau * f * t)
    // would give wrong pitches during a glide.
    phase += kTau * f / kRate;
    c.Add(start + i, gain * Env(t, attack, decay) * Tail(t, dur) * std::sin(phase));
  }
}

void Bell(Clip& c, double at, double dur, double freq, double gain, double ratio, double index) {
  const size_t n = Index(dur), start = Index(at);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // This phase modulation dies out quickly, so the strike is bright and the rest nears a plain
    // tone.
    const double mod = index * std::exp(-t * 9) * std::sin(kTau * freq * ratio * t);
    const double v = std::sin(kTau * freq * t + mod) + 0.25 * std::sin(kTau * freq * 2.01 * t) * std::exp(-t * 8);
    c.Add(start + i, gain * Env(t, 0.002, dur * 0.35) * Tail(t, dur) * v);
  }
}

void Pluck(Clip& c, double at, double dur, double freq, double gain, double brightness) {
  // Karplus-Strong: a noise-filled delay line averaged as it circulates.
  const size_t period = std::max<size_t>(2, static_cast<size_t>(kRate / freq));
  // The length of the line sets the pitch: 441 Hz needs 100 samples.
  std::vector<double> line(period);
  Noise noise(static_cast<uint32_t>(freq * 10));
  for (double& v : line) v = noise.Next();
  const size_t n = Index(dur), start = Index(at);
  size_t pos = 0;
  double prev = 0;
  for (size_t i = 0; i < n; ++i) {
    const double v = line[pos];
    const double next = line[(pos + 1) % period];
    // The two weights add up to 1. A brightness of 0.6 gives 0.794 and 0.206; a lower value
    // averages more and dulls the tone sooner.
    line[pos] = (0.5 + 0.49 * brightness) * v + (0.5 - 0.49 * brightness) * next;
    line[pos] *= 0.996;
    pos = (pos + 1) % period;
    prev = 0.7 * prev + 0.3 * v;
    const double t = static_cast<double>(i) / kRate;
    c.Add(start + i, gain * prev * Env(t, 0.001, dur * 0.5) * Tail(t, dur));
  }
}

void NoiseBurst(Clip& c, double at, double dur, double f0, double f1, double q, double gain, double attack,
                double decay, uint32_t seed) {
  Noise noise(seed);
  Biquad filter(Biquad::BandPass, f0, q);
  const size_t n = Index(dur), start = Index(at);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Retunes every 64 samples, about 1.5 ms, which follows the sweep closely without computing
    // new coefficients for each sample.
    if (i % 64 == 0) filter.Set(Biquad::BandPass, f0 * std::pow(f1 / f0, t / dur), q);
    c.Add(start + i, gain * Env(t, attack, decay) * Tail(t, dur) * filter.Process(noise.Next()) * 2.5);
  }
}

void Brass(Clip& c, double at, double dur, double freq, double gain) {
  // A few odd and even harmonics that brighten with the attack.
  const size_t n = Index(dur), start = Index(at);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Starts at 1 and falls towards 0.35, so the upper harmonics are strongest at the onset and
    // fade as the note is held.
    const double bright = 0.35 + 0.65 * std::exp(-t * 5);
    double v = 0;
    for (int h = 1; h <= 6; ++h) v += std::pow(bright, h - 1) * std::sin(kTau * freq * h * t) / h;
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (dur - t) / 0.08);
    c.Add(start + i, gain * env * v * (1 - 0.2 * t / dur));
  }
}

void Pad(Clip& c, double at, double dur, double freq, double gain) {
  const size_t n = Index(dur), start = Index(at);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double env = std::min(1.0, t / (dur * 0.3)) * std::min(1.0, (dur - t) / (dur * 0.4));
    // The second partial is 0.3% sharp and beats slowly against the first, about 1.3 times a
    // second at 440 Hz.
    const double v = std::sin(kTau * freq * t) + 0.5 * std::sin(kTau * freq * 1.003 * t + 1) +
                     0.25 * std::sin(kTau * freq * 2 * t);
    c.Add(start + i, gain * env * v * 0.6);
  }
}

void Reverb(Clip& c, double mix, double decay) {
  auto& s = c.Samples();
  const int delays[] = {1557, 1617, 1491, 1422};
  // The wet signal is gathered apart from s so that all four delays read the dry sound, not each
  // other's echoes.
  std::vector<float> wet(s.size(), 0.0f);
  for (int d : delays) {
    std::vector<double> buf(static_cast<size_t>(d), 0.0);
    size_t p = 0;
    double lp = 0;
    for (size_t i = 0; i < s.size(); ++i) {
      const double out = buf[p];
      lp = 0.6 * lp + 0.4 * out;
      // The echo is low-passed before it is fed back, so each round is duller. A decay below 1
      // keeps the loop from growing.
      buf[p] = s[i] + lp * decay;
      p = (p + 1) % buf.size();
      wet[i] += static_cast<float>(out * 0.25);
    }
  }
  for (size_t i = 0; i < s.size(); ++i) s[i] = static_cast<float>(s[i] * (1 - mix * 0.5) + wet[i] * mix);
}

void Clip::Finish(double peak, double cutoff) {
  Biquad a(Biquad::LowPass, cutoff, 0.707), b(Biquad::LowPass, cutoff, 0.707);
  for (float& v : s_) v = static_cast<float>(b.Process(a.Process(v)));
  float top = 0;
  for (float v : s_) top = std::max(top, std::fabs(v));
  // A silent clip has no peak, and scaling it would divide by zero.
  if (top > 0)
    for (float& v : s_) v = static_cast<float>(v * peak / top);
  // Normally 220 samples, about 5 ms. The limit of a quarter of the clip keeps the two fades from
  // meeting in a very short one.
  const size_t fade = std::min<size_t>(s_.size() / 4, kRate / 200);
  for (size_t i = 0; i < fade; ++i) {
    const float k = static_cast<float>(i) / static_cast<float>(fade);
    s_[i] *= k;
    s_[s_.size() - 1 - i] *= k;
  }
}

void Clip::WriteWav(const std::string& path) const {
  std::ofstream f(path, std::ios::binary);
  if (!f) throw std::runtime_error("cannot write " + path);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t bytes = static_cast<uint32_t>(s_.size() * 2);
  // The 36 counts the header bytes after this size field: 4 for WAVE, 24 for the format chunk and
  // 8 for the data chunk's header.
  f.write("RIFF", 4); u32(36 + bytes); f.write("WAVE", 4);
  f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
  f.write("data", 4); u32(bytes);
  for (float v : s_) {
    // Clamping first keeps the rounded value within -32767 to 32767, so the cast to 16 bits cannot
    // overflow.
    const auto q = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    u16(static_cast<uint16_t>(q));
  }
}

}  // namespace sound
