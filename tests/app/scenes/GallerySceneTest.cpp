// The figure gallery, run headless at 60 Hz: one cell per figure file with the figure's
// name, each figure playing its animations in turn (each for at least
// MIN_SHOW_SECONDS) with the animation and the last event written below it; a broken
// file shows its error in its cell; an empty folder says so.
#include "scenes/GalleryScene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "demo/GalleryCellScript.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "support/TempDir.h"

namespace {

using Engine::GameObject;
using Tarnvale::Demo::GalleryCellScript;
using Tarnvale::Scenes::GalleryScene;

std::string Fixture(const std::string& name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures/figures" / name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string TextOf(GameObject* parent, const std::string& child) {
  GameObject* o = parent ? parent->FindChild(child) : nullptr;
  auto* text = o ? o->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text : "<no text " + child + ">";
}

class GallerySceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GalleryScene::Register();
    Engine::Resources::SetRoots({assets_.Path()});
  }
  void Load() { harness_.LoadScene(GalleryScene::NAME); }
  static GameObject* Cell(const std::string& name) { return Engine::Scenes::ActiveScene().Find("Cell " + name); }

  Engine::Headless::Harness harness_;
  TestSupport::TempDir assets_;
};

TEST_F(GallerySceneTest, EachFigurePlaysItsAnimationsInTurnWithTheirNamesAndEvents) {
  assets_.Write("figures/sample-dragon.json", Fixture("sample-dragon.json"));
  Load();
  harness_.RunFrames(1);
  GameObject* cell = Cell("sample-dragon");
  ASSERT_NE(cell, nullptr);
  auto* script = cell->GetComponent<GalleryCellScript>();
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(TextOf(cell, "Name"), "sample-dragon");
  EXPECT_EQ(TextOf(cell, "Animation"), "animation: flap");
  EXPECT_EQ(TextOf(cell, "Event"), "event: -");

  // The flap's first event is at 0.25 s.
  harness_.RunSeconds(0.25);
  EXPECT_EQ(TextOf(cell, "Event"), "event: flap");

  // The flap lasts 1 s but shows for 1.5 s: the idle starts 90 frames after it.
  harness_.RunFrames(89 - 15);
  EXPECT_EQ(script->CurrentAnimation(), "flap");
  harness_.RunFrames(1);
  EXPECT_EQ(TextOf(cell, "Animation"), "animation: idle");
  harness_.RunSeconds(1.0);
  EXPECT_EQ(TextOf(cell, "Event"), "event: blink");
  harness_.RunSeconds(1.0);
  EXPECT_EQ(TextOf(cell, "Animation"), "animation: roar") << "after the idle's 2 s";
  harness_.RunSeconds(0.3);
  EXPECT_EQ(TextOf(cell, "Event"), "event: sfx-roar");
  harness_.RunSeconds(1.2);
  EXPECT_EQ(TextOf(cell, "Animation"), "animation: flap") << "round again after the last";
}

TEST_F(GallerySceneTest, EveryFileHasACellAndABrokenOneShowsItsError) {
  assets_.Write("figures/sample-dragon.json", Fixture("sample-dragon.json"));
  assets_.Write("figures/more/second.json", Fixture("sample-dragon.json"));
  assets_.Write("figures/broken.json",
                "{\"parts\": [{\"name\": \"root\"}], \"slots\": [{\"name\": \"s\", \"part\": \"nope\"}]}");
  Load();
  harness_.RunFrames(1);
  EXPECT_NE(Cell("sample-dragon"), nullptr);
  EXPECT_NE(Cell("second"), nullptr) << "figures in subfolders count too";
  GameObject* broken = Cell("broken");
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->GetComponent<GalleryCellScript>(), nullptr);
  const std::string error = TextOf(broken, "Error");
  EXPECT_NE(error.find("broken"), std::string::npos) << error;
  EXPECT_NE(error.find("nope"), std::string::npos) << error;
}

TEST_F(GallerySceneTest, AnEmptyFolderSaysThereIsNothingToShow) {
  Load();
  harness_.RunFrames(1);
  EXPECT_NE(TextOf(Engine::Scenes::ActiveScene().Find("Canvas"), "Empty").find("No figure files"), std::string::npos);
}

}  // namespace
