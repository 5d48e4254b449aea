#include "Sounds.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace PlaceholderAudio {

namespace {

constexpr int RATE = 44100;

// ---------------------------------------------------------------------------------------
// Signals. Each code is a rhythm of two tones, a low one and a high one, both above every
// effect; no two codes share the same pair. In a pattern 'l' sounds the low tone for one
// step, 'h' the high one, 'b' both at once, '.' is a rest.

constexpr double LOW_TONES[] = {3300, 3700, 4150, 4660, 5230};
constexpr double HIGH_TONES[] = {5870, 6590, 7400, 8300, 9320, 10460};

struct SignalCode {
  const char* pattern;
  int stepMs;
};

// Movements and single steps are short, the stop is the shortest, the behaviours and the
// framing of a program transfer the longest.
constexpr SignalCode SIGNAL_CODES[30] = {
    {"bb.lh.lh", 70},        // 01 forward
    {"bb.hl.hl", 70},        // 02 backward
    {"lhl.lhl", 80},         // 03 left
    {"hlh.hlh", 80},         // 04 right
    {"b.b", 110},            // 05 stop
    {"lhhlhhl.b", 90},       // 06 fly
    {"llhhllhh.b", 80},      // 07 fly low
    {"lh.lh.lh.b", 85},      // 08 fun
    {"hhl.hhl.b", 90},       // 09 scary
    {"bl.bl.bh", 95},        // 10 roar
    {"lhlhlh.bb", 75},       // 11 wag tail
    {"b.lll.hhh", 90},       // 12 spit fire
    {"lh..lh..lhb", 85},     // 13 cuddle
    {"l.h.l.h.bb", 90},      // 14 follow me
    {"hhll.hhll.b", 80},     // 15 escape
    {"lhb.lhb.lhb", 80},     // 16 avoid obstacle
    {"bbb.lh", 100},         // 17 attack
    {"hl..hl..b", 100},      // 18 reject
    {"lhh.lhh", 75},         // 19 tail right
    {"hll.hll", 75},         // 20 tail left
    {"lhlhlhlhb", 70},       // 21 led flashing
    {"lllh.hhhl", 80},       // 22 wings
    {"b.lhlh.hlhl.b", 85},   // 23 program start
    {"b.hlhl.lhlh.b", 85},   // 24 program end
    {"lh.b", 90},            // 25 single forward
    {"hl.b", 90},            // 26 single backward
    {"lhh.b", 80},           // 27 single right
    {"hll.b", 80},           // 28 single left
    {"bb.lhlhlh.hh.b", 80},  // 29 free mode start
    {"bb.hlhlhl.ll.b", 80},  // 30 sequence mode start
};

Clip MakeSignal(int index) {
  const SignalCode& code = SIGNAL_CODES[index];
  const double low = LOW_TONES[index % 5];
  const double high = HIGH_TONES[index / 5];
  const double step = code.stepMs / 1000.0;
  Clip clip(RATE, static_cast<double>(std::strlen(code.pattern)) * step);
  // Both tones carry the same energy, so two codes that share one tone still differ in half
  // of theirs, however their rhythms lean.
  const std::string pattern(code.pattern);
  const auto lowSteps =
      static_cast<double>(std::count_if(pattern.begin(), pattern.end(), [](char c) { return c == 'l' || c == 'b'; }));
  const auto highSteps =
      static_cast<double>(std::count_if(pattern.begin(), pattern.end(), [](char c) { return c == 'h' || c == 'b'; }));
  const double lowAmp = 0.45 / std::sqrt(lowSteps);
  const double highAmp = 0.45 / std::sqrt(highSteps);
  const Envelope pulse{0.004, 0.0, 0.004};
  for (std::size_t s = 0; s < pattern.size(); ++s) {
    const char c = pattern[s];
    const double start = static_cast<double>(s) * step;
    if (c == 'l' || c == 'b') AddSine(clip, start, step, Steady(low), lowAmp, pulse);
    if (c == 'h' || c == 'b') AddSine(clip, start, step, Steady(high), highAmp, pulse);
  }
  clip.Normalize(0.8);
  return clip;
}

// ---------------------------------------------------------------------------------------
// Sound effects. Soft, short and warm; everything stays below EFFECT_MAX_HZ.

using Kind = Biquad::Kind;

Clip MakeClick() {
  Clip clip(RATE, 0.04);
  Noise noise(11);
  AddSine(clip, 0.0, 0.04, Glide(1700, 1300), 0.5, {0.001, 0.006, 0.005});
  AddNoise(clip, noise, 0.0, 0.012, 0.2, {0.0005, 0.002, 0.002}, {Kind::BandPass, Steady(1200), 1.0});
  clip.Normalize(0.45);
  return clip;
}

// The charge and discharge of the loading ring; the discharge is started up to 1.5 s into
// its clip, so both last longer than that.
Clip MakeLoadActionStart() {
  Clip clip(RATE, 1.6);
  AddSine(clip, 0.0, 1.6, Glide(220, 660), 0.4, {0.3, 0.0, 0.12}, {6.0, 0.15});
  AddSine(clip, 0.0, 1.6, Glide(330, 990), 0.18, {0.4, 0.0, 0.12}, {6.0, 0.15});
  clip.Normalize(0.5);
  return clip;
}

Clip MakeLoadActionStop() {
  Clip clip(RATE, 1.6);
  AddSine(clip, 0.0, 1.6, Glide(660, 200), 0.4, {0.01, 0.9, 0.12});
  AddSine(clip, 0.0, 1.6, Glide(990, 300), 0.18, {0.01, 0.6, 0.12});
  clip.Normalize(0.5);
  return clip;
}

Clip MakeSceneAppear() {
  Clip clip(RATE, 1.0);
  const char* notes[] = {"C5", "E5", "G5", "C6"};
  for (int i = 0; i < 4; ++i) AddBell(clip, 0.08 * i, NoteHz(notes[i]), 0.5, 0.14);
  clip.Normalize(0.55);
  return clip;
}

Clip MakeBackgroundAppear() {
  Clip clip(RATE, 1.4);
  Noise noise(23);
  AddNoise(clip, noise, 0.0, 1.4, 0.8, {0.6, 0.0, 0.7}, {Kind::LowPass, Glide(300, 1400), 0.7});
  AddSine(clip, 0.0, 1.4, Glide(196, 262), 0.15, {0.5, 0.0, 0.6});
  clip.Normalize(0.55);
  return clip;
}

Clip MakeBeginDrag() {
  Clip clip(RATE, 0.35);
  Noise noise(37);
  AddNoise(clip, noise, 0.0, 0.35, 1.0, {0.2, 0.0, 0.12}, {Kind::BandPass, Glide(400, 1800), 1.4});
  AddSine(clip, 0.0, 0.35, Glide(300, 700), 0.12, {0.2, 0.0, 0.12});
  clip.Normalize(0.5);
  return clip;
}

// A wooden tap: a hollow low body, a short knock and a tiny burst of wood noise.
Clip MakeBlockShift() {
  Clip clip(RATE, 0.16);
  Noise noise(41);
  AddSine(clip, 0.0, 0.16, Steady(880), 0.6, {0.0008, 0.018, 0.01});
  AddSine(clip, 0.0, 0.16, Steady(2100), 0.22, {0.0008, 0.007, 0.01});
  AddSine(clip, 0.0, 0.16, Glide(460, 420), 0.35, {0.001, 0.03, 0.02});
  AddNoise(clip, noise, 0.0, 0.02, 0.3, {0.0005, 0.003, 0.005}, {Kind::BandPass, Steady(1500), 2.0});
  clip.Normalize(0.6);
  return clip;
}

Clip MakeDamage() {
  Clip clip(RATE, 0.5);
  Noise noise(53);
  AddSine(clip, 0.0, 0.5, Glide(180, 70), 0.7, {0.003, 0.12, 0.05});
  AddNoise(clip, noise, 0.0, 0.2, 0.5, {0.002, 0.04, 0.02}, {Kind::LowPass, Steady(900), 0.707});
  AddSine(clip, 0.02, 0.3, Glide(520, 390), 0.25, {0.003, 0.08, 0.05});
  clip.Normalize(0.7);
  return clip;
}

// Three notes, each a little lower, mellow and slightly drooping.
Clip MakeNegativePopup() {
  Clip clip(RATE, 1.6);
  const char* notes[] = {"G4", "E4", "C4"};
  const double lengths[] = {0.35, 0.35, 0.9};
  for (int i = 0; i < 3; ++i) {
    const double hz = NoteHz(notes[i]);
    AddHarmonics(clip, 0.3 * i, lengths[i], Glide(hz, hz * 0.985), 0.5, {0.02, 0.35, 0.08}, 2.0, 1500, {5.0, 0.08});
  }
  clip.Normalize(0.5);
  return clip;
}

// A cheerful rising chime: C, E, G, the last one ringing.
Clip MakePositivePopup() {
  Clip clip(RATE, 1.5);
  AddBell(clip, 0.00, NoteHz("C5"), 0.5, 0.18);
  AddBell(clip, 0.14, NoteHz("E5"), 0.5, 0.18);
  AddBell(clip, 0.28, NoteHz("G5"), 0.6, 0.2);
  clip.Normalize(0.6);
  return clip;
}

Clip MakeDragonAttack() {
  Clip clip(RATE, 0.7);
  Noise noise(67);
  AddNoise(clip, noise, 0.0, 0.7, 1.0, {0.03, 0.25, 0.1}, {Kind::BandPass, Glide(1800, 250), 0.9});
  AddSine(clip, 0.0, 0.7, Glide(300, 120), 0.2, {0.02, 0.25, 0.1});
  clip.Normalize(0.6);
  return clip;
}

Clip MakeStarAppear() {
  Clip clip(RATE, 0.6);
  Noise noise(71);
  const char* notes[] = {"E6", "A6", "D7"};
  for (int i = 0; i < 3; ++i) AddBell(clip, 0.07 * i, NoteHz(notes[i]), 0.5 - 0.1 * i, 0.06);
  AddNoise(clip, noise, 0.0, 0.4, 0.05, {0.05, 0.0, 0.3}, {Kind::BandPass, Steady(2000), 3.0});
  clip.Normalize(0.5);
  return clip;
}

Clip MakeStar() {
  Clip clip(RATE, 0.9);
  AddBell(clip, 0.0, NoteHz("E6"), 0.6, 0.14);
  AddBell(clip, 0.0, NoteHz("E5"), 0.25, 0.12);
  clip.Normalize(0.6);
  return clip;
}

// A toy robot's click: the snap of a small switch, then a bright "bip-bop" that steps up,
// reedy like a little motor, over a short knock of its body.
Clip MakeRobotClick() {
  Clip clip(RATE, 0.18);
  Noise noise(79);
  AddNoise(clip, noise, 0.0, 0.012, 0.6, {0.0003, 0.002, 0.003}, {Kind::BandPass, Steady(1900), 1.6});
  AddSine(clip, 0.0, 0.05, Glide(210, 150), 0.45, {0.0008, 0.015, 0.01});
  AddHarmonics(clip, 0.008, 0.05, Steady(720), 0.32, {0.002, 0.0, 0.012}, 1.1, 2700);
  AddHarmonics(clip, 0.07, 0.07, Steady(1080), 0.3, {0.002, 0.03, 0.02}, 1.1, 2700);
  clip.Normalize(0.55);
  return clip;
}

// A friendly growl: a low, rounded voice whose level rolls quickly, rising then sinking.
Clip MakeMainRoar() {
  Clip clip(RATE, 1.1);
  Noise noise(83);
  AddHarmonics(clip, 0.0, 1.1, Arc(100, 135, 90, 0.3), 0.6, {0.08, 0.0, 0.35}, 1.3, 2600, {28.0, 0.5});
  AddNoise(clip, noise, 0.0, 1.1, 0.25, {0.1, 0.0, 0.4}, {Kind::LowPass, Steady(600), 0.707});
  clip.Normalize(0.7);
  return clip;
}

Clip MakeBreathRoar() {
  Clip clip(RATE, 1.3);
  Noise noise(89);
  AddNoise(clip, noise, 0.0, 1.3, 0.8, {0.15, 0.0, 0.6}, {Kind::BandPass, Arc(600, 1100, 450, 0.3), 0.6});
  AddHarmonics(clip, 0.0, 1.3, Arc(80, 95, 70, 0.3), 0.3, {0.15, 0.0, 0.6}, 1.5, 2000, {18.0, 0.6});
  clip.Normalize(0.6);
  return clip;
}

// A latch: click, then clack.
Clip MakeLock() {
  Clip clip(RATE, 0.3);
  Noise noise(97);
  AddSine(clip, 0.0, 0.1, Steady(1250), 0.5, {0.0008, 0.02, 0.01});
  AddSine(clip, 0.0, 0.1, Steady(2750), 0.15, {0.0008, 0.01, 0.01});
  AddSine(clip, 0.11, 0.15, Steady(1650), 0.5, {0.0008, 0.03, 0.02});
  AddSine(clip, 0.11, 0.15, Steady(2450), 0.15, {0.0008, 0.015, 0.02});
  AddNoise(clip, noise, 0.11, 0.02, 0.25, {0.0005, 0.004, 0.005}, {Kind::BandPass, Steady(1800), 2.0});
  clip.Normalize(0.6);
  return clip;
}

// The main menu dragon's roar, friendly rather than fierce: a warm voice that opens from a
// rolled "rrr" into a round "aah" as its pitch swells and sinks, doubled a hair apart for
// body, over a soft breath.
Clip MakeRoarSplash() {
  Clip clip(RATE, 1.6);
  Noise noise(101);
  const Envelope env{0.06, 0.0, 0.5};
  const Vowel closed{420, 820, 2200}, open{740, 1180, 2450};
  AddVoice(clip, 0.0, 1.55, Arc(118, 178, 104, 0.32), 0.6, env, closed, open, {30.0, 0.6, 0.45}, 2600);
  AddVoice(clip, 0.0, 1.55, Arc(119.4, 180, 105, 0.33), 0.3, env, closed, open, {26.0, 0.5, 0.45}, 2600);
  AddNoise(clip, noise, 0.0, 1.55, 0.3, {0.08, 0.0, 0.5}, {Kind::BandPass, Arc(500, 900, 450, 0.3), 0.7});
  clip.Normalize(0.75);
  return clip;
}

// Wing flaps over a small rising hum.
Clip MakeFlyLowClick() {
  Clip clip(RATE, 1.0);
  Noise noise(103);
  for (int i = 0; i < 8; ++i)
    AddNoise(clip, noise, 0.11 * i, 0.09, 0.9, {0.02, 0.0, 0.06}, {Kind::BandPass, Glide(500, 300), 0.8});
  AddSine(clip, 0.0, 1.0, Glide(160, 240), 0.15, {0.1, 0.0, 0.3});
  clip.Normalize(0.6);
  return clip;
}

// The fire of the puzzle ground, played as a loop: a low rumble, a faint hiss and random
// crackles; pops near the end wrap to the start.
Clip MakeFireLoop() {
  Clip clip(RATE, 4.0, true);
  Noise noise(107);
  AddNoiseBed(clip, noise, 1.0, {Kind::LowPass, Steady(350), 0.707}, 0.3);
  AddNoiseBed(clip, noise, 0.25, {Kind::BandPass, Steady(1800), 0.8}, 0.3);
  for (double t = 0.0; t < 4.0; t += noise.Between(0.02, 0.12)) {
    const double length = noise.Between(0.002, 0.012);
    AddNoise(clip, noise, t, length + 0.01, noise.Between(0.4, 1.6), {0.0003, length / 3.0, 0.002},
             {Kind::BandPass, Steady(noise.Between(800, 2400)), 1.5});
  }
  clip.Normalize(0.55);
  return clip;
}

std::string SignalPath(int index) {
  const int code = index + 1;
  return "Signal/quorlypcm" + std::string(code < 10 ? "0" : "") + std::to_string(code) + ".wav";
}

}  // namespace

std::vector<Sound> AllSounds() {
  std::vector<Sound> sounds;
  for (int i = 0; i < 30; ++i) sounds.push_back({SignalPath(i), [i] { return MakeSignal(i); }});
  const std::vector<Sound> effects = {
      {"sfx/click.wav", MakeClick},
      {"sfx/loadActionStart.wav", MakeLoadActionStart},
      {"sfx/loadActionStop.wav", MakeLoadActionStop},
      {"sfx/sceneAppear.wav", MakeSceneAppear},
      {"sfx/backgroundAppear.wav", MakeBackgroundAppear},
      {"sfx/beginDrag.wav", MakeBeginDrag},
      {"sfx/blockShift.wav", MakeBlockShift},
      {"sfx/damage.wav", MakeDamage},
      {"sfx/negativePopup.wav", MakeNegativePopup},
      {"sfx/positivePopup.wav", MakePositivePopup},
      {"sfx/dragonAttack.wav", MakeDragonAttack},
      {"sfx/starAppear.wav", MakeStarAppear},
      {"sfx/star.wav", MakeStar},
      {"sfx/robotClick.wav", MakeRobotClick},
      {"sfx/mainRoar.wav", MakeMainRoar},
      {"sfx/breathRoar.wav", MakeBreathRoar},
      {"sfx/lock.wav", MakeLock},
      {"sfx/roarSplash.wav", MakeRoarSplash},
      {"sfx/flyLowClick.wav", MakeFlyLowClick},
      {"sfx/fireLoop.wav", MakeFireLoop},
      {"music/menuTheme.wav", MakeMenuTheme},
      {"music/playTheme.wav", MakePlayTheme},
  };
  sounds.insert(sounds.end(), effects.begin(), effects.end());
  return sounds;
}

}  // namespace PlaceholderAudio
