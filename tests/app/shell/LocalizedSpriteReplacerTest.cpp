/*
 * Tests a script that swaps an image's sprite for the one in the current language and gives the
 * picture that sprite's size. The choice is made in the frame run after the component is added,
 * from the listed paths, the prefix and the language, with a fallback where none matches. It is
 * then kept under the object's name for the whole run, through scene and language changes, until
 * the application is reset. Language and fields must therefore be set before a frame runs, and the
 * names of the objects matter.
 */
#include "shell/LocalizedSpriteReplacerScript.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backend/headless/Harness.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell/LocalizationManager.h"
#include "support/TempDir.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Image;
using Engine::SystemLanguage;
using Engine::Vec2;

// The header of a PNG file of the given size: all that a sprite resource reads.
std::string Png(std::uint32_t width, std::uint32_t height) {
  // The length is passed because the text holds zero bytes, where a plain literal would end: 8
  // bytes of signature, 4 of chunk length and 4 of chunk name make 16.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  // PNG stores its numbers with the highest byte first: 640 is written as 00 00 02 80.
  for (std::uint32_t v : {width, height})
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(v >> shift & 0xFF));
  // Completes the 13 bytes that the chunk length announces: 4 + 4 + 5. These zeros need an
  // explicit length as well.
  bytes += std::string("\x08\x06\0\0\0", 5);
  return bytes;
}

// English comes first, so a script that merely took the first entry would fail the German and
// Italian checks.
const std::vector<std::string> kTitles = {"ui/title_en", "ui/title_de", "ui/title_it"};

class LocalizedSpriteReplacerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A scene that builds nothing, for leaving the current pictures behind without starting a new
    // run.
    Engine::Scenes::Register("Empty", [] {});
    // No two files have the same size, so a size check also tells which picture was used.
    root.Write("ui/title_en.png", Png(640, 200));
    root.Write("ui/title_de.png", Png(600, 180));
    root.Write("ui/title_it.png", Png(560, 220));
    root.Write("ui/title_plain.png", Png(500, 150));
    root.Write("ui/_fr.png", Png(300, 90));
    root.Write("ui/_en.png", Png(320, 80));
    root.Write("ui/banner_it.png", Png(800, 100));
    root.Write("ui/banner_en.png", Png(810, 110));
    root.Write("ui/placeholder.png", Png(10, 10));
    UseFixtureRoot();
  }
  // The tests call this again after each application reset, before the next picture is shown.
  void UseFixtureRoot() { Engine::Resources::SetRoots({root.Path()}); }

  // A 100 x 100 image showing the placeholder, on a canvas of the current scene.
  LocalizedSpriteReplacerScript* AddPicture(const std::string& name, std::vector<std::string> versions,
                                            std::string prefix = "title", std::string fallback = "ui/title_plain") {
    // Two pictures of one test share the canvas; a new one is made only when none is found.
    GameObject* canvas = GameObject::Find("Canvas");
    if (!canvas) canvas = TestSupport::MakeCanvas("Canvas");
    GameObject* o = TestSupport::MakeBox(name, canvas, {500, 500}, {100, 100});
    o->GetComponent<Image>()->sprite = "ui/placeholder";
    // The fields are filled after the component is added, so the script may not choose its sprite
    // before the next frame.
    auto* replacer = o->AddComponent<LocalizedSpriteReplacerScript>();
    replacer->localizedSprites = std::move(versions);
    replacer->spritePrefix = std::move(prefix);
    replacer->fallbackSprite = std::move(fallback);
    return replacer;
  }
  static Image& ImageOf(const LocalizedSpriteReplacerScript* replacer) {
    return *replacer->gameObject().GetComponent<Image>();
  }
  static Vec2 SizeOf(const LocalizedSpriteReplacerScript* replacer) {
    return replacer->gameObject().GetComponent<Engine::RectTransform>()->Size();
  }

  Engine::Headless::Harness harness;
  TestSupport::TempDir root;
};

TEST_F(LocalizedSpriteReplacerTest, ShowsTheLanguagesVersionAtItsOwnSize) {
  struct Case {
    const char* what;
    SystemLanguage language;
    std::vector<std::string> versions;
    const char* prefix;
    const char* sprite;
    Vec2 size;
  };
  // The file wanted is the prefix, an underscore and the language: "title" with German gives
  // title_de, an empty prefix with French gives _fr. Turkish finds no title_tk and falls back,
  // while Greek reads as English and finds title_en. In the last row _fr has the right language
  // but lacks "title", so it does not count.
  const Case cases[] = {
      {"own version", SystemLanguage::German, kTitles, "title", "ui/title_de", {600, 180}},
      {"no version for the language", SystemLanguage::Turkish, kTitles, "title", "ui/title_plain", {500, 150}},
      {"a language without texts reads English", SystemLanguage::Greek, kTitles, "title", "ui/title_en", {640, 200}},
      {"versions without a prefix", SystemLanguage::French, {"ui/_en", "ui/_fr"}, "", "ui/_fr", {300, 90}},
      {"the prefix must match",
       SystemLanguage::French,
       {"ui/title_en", "ui/_fr"},
       "title",
       "ui/title_plain",
       {500, 150}},
  };
  // All these pictures are named "Title". Without the reset, the second case would still show
  // title_de from the first.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine::Application::Reset();  // each case on a fresh run, so no earlier choice is reused
    UseFixtureRoot();
    LocalizationManager::SetLanguage(c.language);
    auto* replacer = AddPicture("Title", c.versions, c.prefix);
    harness.RunFrames(1);
    EXPECT_EQ(ImageOf(replacer).sprite, c.sprite);
    EXPECT_EQ(ImageOf(replacer).spriteSize, c.size);
    EXPECT_EQ(SizeOf(replacer), c.size);
  }
}

TEST_F(LocalizedSpriteReplacerTest, DoesNothingWhenOffOrWithoutVersions) {
  LocalizationManager::SetLanguage(SystemLanguage::German);
  auto* off = AddPicture("Off", kTitles);
  // Switched off before the first frame, since that is when the script acts.
  off->localize = false;
  auto* empty = AddPicture("Empty", {});
  harness.RunFrames(1);
  for (const auto* replacer : {off, empty}) {
    SCOPED_TRACE(replacer->Name());
    EXPECT_EQ(ImageOf(replacer).sprite, "ui/placeholder");
    // Still the size of the box, not the 10 x 10 of the placeholder file, so the rectangle was not
    // touched either.
    EXPECT_EQ(SizeOf(replacer), Vec2(100, 100));
  }
}

TEST_F(LocalizedSpriteReplacerTest, ChoiceForAnObjectNameIsReusedForTheRun) {
  LocalizationManager::SetLanguage(SystemLanguage::German);
  auto* first = AddPicture("Title", kTitles);
  // Another picture of the same name shares the choice, whatever versions it lists.
  auto* twin = AddPicture("Title", {"ui/title_it"}, "title", "ui/title_en");
  harness.RunFrames(1);
  EXPECT_EQ(ImageOf(first).sprite, "ui/title_de");
  EXPECT_EQ(ImageOf(twin).sprite, "ui/title_de");
  EXPECT_EQ(SizeOf(twin), Vec2(600, 180));

  // A later visit, even with another language, shows the first choice; a new name chooses
  // for itself.
  LocalizationManager::SetLanguage(SystemLanguage::Italian);
  harness.LoadScene("Empty");
  auto* again = AddPicture("Title", kTitles);
  auto* banner = AddPicture("Banner", {"ui/banner_en", "ui/banner_it"}, "banner");
  harness.RunFrames(1);
  EXPECT_EQ(ImageOf(again).sprite, "ui/title_de");
  EXPECT_EQ(SizeOf(again), Vec2(600, 180));
  // Shows that Italian is in force in this frame, and that "Title" keeps German only because its
  // choice was stored.
  EXPECT_EQ(ImageOf(banner).sprite, "ui/banner_it");

  // A fresh run chooses again.
  Engine::Application::Reset();
  UseFixtureRoot();
  LocalizationManager::SetLanguage(SystemLanguage::Italian);
  auto* nextRun = AddPicture("Title", kTitles);
  harness.RunFrames(1);
  EXPECT_EQ(ImageOf(nextRun).sprite, "ui/title_it");
}

TEST_F(LocalizedSpriteReplacerTest, ReplacerWithoutAnImageFailsNamingItsObject) {
  auto* o = GameObject::Create("Logo");
  // Versions are listed, so the script has work to do and gets as far as needing the image, which
  // this object lacks.
  o->AddComponent<LocalizedSpriteReplacerScript>()->localizedSprites = kTitles;
  harness.RunFrames(1);
  // The failure ends up in the log with the object's name, which is what leads to the faulty
  // picture in a scene.
  EXPECT_TRUE(Engine::Log::Contains("Localized picture <Logo> has no image."));
}

}  // namespace
}  // namespace Tarnvale
