/*
 * Checks the generated sound files on disk: their format, names, lengths, frequencies, loop joins
 * and whether the generator repeats itself. The helpers read files into pairs of name and WavFile,
 * and the tests measure the samples directly or through a Spectrum. A file that cannot be read is
 * reported in the error text of its WavFile, which tests compare with the empty string before they
 * measure. The sounds must already exist under ROOT; only the last test runs the generator, into a
 * temporary folder, and compares the bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <numeric>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/ToneAnalysis.h"
#include "engine/assets/WavFile.h"

namespace fs = std::filesystem;
using TestSupport::Spectrum;
using TestSupport::WavFile;

namespace {

// Set by the build. The tests expect the folders Signal, sfx and music below it.
const fs::path ROOT = TARNVALE_GENERATED_ASSETS_DIR;

// The effect keys the app asks the effect player for.
const std::vector<std::string> SFX_KEYS = {
    "click",    "loadActionStart", "loadActionStop", "sceneAppear",  "backgroundAppear", "beginDrag", "blockShift",
    "damage",   "negativePopup",   "positivePopup",  "dragonAttack", "starAppear",       "star",      "robotClick",
    "mainRoar", "breathRoar",      "lock",           "roarSplash",   "flyLowClick",
};

// Every signal sits above this; every effect below it.
constexpr double SIGNAL_BAND_HZ = 3100.0;

// Codes below 10 get a leading zero: 7 gives quorlypcm07 and 12 gives quorlypcm12.
std::string SignalName(int code) { return "quorlypcm" + std::string(code < 10 ? "0" : "") + std::to_string(code); }

// A missing folder gives an empty list instead of an exception, so callers have to check for that.
// The list is sorted because a directory is read in no particular order.
std::vector<fs::path> WavFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  if (fs::is_directory(folder))
    for (const auto& entry : fs::directory_iterator(folder))
      if (entry.path().extension() == ".wav") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::pair<std::string, WavFile>> Load(const std::vector<fs::path>& files) {
  std::vector<std::pair<std::string, WavFile>> loaded;
  for (const fs::path& file : files) loaded.emplace_back(file.stem().string(), WavFile::Read(file));
  return loaded;
}

// Asks for codes 1 to 30 by name instead of listing the folder, so a missing file is not silently
// left out.
std::vector<std::pair<std::string, WavFile>> Signals() {
  std::vector<fs::path> files;
  for (int code = 1; code <= 30; ++code) files.push_back(ROOT / "Signal" / (SignalName(code) + ".wav"));
  return Load(files);
}

// Lists the folder, so effects that are not in SFX_KEYS are measured as well.
std::vector<std::pair<std::string, WavFile>> Effects() { return Load(WavFilesIn(ROOT / "sfx")); }

// Near 1 means the same spread over the bands, 0 means no band in common. With vectors of any
// other length the result would depend on their size too. b must have at least as many entries as
// a.
double Cosine(const std::vector<double>& a, const std::vector<double>& b) {
  return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);  // both have unit length
}

// The two strongest semitone bands, at least two bands apart, lower one first.
std::pair<std::size_t, std::size_t> DominantBands(const std::vector<double>& bands) {
  const auto first = static_cast<std::size_t>(std::max_element(bands.begin(), bands.end()) - bands.begin());
  // Equal to first means that no second band has been found yet, so the first band far enough away
  // is taken whatever its strength. With first at 20, bands 19 to 21 are left out and 18 and 22
  // are allowed.
  std::size_t second = first;
  for (std::size_t b = 0; b < bands.size(); ++b)
    if ((b + 1 < first || b > first + 1) && (second == first || bands[b] > bands[second])) second = b;
  // Ordering the two makes the pair the same whichever tone is louder, so it can serve as a map
  // key.
  return std::minmax(first, second);
}

// Covers begin up to but not including end. The range must not be empty, or the mean would divide
// by zero.
double Rms(const std::vector<float>& s, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(s[i]) * s[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

// Sorts its own copy and rounds the position down: for 200 values and p = 0.99 it is 0.99 * 199 =
// 197.01, so index 197. The values must not be empty, since size() - 1 would wrap around.
double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(p * static_cast<double>(values.size() - 1))];
}

TEST(SpectrumMeasure, LocatesAPureTone) {
  // The measures below are only as good as this spectrum.
  std::vector<float> tone(44100);
  for (std::size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * 1000.0 * i / 44100));
  const Spectrum spectrum(tone, 44100);
  EXPECT_NEAR(spectrum.Centroid(), 1000.0, 15.0);
  EXPECT_NEAR(spectrum.Peak(), 1000.0, 11.0);
  EXPECT_LT(spectrum.FractionAbove(1100.0), 0.001);
  const auto bands = spectrum.SemitoneBands(100.0, 12000.0);
  const auto strongest = static_cast<std::size_t>(std::max_element(bands.begin(), bands.end()) - bands.begin());
  // 12 * log2(10) is about 39.86, so the tone belongs in band 39, counted from 0 at 100 Hz.
  EXPECT_EQ(strongest, static_cast<std::size_t>(12.0 * std::log2(1000.0 / 100.0)));
}

TEST(GeneratedSounds, EveryFileIsMono16BitPcmAndAudible) {
  std::vector<fs::path> files;
  // The narrator's clips are stored small, as IMA ADPCM at 16 kHz, and read through the
  // app's own loader by their own test; every other sound stays 16-bit PCM.
  for (const auto& entry : fs::recursive_directory_iterator(ROOT))
    if (entry.path().extension() == ".wav" && entry.path().parent_path().filename() != "narrator" &&
        entry.path().parent_path().parent_path().filename() != "narrator")
      files.push_back(entry.path());
  // 30 signals, 19 effects and at least one piece of music make 50. The check also stops an empty
  // folder from passing.
  ASSERT_GE(files.size(), 30u + SFX_KEYS.size() + 1u) << "in " << ROOT;
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    const WavFile wav = WavFile::Read(file);
    ASSERT_EQ(wav.error, "");
    // Format 1 in a WAV header is uncompressed PCM.
    EXPECT_EQ(wav.format, 1);
    EXPECT_EQ(wav.bitsPerSample, 16);
    EXPECT_EQ(wav.channels, 1);
    EXPECT_THAT(wav.sampleRate, testing::AnyOf(22050, 44100));
    ASSERT_FALSE(wav.samples.empty());
    float peak = 0.0f;
    for (float s : wav.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.99f) << "clipped";
  }
}

TEST(GeneratedSounds, EveryNameTheAppPlaysExists) {
  for (int code = 1; code <= 30; ++code)
    EXPECT_TRUE(fs::is_regular_file(ROOT / "Signal" / (SignalName(code) + ".wav"))) << SignalName(code);
  for (const std::string& key : SFX_KEYS) EXPECT_TRUE(fs::is_regular_file(ROOT / "sfx" / (key + ".wav"))) << key;
  // No names are fixed for the music, so any one WAV file is enough.
  EXPECT_FALSE(WavFilesIn(ROOT / "music").empty());
}

TEST(GeneratedSounds, SignalLengthsAreRealisticAndVaried) {
  std::set<long> distinctMs;
  // The starting values lie outside the allowed 0.3 to 1.2 s, so the first signal replaces both.
  double shortest = 10.0, longest = 0.0;
  for (const auto& [name, wav] : Signals()) {
    ASSERT_EQ(wav.error, "") << name;
    EXPECT_GE(wav.Seconds(), 0.3) << name;
    EXPECT_LE(wav.Seconds(), 1.2) << name;
    shortest = std::min(shortest, wav.Seconds());
    longest = std::max(longest, wav.Seconds());
    // Whole milliseconds keep tiny differences from counting as variety: 0.4501 s and 0.4504 s are
    // both 450.
    distinctMs.insert(std::lround(wav.Seconds() * 1000));
  }
  EXPECT_GE(longest - shortest, 0.5);
  EXPECT_GE(distinctMs.size(), 8u);
}

TEST(GeneratedSounds, SignalsUseABandNoEffectUses) {
  for (const auto& [name, wav] : Signals()) {
    ASSERT_EQ(wav.error, "") << name;
    // Signals need more than 99 % above the limit and effects less than 1 %. Only the two bounds
    // together keep the bands apart.
    EXPECT_GT(Spectrum(wav.samples, wav.sampleRate).FractionAbove(SIGNAL_BAND_HZ), 0.99) << name;
  }
  for (const auto& [name, wav] : Effects()) {
    ASSERT_EQ(wav.error, "") << name;
    EXPECT_LT(Spectrum(wav.samples, wav.sampleRate).FractionAbove(SIGNAL_BAND_HZ), 0.01) << name;
  }
}

TEST(GeneratedSounds, SignalsAreDistinctFromEachOtherAndFromEveryEffect) {
  std::vector<std::pair<std::string, std::vector<double>>> signals, effects;
  for (const auto& [name, wav] : Signals())
    signals.emplace_back(name, Spectrum(wav.samples, wav.sampleRate).SemitoneBands(100.0, 12000.0));
  for (const auto& [name, wav] : Effects())
    effects.emplace_back(name, Spectrum(wav.samples, wav.sampleRate).SemitoneBands(100.0, 12000.0));
  ASSERT_EQ(signals.size(), 30u);
  ASSERT_GE(effects.size(), SFX_KEYS.size());

  std::map<std::pair<std::size_t, std::size_t>, std::string> byTones;
  for (std::size_t i = 0; i < signals.size(); ++i) {
    const auto tones = DominantBands(signals[i].second);
    // emplace leaves an existing entry alone. For a repeated pair of tones, fresh is false and
    // other points to the earlier signal, so the message can name both.
    const auto [other, fresh] = byTones.emplace(tones, signals[i].first);
    EXPECT_TRUE(fresh) << signals[i].first << " has the dominant tones of " << other->second;
    // Starting at i + 1 compares each pair once, 435 pairs for 30 signals, and never a signal with
    // itself.
    for (std::size_t j = i + 1; j < signals.size(); ++j)
      EXPECT_LT(Cosine(signals[i].second, signals[j].second), 0.7) << signals[i].first << " vs " << signals[j].first;
    // The limit is far stricter than between signals, which share one band and so may overlap
    // somewhat.
    for (const auto& [effect, bands] : effects)
      EXPECT_LT(Cosine(signals[i].second, bands), 0.05) << signals[i].first << " vs " << effect;
  }
}

// A sweep or a melody that goes the wrong way still passes every other check.
TEST(GeneratedSounds, EffectsMoveInTheirDirection) {
  const struct {
    const char* key;
    bool rising;
  } CASES[] = {
      {"beginDrag", true},       {"positivePopup", true},   {"negativePopup", false},
      {"loadActionStart", true}, {"loadActionStop", false},
  };
  for (const auto& c : CASES) {
    const WavFile wav = WavFile::Read(ROOT / "sfx" / (std::string(c.key) + ".wav"));
    ASSERT_EQ(wav.error, "") << c.key;
    // How it begins (one analysis frame) against how it ends (the last third).
    const std::size_t third = wav.samples.size() / 3;
    const double early = Spectrum(wav.samples, wav.sampleRate, 0, Spectrum::SIZE).Peak();
    // Starts at two whole thirds and runs to the last sample, so the remainder of the division is
    // included: 10000 samples give 6666 to 10000.
    const double late = Spectrum(wav.samples, wav.sampleRate, 2 * third, wav.samples.size()).Peak();
    // The margin of 15 % keeps a steady pitch from passing either way. From 1000 Hz, a rising
    // effect must end above 1150 Hz and a falling one below about 870 Hz.
    if (c.rising)
      EXPECT_GT(late, early * 1.15) << c.key;
    else
      EXPECT_LT(late, early / 1.15) << c.key;
  }
}

TEST(GeneratedSounds, EffectLengthsSuitTheirUse) {
  const struct {
    const char* key;
    double min, max;
  } CASES[] = {
      {"click", 0.01, 0.1},
      {"robotClick", 0.05, 0.3},
      {"blockShift", 0.05, 0.3},
      {"lock", 0.1, 0.5},
      // The main menu dragon keeps its mouth open for 1.7 s from the roar's start.
      {"roarSplash", 0.8, 1.7},
      // The discharge is started up to 1.5 s into its clip, the charge runs until the latch.
      {"loadActionStart", 1.5, 3.0},
      {"loadActionStop", 1.5, 3.0},
  };
  for (const auto& c : CASES) {
    const WavFile wav = WavFile::Read(ROOT / "sfx" / (std::string(c.key) + ".wav"));
    ASSERT_EQ(wav.error, "") << c.key;
    EXPECT_GE(wav.Seconds(), c.min) << c.key;
    EXPECT_LE(wav.Seconds(), c.max) << c.key;
  }
}

TEST(GeneratedSounds, LoopsJoinEndToStartWithoutAClick) {
  std::vector<fs::path> loops = WavFilesIn(ROOT / "music");
  // The one effect tested as a loop. It is not in SFX_KEYS, so the test of names does not cover
  // it.
  loops.push_back(ROOT / "sfx" / "fireLoop.wav");
  for (const fs::path& file : loops) {
    SCOPED_TRACE(file.string());
    const WavFile wav = WavFile::Read(file);
    ASSERT_EQ(wav.error, "");
    const std::vector<float>& s = wav.samples;
    const std::size_t n = s.size();
    // Also ensures that the samples next to the join exist and that both lists given to Percentile
    // have entries.
    ASSERT_GT(n, 1000u);
    if (file.parent_path().filename() == "music") {
      EXPECT_GE(wav.Seconds(), 16.0);
      EXPECT_LE(wav.Seconds(), 30.0);
    }
    std::vector<double> steps, bends;
    for (std::size_t i = 1; i < n; ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    // The second difference measures the change of slope: it is 0 on a straight ramp such as 0.1,
    // 0.2, 0.3, even though each step there is 0.1.
    for (std::size_t i = 2; i < n; ++i) bends.push_back(std::abs(s[i] - 2 * s[i - 1] + s[i - 2]));
    // Across the join the waveform must move like it does anywhere inside the loop: no
    // jump in level and no kink in slope.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), Percentile(steps, 0.99));
    // Two bends span the join: this one is centred on the first sample, the next on the last. A
    // kink may show in either.
    EXPECT_LE(std::abs(s[1] - 2 * s[0] + s[n - 1]), Percentile(bends, 0.99));
    EXPECT_LE(std::abs(s[0] - 2 * s[n - 1] + s[n - 2]), Percentile(bends, 0.99));
    // Fading both ends to silence would hide a click and leave a gap instead.
    const std::size_t edge = static_cast<std::size_t>(wav.sampleRate / 20);
    // Each edge is a twentieth of a second, 2205 samples at 44100 Hz. It must keep at least a
    // tenth of the loudness of the whole loop.
    const double overall = Rms(s, 0, n);
    EXPECT_GT(Rms(s, 0, edge), 0.1 * overall);
    EXPECT_GT(Rms(s, n - edge, n), 0.1 * overall);
  }
}

TEST(GeneratedSounds, GeneratorIsDeterministic) {
  // The process id keeps test runs that happen at the same time out of each other's folders.
  const fs::path again = fs::temp_directory_path() / ("tarnvale-placeholder-audio-" + std::to_string(::getpid()));
  // Files left by an earlier process with the same id would otherwise be compared and counted as
  // fresh output.
  fs::remove_all(again);
  const std::string command = std::string("\"") + TARNVALE_PLACEHOLDER_AUDIO_TOOL + "\" \"" + again.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  auto bytes = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<char>{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  };
  std::size_t compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(again)) {
    if (entry.path().extension() != ".wav") continue;
    const fs::path built = ROOT / fs::relative(entry.path(), again);
    // Compares whole files, headers included. The relative path finds the counterpart, so a file
    // written to another folder fails as well.
    EXPECT_EQ(bytes(entry.path()), bytes(built)) << built;
    ++compared;
  }
  // The loop sees only what the generator wrote. The count also catches a file in these three
  // folders that it no longer writes.
  EXPECT_EQ(compared,
            WavFilesIn(ROOT / "Signal").size() + WavFilesIn(ROOT / "sfx").size() + WavFilesIn(ROOT / "music").size());
  fs::remove_all(again);
}

}  // namespace
