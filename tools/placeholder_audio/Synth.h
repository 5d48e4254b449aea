// Building blocks of the placeholder sounds: a mono clip buffer (which wraps around for
// loops, so a note ringing past the end of a loop sounds again at its start), sine
// partials and band-limited harmonic tones with pitch contours, bells, filtered noise
// from a fixed seed, and envelopes. Everything is deterministic: the same build writes
// the same samples.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace PlaceholderAudio {

// Kept below the band of the signal placeholders, so no effect can be heard as a command.
constexpr double EFFECT_MAX_HZ = 2900.0;

class Clip {
 public:
  Clip(int rate, double seconds, bool looping = false);

  int SampleRate() const { return sampleRate; }
  bool Loops() const { return loops; }
  long Size() const { return static_cast<long>(samples.size()); }
  long IndexOf(double seconds) const;
  const std::vector<float>& Samples() const { return samples; }

  // Out-of-range indices are dropped, or wrapped into the clip when it loops.
  void Add(long index, double value);
  // Scales the clip so that its largest magnitude is `peak`.
  void Normalize(double peak);

 private:
  int sampleRate;
  bool loops;
  std::vector<float> samples;
};

// Linear rise over `attack`, then exponential fall with time constant `decay` (none when
// 0), and a linear fade over the last `release` seconds of the note.
struct Envelope {
  double attack = 0.005;
  double decay = 0.0;
  double release = 0.01;
  double At(double t, double length) const;
};

// Frequency in Hz as a function of the position in the note, 0 at its start, 1 at its end.
using Contour = std::function<double(double)>;
Contour Steady(double hz);
Contour Glide(double fromHz, double toHz);                              // exponential
Contour Arc(double fromHz, double peakHz, double toHz, double peakAt);  // up, then down

// Amplitude wobble: the level swings by `depth` (0..1) `hz` times a second.
struct Tremolo {
  double hz = 0.0;
  double depth = 0.0;
  double At(double t) const;
};

// xorshift32: the same stream on every platform, unlike the standard distributions.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed == 0 ? 1u : seed) {}
  double Next();                            // uniform in [-1, 1)
  double Between(double low, double high);  // uniform in [low, high)

 private:
  std::uint32_t state;
};

// Second-order filter (the usual cookbook forms); the coefficients may be changed per
// sample for sweeps.
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind filterKind, int rate) : kind(filterKind), sampleRate(rate) {}
  void Tune(double hz, double q);
  double Process(double x);

 private:
  Kind kind;
  int sampleRate;
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

struct NoiseShape {
  Biquad::Kind kind = Biquad::Kind::LowPass;
  Contour hz = Steady(1000.0);
  double q = 0.707;
  int stages = 2;  // cascaded filters, for a steeper edge
  // Noise spills past any band filter; this extra steep low-pass keeps it out of the band
  // of the signals.
  double ceilingHz = 2200.0;
};

void AddSine(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
             const Tremolo& tremolo = {});

// Harmonics k = 1, 2, ... of the contour up to `maxHz`, harmonic k at amplitude 1/k^rolloff
// (1 is saw-like, 2 is mellow).
void AddHarmonics(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
                  double rolloff, double maxHz, const Tremolo& tremolo = {});

// The resonances of a vowel: harmonics near them sound out, those between them are quieter.
struct Vowel {
  double f1 = 500.0;
  double f2 = 1000.0;
  double f3 = 2400.0;
};

// The roughness of a growl: the level shakes `hz` times a second, by `depth` at the start
// of the note, easing to a third of that by `easeAt` (0..1 of the note). The rate wavers a
// little, so the shake sounds throaty rather than like a motor.
struct Growl {
  double hz = 0.0;
  double depth = 0.0;
  double easeAt = 1.0;
};

// A voice: the harmonics of a pitch contour up to `maxHz`, shaped by a vowel that moves
// from `from` to `to` over the note (a mouth opening or closing), with a slight vibrato
// and a growl.
void AddVoice(Clip& clip, double start, double length, const Contour& hz, double amp, const Envelope& env,
              const Vowel& from, const Vowel& to, const Growl& growl, double maxHz);

// A struck chime: the fundamental and its first overtones, the upper ones dying faster.
void AddBell(Clip& clip, double start, double hz, double amp, double decay, double maxHz = EFFECT_MAX_HZ);

// A burst of filtered noise (wraps like any note in a looping clip).
void AddNoise(Clip& clip, Noise& noise, double start, double length, double amp, const Envelope& env,
              const NoiseShape& shape);

// Steady filtered noise under a whole looping clip. Filtered noise does not repeat by
// itself, so it is rendered `crossfade` seconds past the end and that tail is faded into
// the start: the loop point cannot be heard.
void AddNoiseBed(Clip& clip, Noise& noise, double amp, const NoiseShape& shape, double crossfade);

double NoteHz(const char* name);  // "C4", "F#5", "Bb3"

}  // namespace PlaceholderAudio
