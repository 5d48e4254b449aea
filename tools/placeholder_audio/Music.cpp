// The looping tunes: a gentle lead over plucked chords, a round bass, a soft pad and a
// light shaker. Each tune is a whole number of bars and every note that rings past the end
// of the loop wraps to its start, so the loop point cannot be heard.
#include <cstdint>
#include <vector>

#include "Sounds.h"

namespace PlaceholderAudio {

namespace {

constexpr int MUSIC_RATE = 22050;

// Times count in beats, not seconds: from the start of the tune in a melody, from the start of the
// bar in a bass line. Render turns them into seconds.
struct Note {
  double beat;
  double beats;
  const char* name;
};

// One bar of harmony. Every bass line note of the bar sounds `bass`; the pad holds all three tones
// while the arpeggio picks them by index.
struct Chord {
  const char* bass;
  const char* tones[3];
};

// The number of bars alone sets the length of the loop, so the melody must be written to fit:
// eight bars hold beats 0 to 32.
struct Tune {
  double bpm;
  std::vector<Note> melody;
  std::vector<Chord> bars;     // four beats each
  // Must not be empty, since its size is a divisor, and each entry must be 0, 1 or 2. The pattern
  // starts afresh in every bar.
  std::vector<int> arpeggio;   // chord tone per plucked step
  double arpeggioStep;         // beats
  double arpeggioOffset;       // beats
  std::vector<Note> bassLine;  // within one bar; the name is ignored
};

// Adds the layers one over another into a single clip, the melody across the whole tune and the
// rest bar by bar. The seed feeds only the shaker's noise.
Clip Render(const Tune& tune, std::uint32_t seed) {
  // At 100 bpm a beat lasts 0.6 s and a bar 2.4 s, so eight bars make a loop of 19.2 s.
  const double beat = 60.0 / tune.bpm;
  const double bar = 4.0 * beat;
  Clip clip(MUSIC_RATE, bar * static_cast<double>(tune.bars.size()), true);
  Noise noise(seed);

  for (const Note& note : tune.melody) {
    // The added 0.12 is in seconds, so a note runs over into the next by the same time at any
    // tempo.
    AddHarmonics(clip, note.beat * beat, note.beats * beat + 0.12, Steady(NoteHz(note.name)), 0.22, {0.015, 0.7, 0.12},
                 2.2, 3000, {5.0, 0.06});
  }
  for (std::size_t b = 0; b < tune.bars.size(); ++b) {
    const Chord& chord = tune.bars[b];
    const double barStart = bar * static_cast<double>(b);
    // Each chord lasts 0.4 s into the next bar, so the pad changes without a gap; the last one
    // runs past the end of the loop.
    for (const char* tone : chord.tones)
      AddSine(clip, barStart, bar + 0.4, Steady(NoteHz(tone)), 0.035, {0.4, 0.0, 0.5});
    for (const Note& step : tune.bassLine) {
      AddHarmonics(clip, barStart + step.beat * beat, step.beats * beat, Steady(NoteHz(chord.bass)), 0.3,
                   {0.01, 0.5, 0.06}, 2.5, 800);
    }
    // Rounds down to whole steps: 0.5 beats gives 8 plucks a bar, 1.0 gives 4.
    const int steps = static_cast<int>(4.0 / tune.arpeggioStep);
    for (int s = 0; s < steps; ++s) {
      const int tone = tune.arpeggio[static_cast<std::size_t>(s) % tune.arpeggio.size()];
      const double start = barStart + (tune.arpeggioOffset + s * tune.arpeggioStep) * beat;
      // Twice the frequency is an octave up, so a C4 of the chord is plucked as C5, clear of the
      // pad.
      AddBell(clip, start, 2.0 * NoteHz(chord.tones[tone]), 0.08, 0.18, 3000);
    }
    // Eight hits a bar, half a beat apart; the odd ones fall between the beats and are the louder.
    for (int s = 0; s < 8; ++s) {
      const double level = s % 2 == 1 ? 0.05 : 0.02;
      AddNoise(clip, noise, barStart + 0.5 * s * beat, 0.06, level, {0.003, 0.02, 0.01},
               {Biquad::Kind::BandPass, Steady(2500), 1.2});
    }
  }
  // Comes after all layers, so the levels above matter only relative to one another.
  clip.Normalize(0.6);
  return clip;
}

}  // namespace

Clip MakeMenuTheme() {
  const Tune tune{
      100.0,
      {
          {0, 1, "E5"},    {1, 1, "G5"},      {2, 0.5, "A5"}, {2.5, 0.5, "G5"}, {3, 1, "E5"},       // C
          {4, 1.5, "C5"},  {5.5, 0.5, "D5"},  {6, 2, "E5"},                                         // Am
          {8, 1, "F5"},    {9, 1, "A5"},      {10, 1, "G5"},  {11, 1, "F5"},                        // F
          {12, 1, "E5"},   {13, 1, "D5"},     {14, 2, "G4"},                                        // G
          {16, 1, "E5"},   {17, 1, "G5"},     {18, 1, "C6"},  {19, 0.5, "B5"},  {19.5, 0.5, "A5"},  // C
          {20, 1.5, "G5"}, {21.5, 0.5, "E5"}, {22, 2, "A5"},                                        // Am
          {24, 1, "F5"},   {25, 1, "E5"},     {26, 1, "D5"},  {27, 1, "F5"},                        // Dm
          {28, 1, "E5"},   {29, 1, "D5"},     {30, 1, "B4"},  {31, 1, "D5"},                        // G
      },
      {
          {"C3", {"C4", "E4", "G4"}},
          {"A2", {"A3", "C4", "E4"}},
          {"F2", {"F3", "A3", "C4"}},
          {"G2", {"G3", "B3", "D4"}},
          {"C3", {"C4", "E4", "G4"}},
          {"A2", {"A3", "C4", "E4"}},
          {"D3", {"D3", "F3", "A3"}},
          {"G2", {"G3", "B3", "D4"}},
      },
      {0, 1, 2, 1},
      0.5,
      0.0,
      {{0, 1.5, ""}, {2, 1.5, ""}},
  };
  return Render(tune, 211);
}

// The offset of 0.5 with a step of 1.0 puts the plucks at beats 0.5, 1.5, 2.5 and 3.5 of each bar,
// between the beats.
Clip MakePlayTheme() {
  const Tune tune{
      112.0,
      {
          {0, 0.5, "D5"},   {0.5, 0.5, "G5"},   {1, 1, "B5"},      {2, 0.5, "A5"}, {2.5, 0.5, "G5"}, {3, 1, "D5"},  // G
          {4, 1, "E5"},     {5, 1, "G5"},       {6, 2, "B4"},                                      // Em
          {8, 0.5, "C5"},   {8.5, 0.5, "E5"},   {9, 1, "G5"},      {10, 1, "A5"},  {11, 1, "G5"},  // C
          {12, 1.5, "F#5"}, {13.5, 0.5, "E5"},  {14, 2, "D5"},                                     // D
          {16, 1, "B5"},    {17, 0.5, "A5"},    {17.5, 0.5, "G5"}, {18, 1, "D5"},  {19, 1, "G5"},  // G
          {20, 0.5, "E5"},  {20.5, 0.5, "F#5"}, {21, 1, "G5"},     {22, 2, "B5"},                  // Em
          {24, 1, "C6"},    {25, 1, "B5"},      {26, 1, "A5"},     {27, 1, "G5"},                  // C
          {28, 1, "A5"},    {29, 1, "F#5"},     {30, 1, "D5"},     {31, 1, "A4"},                  // D
      },
      {
          {"G2", {"G3", "B3", "D4"}},
          {"E2", {"E3", "G3", "B3"}},
          {"C3", {"C4", "E4", "G4"}},
          {"D3", {"D4", "F#4", "A4"}},
          {"G2", {"G3", "B3", "D4"}},
          {"E2", {"E3", "G3", "B3"}},
          {"C3", {"C4", "E4", "G4"}},
          {"D3", {"D4", "F#4", "A4"}},
      },
      {0, 2, 1, 2},
      1.0,
      0.5,
      {{0, 1, ""}, {1.5, 0.5, ""}, {2, 1.5, ""}},
  };
  return Render(tune, 223);
}

}  // namespace PlaceholderAudio
