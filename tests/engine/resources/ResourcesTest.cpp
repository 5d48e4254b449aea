/*
 * Checks how resources are found by path and kind across an ordered list of root folders, and how
 * long loaded ones stay shared. The fixture fills two temporary roots with overlapping files and
 * makes them the roots; the tests then load, delete files, reset and load again. Copies of one
 * clip differ in length between the roots, so the length of a loaded clip tells which root it came
 * from. Roots and cache are static state of the process, which is why the fixture resets the
 * application before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavCodec.h"
#include "engine/core/Application.h"
#include "engine/resources/Font.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"
#include "support/EnvGuard.h"
#include "support/TempDir.h"

using Engine::AudioClip;
using Engine::ResourceError;
using Engine::Resources;
using Engine::TextAsset;
using testing::ElementsAre;
using testing::HasSubstr;
using TestSupport::TempDir;

namespace {

std::string Wav(const std::string& name, double seconds) {
  return Engine::WavCodec::Encode(AudioClip::Silent(name, seconds, 8000));
}

// Builds just the start of a PNG, 16 + 8 + 5 = 29 bytes with no checksum or pixel data, which is
// enough for a sprite to report its size.
std::string Png(std::uint32_t width, std::uint32_t height) {
  // The explicit length keeps the zero bytes; without it the string would end at the first one,
  // after the 8 signature bytes.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores sizes with the high byte first: 640 is 0x280 and becomes 00 00 02 80.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift & 0xFF));
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// A kind declared only in this test, so that it can be loaded only through a loader registered
// here.
struct FigureData {
  std::string name;
  std::string json;
};

class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override {
    Engine::Application::Reset();
    // The first root wins where both have a resource.
    first.Write("Signal/quorlypcm01.wav", Wav("quorlypcm01", 0.25));
    // Same path as in the first root but 0.75 s instead of 0.25 s, so a clip of 0.75 s means the
    // first root was passed over.
    second.Write("Signal/quorlypcm01.wav", Wav("quorlypcm01", 0.75));
    second.Write("Signal/quorlypcm02.wav", Wav("quorlypcm02", 0.5));
    first.Write("en/text/G01.txt", "\xEF\xBB\xBFTarnvale");
    first.Write("it/text/G01.txt", "Tarnvale <LEVEL_NUMBER>\n");
    first.Write("music/menu.wav", Wav("menu", 1.0));
    second.Write("music/menu.wav", Wav("menu", 2.0));
    second.Write("music/extra/ending.wav", Wav("ending", 1.5));
    second.Write("music/notes.txt", "not music");
    // The order given here is the order of precedence.
    Resources::SetRoots({first.Path(), second.Path()});
  }
  void TearDown() override { Engine::Application::Reset(); }

  TempDir first;
  TempDir second;
};

TEST_F(ResourcesTest, FirstRootWithTheResourceWinsAndAbsentReadsAsNone) {
  auto clip = Resources::Load<AudioClip>("Signal/quorlypcm01");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "quorlypcm01");
  EXPECT_DOUBLE_EQ(clip->Length(), 0.25);
  auto onlyInSecond = Resources::Load<AudioClip>("Signal/quorlypcm02");
  ASSERT_NE(onlyInSecond, nullptr);
  EXPECT_DOUBLE_EQ(onlyInSecond->Length(), 0.5);

  // Absent in every root is an ordinary answer, a null pointer and not an exception.
  EXPECT_EQ(Resources::Load<AudioClip>("Signal/quorlypcm31"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("quorlypcm01"), nullptr);             // not in that folder
  EXPECT_EQ(Resources::Load<TextAsset>("Signal/quorlypcm01"), nullptr);      // not of that kind
  EXPECT_EQ(Resources::Load<AudioClip>("Signal/quorlypcm01.wav"), nullptr);  // paths have no extension
}

TEST_F(ResourcesTest, TextIsTakenWholeWithoutTheByteOrderMark) {
  auto en = Resources::Load<TextAsset>("en/text/G01");
  auto it = Resources::Load<TextAsset>("it/text/G01");
  ASSERT_NE(en, nullptr);
  ASSERT_NE(it, nullptr);
  EXPECT_EQ(en->Name(), "G01");
  EXPECT_EQ(en->Text(), "Tarnvale");
  EXPECT_EQ(it->Text(), "Tarnvale <LEVEL_NUMBER>\n");
}

TEST_F(ResourcesTest, LoadsAreCachedUntilReset) {
  auto clip = Resources::Load<AudioClip>("Signal/quorlypcm01");
  std::filesystem::remove(first / "Signal/quorlypcm01.wav");
  // Same pointer although the file is gone: the cache answers before the roots are searched, or
  // the second root's 0.75 s copy would turn up.
  EXPECT_EQ(Resources::Load<AudioClip>("Signal/quorlypcm01"), clip);
  // Loading the whole folder hands out the cached object too, even though the only file left under
  // that name is the second root's.
  EXPECT_EQ(Resources::LoadAll<AudioClip>("Signal").front(), clip);

  Engine::Application::Reset();
  Resources::SetRoots({first.Path(), second.Path()});
  auto reloaded = Resources::Load<AudioClip>("Signal/quorlypcm01");
  ASSERT_NE(reloaded, nullptr);
  EXPECT_DOUBLE_EQ(reloaded->Length(), 0.75);  // now only the second root has it
}

TEST_F(ResourcesTest, WhatWasCachedOfAKindCanBePrimedAfterAReset) {
  auto clip = Resources::Load<AudioClip>("Signal/quorlypcm01");
  auto other = Resources::Load<AudioClip>("Signal/quorlypcm02");
  ASSERT_NE(Resources::Load<TextAsset>("en/text/G01"), nullptr);
  const auto kept = Resources::Cached<AudioClip>();
  // Three resources are loaded but only the two clips count, as the list is kept to the kind asked
  // for.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].first, "Signal/quorlypcm01");
  EXPECT_EQ(kept[0].second, clip);
  EXPECT_EQ(kept[1].second, other);

  Engine::Application::Reset();
  Resources::SetRoots({first.Path(), second.Path()});
  for (const auto& [path, resource] : kept) Resources::Prime(path, resource);
  // With the file removed, a lookup that missed the primed entry would fall through to the second
  // root and return a different clip.
  std::filesystem::remove(first / "Signal/quorlypcm01.wav");
  // The doubled and trailing slashes are deliberate: paths are normalised before the lookup, so
  // this spelling reaches the entry primed without them.
  EXPECT_EQ(Resources::Load<AudioClip>("Signal//quorlypcm01/"), clip);
  // The text loaded earlier was not primed again, so the reset has dropped it.
  EXPECT_EQ(Resources::Cached<TextAsset>().size(), 0u);

  // Primed resources go with the cache like loaded ones.
  Resources::ClearCache();
  EXPECT_DOUBLE_EQ(Resources::Load<AudioClip>("Signal/quorlypcm01")->Length(), 0.75);
}

TEST_F(ResourcesTest, LoadAllMergesTheRootsAndTakesSubfolders) {
  auto music = Resources::LoadAll<AudioClip>("music");
  std::vector<std::pair<std::string, double>> found;
  for (auto& clip : music) found.emplace_back(clip->Name(), clip->Length());
  // The menu clip appears once, with the first root's 1.0 s and not 2.0 s, the one in a subfolder
  // is included, and the text file is passed over as another kind.
  EXPECT_THAT(found,
              ElementsAre(std::pair<std::string, double>{"ending", 1.5}, std::pair<std::string, double>{"menu", 1.0}));
  // A clip found through its parent folder is cached under its full path, so loading it alone
  // gives the same object.
  EXPECT_EQ(Resources::Load<AudioClip>("music/extra/ending"), music[0]);
  EXPECT_TRUE(Resources::LoadAll<AudioClip>("voice/narrator").empty());
}

// A file that exists but cannot be decoded must be told apart from an absent one: it throws, where
// an absent one gives null.
TEST_F(ResourcesTest, FileThatCannotBeLoadedRaisesAnErrorNamingIt) {
  first.Write("sfx/broken.wav", "RIFF....WAVEjunk");
  first.Write("ui/broken.png", "GIF89a...............");
  try {
    Resources::Load<AudioClip>("sfx/broken");
    FAIL() << "a broken clip was loaded";
  } catch (const ResourceError& e) {
    // The message has to carry both the path asked for and the file name with its extension.
    EXPECT_THAT(e.what(), HasSubstr("sfx/broken"));
    EXPECT_THAT(e.what(), HasSubstr("broken.wav"));
  }
  EXPECT_THROW(Resources::Load<Engine::Sprite>("ui/broken"), ResourceError);
}

TEST_F(ResourcesTest, SpritesAndFontsKnowTheirFiles) {
  auto file = first.Write("ui/title_de.png", Png(640, 200));
  // These bytes are no real font; loading one only has to record which file it is.
  first.Write("fonts/Rounded.ttf", "font bytes");
  auto sprite = Resources::Load<Engine::Sprite>("ui/title_de");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->Name(), "title_de");
  EXPECT_EQ(sprite->Width(), 640);
  EXPECT_EQ(sprite->Height(), 200);
  EXPECT_EQ(sprite->File(), file);
  auto font = Resources::Load<Engine::Font>("fonts/Rounded");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->File(), first / "fonts/Rounded.ttf");
}

TEST_F(ResourcesTest, RegisteredLoaderAddsAKind) {
  first.Write("figures/dragon.json", R"({"animations": []})");
  // Loaders outlive the test, so the count is shared with it rather than borrowed.
  auto loads = std::make_shared<int>(0);
  // The loader is handed the file with its name already stripped of folder and extension, here
  // "dragon".
  Resources::RegisterLoader<FigureData>({".json"}, [loads](const Engine::ResourceFile& f) {
    ++*loads;
    return std::make_shared<FigureData>(FigureData{f.name, f.ReadBytes()});
  });
  auto figure = Resources::Load<FigureData>("figures/dragon");
  ASSERT_NE(figure, nullptr);
  EXPECT_EQ(figure->name, "dragon");
  EXPECT_EQ(figure->json, R"({"animations": []})");
  EXPECT_EQ(Resources::Load<FigureData>("figures/dragon"), figure);
  // The second load came from the cache, so the loader ran once.
  EXPECT_EQ(*loads, 1);
  // The same file is still a text resource too.
  ASSERT_NE(Resources::Load<TextAsset>("figures/dragon"), nullptr);
}

TEST_F(ResourcesTest, RootsThatAreNoFolderAreTheMissingOnes) {
  EXPECT_TRUE(Resources::MissingRoots().empty());
  const auto file = first.Write("not-a-folder", "x");
  const auto absent = first / "absent";
  Resources::SetRoots({absent, first.Path(), file, second.Path()});
  // A path that does not exist and one that is a regular file both count as missing, reported in
  // the order they were listed.
  EXPECT_THAT(Resources::MissingRoots(), ElementsAre(absent, file));
}

TEST(ResourceRootsTest, EnvironmentListsTheDefaultRoots) {
  {
    // The inner block ends this guard before the next one is made, so the two settings of the
    // variable do not overlap.
    TestSupport::EnvGuard listed("TARNVALE_ASSETS", "/a/assets:/b/assets");
    EXPECT_THAT(Resources::DefaultRoots(), ElementsAre("/a/assets", "/b/assets"));
  }
  TestSupport::EnvGuard unset("TARNVALE_ASSETS", std::nullopt);
  // Without it: the project's assets, then the placeholders generated at build time.
  auto fallback = Resources::DefaultRoots();
  // Must stop the test on failure, since both elements are indexed next.
  ASSERT_EQ(fallback.size(), 2u);
  EXPECT_EQ(fallback[0].filename(), "assets");
  EXPECT_EQ(fallback[1], std::filesystem::path(TARNVALE_GENERATED_ASSETS_DIR));
}

}  // namespace
