/*
 * Builds sounds by adding layers into a clip: the tone and noise functions turn a start time into
 * a sample index, compute a value per sample from a contour, an envelope and an oscillator or
 * filter, and pass it to Clip::Add, which sums it with what is there. AddSine and AddHarmonics
 * share AddPartials, bells are stacked sines, and AddVoice runs its own harmonic loop. Noise goes
 * through NoiseFilter, a chain of Biquads. Sums may pass 1, so Normalize belongs after the last
 * layer. A Noise object keeps its state between calls, so reordering noise layers changes their
 * samples.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace PlaceholderAudio {

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;

// Sums harmonics of one running phase along a pitch contour, so glides stay click-free.
// Harmonics fade out as they near `maxHz` instead of dropping out with a click.
void AddPartials(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
                 const Tremolo& tremolo, double rolloff, double maxHz, int maxHarmonic) {
  const double rate = clip.SampleRate();
  // Stays under half the sample rate, where harmonics would fold back as false tones: at 44100 the
  // cap is 19845 Hz.
  const double limit = std::min(maxHz, 0.45 * rate);
  const long first = clip.IndexOf(start);
  const long count = static_cast<long>(std::lround(length * rate));
  double phase = 0.0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double f = hz(t / length);
    // The fundamental is added outside the loop and is not tested against the limit, which AddSine
    // relies on when it passes a limit of 0.
    double value = std::sin(phase);
    for (int k = 2; k <= maxHarmonic && k * f < limit; ++k) {
      // Full level up to 90% of the limit, then a straight fade: with a limit of 2600, a harmonic
      // at 2470 gets 130 / 260 = 0.5.
      const double edge = std::clamp((limit - k * f) / (0.1 * limit), 0.0, 1.0);
      value += edge * std::sin(k * phase) / std::pow(static_cast<double>(k), rolloff);
    }
    clip.Add(first + i, amp * env.At(t, length) * tremolo.At(t) * value);
    // Adding up the phase keeps the wave continuous while f changes; sin(TWO_PI * f * t) would
    // jump. Dropping whole turns is harmless because k is an integer.
    phase = std::fmod(phase + TWO_PI * f / rate, TWO_PI);
  }
}

// The shaping filters of a noise shape followed by its ceiling.
class NoiseFilter {
 public:
  NoiseFilter(const NoiseShape& noiseShape, int rate) : shape(noiseShape) {
    for (int i = 0; i < shape.stages; ++i) stages.emplace_back(shape.kind, rate);
    for (int i = 0; i < 2; ++i) {
      ceiling.emplace_back(Biquad::Kind::LowPass, rate);
      ceiling.back().Tune(shape.ceilingHz, 0.707);
    }
    Retune(0.0);
  }
  // Changes coefficients only. The stages keep their past samples, so a sweep runs on without
  // restarting the filter.
  void Retune(double u) {
    for (Biquad& stage : stages) stage.Tune(shape.hz(u), shape.q);
  }
  double Process(double x) {
    for (Biquad& stage : stages) x = stage.Process(x);
    for (Biquad& stage : ceiling) x = stage.Process(x);
    return x;
  }

 private:
  // A reference, so the shape must outlive the filter.
  const NoiseShape& shape;
  std::vector<Biquad> stages;
  std::vector<Biquad> ceiling;
};

}  // namespace

Clip::Clip(int rate, double seconds, bool looping)
    : sampleRate(rate), loops(looping), samples(static_cast<std::size_t>(std::lround(seconds * rate))) {}

long Clip::IndexOf(double seconds) const { return std::lround(seconds * sampleRate); }

void Clip::Add(long index, double value) {
  const long size = Size();
  // The remainder of a negative index is negative in C++, hence the second step: with size 100,
  // index -3 becomes 97.
  if (loops) index = ((index % size) + size) % size;
  if (index < 0 || index >= size) return;
  samples[static_cast<std::size_t>(index)] += static_cast<float>(value);
}

void Clip::Normalize(double peak) {
  float largest = 0.0f;
  for (float s : samples) largest = std::max(largest, std::abs(s));
  // A silent clip stays as it is; the gain would divide by zero.
  if (largest == 0.0f) return;
  const double gain = peak / largest;
  for (float& s : samples) s = static_cast<float>(s * gain);
}

double Envelope::At(double t, double length) const {
  if (t < 0.0 || t > length) return 0.0;
  double level = attack > 0.0 && t < attack ? t / attack : 1.0;
  // Decay is timed from the end of the attack: with attack 0.1 and decay 0.5, the level at t = 0.6
  // is exp(-1), about 0.37. Release then multiplies this, so the stages may overlap.
  if (decay > 0.0 && t > attack) level *= std::exp(-(t - attack) / decay);
  if (release > 0.0 && t > length - release) level *= (length - t) / release;
  return std::max(level, 0.0);
}

Contour Steady(double hz) {
  return [hz](double) { return hz; };
}

Contour Glide(double fromHz, double toHz) {
  // Equal steps of u give equal pitch ratios: 220 to 880 passes 440 halfway. Both ends must be
  // above zero.
  return [fromHz, toHz](double u) { return fromHz * std::pow(toHz / fromHz, u); };
}

Contour Arc(double fromHz, double peakHz, double toHz, double peakAt) {
  return [=](double u) {
    // Both branches give peakHz at peakAt, so the pitch does not jump. Arc(100, 135, 90, 0.3) at u
    // = 0.65 is halfway down its fall, about 110 Hz.
    if (u < peakAt) return fromHz * std::pow(peakHz / fromHz, u / peakAt);
    return peakHz * std::pow(toHz / peakHz, (u - peakAt) / (1.0 - peakAt));
  };
}

double Tremolo::At(double t) const {
  if (hz <= 0.0 || depth <= 0.0) return 1.0;
  // Only ever lowers the level, between 1 and 1 - depth: a depth of 0.5 swings between 1 and 0.5.
  return 1.0 - depth * 0.5 * (1.0 + std::sin(TWO_PI * hz * t));
}

double Noise::Next() {
  // These steps never turn a nonzero state into zero, and zero would repeat forever; the
  // constructor therefore replaces a zero seed.
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<double>(state) / 2147483648.0 - 1.0;
}

double Noise::Between(double low, double high) { return low + (high - low) * 0.5 * (Next() + 1.0); }

void Biquad::Tune(double hz, double q) {
  const double w = TWO_PI * std::clamp(hz, 10.0, 0.45 * sampleRate) / sampleRate;
  const double alpha = std::sin(w) / (2.0 * q);
  const double c = std::cos(w);
  double n0 = 0, n1 = 0, n2 = 0;
  switch (kind) {
    case Kind::LowPass:
      n0 = (1.0 - c) / 2.0, n1 = 1.0 - c, n2 = (1.0 - c) / 2.0;
      break;
    case Kind::HighPass:
      n0 = (1.0 + c) / 2.0, n1 = -(1.0 + c), n2 = (1.0 + c) / 2.0;
      break;
    case Kind::BandPass:
      n0 = alpha, n1 = 0.0, n2 = -alpha;
      break;
  }
  const double d0 = 1.0 + alpha;
  // Dividing by d0 makes the leading feedback coefficient 1, which is why Process has no division.
  b0 = n0 / d0, b1 = n1 / d0, b2 = n2 / d0;
  a1 = -2.0 * c / d0, a2 = (1.0 - alpha) / d0;
}

double Biquad::Process(double x) {
  const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // The older values must move first, or x1 and y1 would be overwritten before being saved.
  x2 = x1, x1 = x, y2 = y1, y1 = y;
  return y;
}

void AddSine(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
             const Tremolo& tremolo) {
  AddPartials(clip, start, length, hz, amp, env, tremolo, 0.0, 0.0, 1);
}

void AddHarmonics(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
                  double rolloff, double maxHz, const Tremolo& tremolo) {
  // 64 is a ceiling on the work; maxHz usually ends the series sooner, as 100 Hz under 2600 stops
  // at harmonic 25.
  AddPartials(clip, start, length, hz, amp, env, tremolo, rolloff, maxHz, 64);
}

void AddVoice(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
              const Vowel& from, const Vowel& to, const Growl& growl, double maxHz) {
  const double rate = clip.SampleRate();
  const double limit = std::min(maxHz, 0.45 * rate);
  const long first = clip.IndexOf(start);
  const long count = static_cast<long>(std::lround(length * rate));
  // A resonance lets through the harmonics within about its width of its centre.
  auto resonance = [](double f, double centre, double width) {
    const double d = (f - centre) / width;
    // 1 at the centre and one half at one width away.
    return 1.0 / (1.0 + d * d);
  };
  double phase = 0.0, growlPhase = 0.0;
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = t / length;
    const double f = hz(u) * (1.0 + 0.012 * std::sin(TWO_PI * 5.5 * t));
    const double f1 = from.f1 + (to.f1 - from.f1) * u, f2 = from.f2 + (to.f2 - from.f2) * u,
                 f3 = from.f3 + (to.f3 - from.f3) * u;
    double value = 0.0;
    for (int k = 1; k <= 64 && k * f < limit; ++k) {
      const double fk = k * f;
      const double edge = std::clamp((limit - fk) / (0.1 * limit), 0.0, 1.0);
      // The 0.08 floor keeps harmonics between resonances faintly present. Widths grow with the
      // centre: f1 = 500 gives 150 Hz.
      const double shape = 0.08 + resonance(fk, f1, 0.18 * f1 + 60.0) + 0.7 * resonance(fk, f2, 0.12 * f2 + 80.0) +
                           0.25 * resonance(fk, f3, 0.08 * f3 + 100.0);
      value += edge * shape * std::sin(k * phase) / std::sqrt(static_cast<double>(k));
    }
    const double ease = growl.easeAt > 0.0 ? std::clamp(u / growl.easeAt, 0.0, 1.0) : 1.0;
    // With depth 0.6 and easeAt 0.45, the depth is 0.6 at u = 0, 0.4 at 0.225, and 0.2 from 0.45
    // on.
    const double depth = growl.depth * (1.0 - ease * 2.0 / 3.0);
    const double shake = growl.hz > 0.0 ? 1.0 - depth * 0.5 * (1.0 + std::sin(growlPhase)) : 1.0;
    clip.Add(first + i, amp * env.At(t, length) * shake * value);
    phase = std::fmod(phase + TWO_PI * f / rate, TWO_PI);
    // The rate varies by 15% either way, so the growl needs its own running phase.
    growlPhase = std::fmod(growlPhase + TWO_PI * growl.hz * (1.0 + 0.15 * std::sin(TWO_PI * 3.1 * t)) / rate, TWO_PI);
  }
}

void AddBell(Clip& clip, double start, double hz, double amp, double decay, double maxHz) {
  constexpr double PARTIAL_LEVEL[] = {1.0, 0.35, 0.12};
  // After six decay times the fundamental is down to about 0.25%, so the end is not heard as a
  // cut.
  const double length = decay * 6.0;
  for (int k = 1; k <= 3; ++k) {
    // High notes lose overtones: under 2900 Hz, E6 (about 1319 Hz) keeps two partials and D7
    // (about 2349 Hz) only its fundamental.
    if (k * hz > maxHz) break;
    const Envelope env{0.002, decay / k, 0.02};
    AddSine(clip, start, length, Steady(k * hz), amp * PARTIAL_LEVEL[k - 1], env);
  }
}

void AddNoise(Clip& clip, Noise& noise, double start, double length, double amp, const Envelope& env,
              const NoiseShape& shape) {
  const double rate = clip.SampleRate();
  NoiseFilter filter(shape, clip.SampleRate());
  const long first = clip.IndexOf(start);
  const long count = static_cast<long>(std::lround(length * rate));
  for (long i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / rate;
    // Retuning every 32 samples, about 0.7 ms at 44100, follows the sweep without recomputing
    // sines and powers per sample.
    if (i % 32 == 0) filter.Retune(t / length);
    clip.Add(first + i, amp * env.At(t, length) * filter.Process(noise.Next()));
  }
}

void AddNoiseBed(Clip& clip, Noise& noise, double amp, const NoiseShape& shape, double crossfade) {
  // Without wrapping, Clip::Add would drop the tail meant for the start.
  if (!clip.Loops()) throw std::logic_error("a noise bed belongs to a looping clip");
  const double rate = clip.SampleRate();
  NoiseFilter filter(shape, clip.SampleRate());
  const long size = clip.Size();
  const long fade = static_cast<long>(std::lround(crossfade * rate));
  // Settle the filters first, so the bed does not start with their transient.
  for (long i = 0; i < fade; ++i) filter.Process(noise.Next());
  // Indices from size on wrap to the head. For 4 s at 44100 with a 0.3 s crossfade, i = 176400
  // lands on sample 0 at weight 1, where the head had weight 0.
  for (long i = 0; i < size + fade; ++i) {
    const double value = filter.Process(noise.Next());
    // Equal-power weights: the head fades in exactly as the tail (written over it) fades out.
    double weight = 1.0;
    if (i < fade) weight = std::sin(0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade));
    if (i >= size)
      weight = std::cos(0.5 * std::numbers::pi * static_cast<double>(i - size) / static_cast<double>(fade));
    clip.Add(i, amp * weight * value);
  }
}

double NoteHz(const char* name) {
  // Semitones above C, because octave numbers change at C, not at A.
  static const int STEP[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const std::string text(name);
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("bad note " + text);
  int semitone = STEP[text[0] - 'A'];
  std::size_t pos = 1;
  if (text[pos] == '#') ++semitone, ++pos;
  if (text[pos] == 'b') --semitone, ++pos;
  const int octave = std::stoi(text.substr(pos));
  // Bb3 gives 11 - 1 = 10, then 12 * 4 + 10 = 58, eleven semitones below A4 (69), about 233 Hz.
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace PlaceholderAudio
