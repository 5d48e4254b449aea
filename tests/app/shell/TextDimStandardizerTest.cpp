#include "shell/TextDimStandardizerScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/Device.h"
#include "engine/backend/headless/Harness.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "support/UiTree.h"

namespace Tarnvale {
namespace {

using Engine::GameObject;
using Engine::Text;

class TextDimStandardizerTest : public testing::Test {
 protected:
  // A one-line best-fit label of 300 x 100 canvas units, sizes 10 to 60. With the
  // default measurer (0.55 em per character) n characters fit up to 300 / (0.55 n).
  Text* AddLabel(const std::string& content) {
    GameObject* o = TestSupport::MakeBox("Label", canvas, {500, 500}, {300, 100}, false);
    auto* text = o->AddComponent<Text>();
    text->text = content;
    text->wrap = false;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 10;
    text->resizeTextMaxSize = 60;
    return text;
  }
  TextDimStandardizerScript* AddStandardizer(std::vector<Text*> texts) {
    auto* standardizer = GameObject::Create("Standardizer")->AddComponent<TextDimStandardizerScript>();
    for (Text* text : texts) standardizer->alignedTexts.emplace_back(text);
    return standardizer;
  }

  Engine::Headless::Harness harness;
  GameObject* canvas = TestSupport::MakeCanvas("Canvas");
};

TEST_F(TextDimStandardizerTest, GroupTakesTheSmallestBestFitSizeOnItsFirstFrame) {
  // A screen of half the reference size: the common size is still counted in canvas units.
  Engine::Headless::Device::SetScreenSize(960, 540);
  Text* shortLabel = AddLabel("AB");              // 60, capped by the maximum
  Text* middleLabel = AddLabel("ABCDEFGHIJ");     // 54
  Text* longLabel = AddLabel("ABCDEFGHIJKLMNO");  // 36
  ASSERT_EQ(shortLabel->ComputeLayout().fontSize, 60);
  ASSERT_EQ(middleLabel->ComputeLayout().fontSize, 54);
  ASSERT_EQ(longLabel->ComputeLayout().fontSize, 36);
  Text* outsider = AddLabel("XY");
  TextDimStandardizerScript* standardizer = AddStandardizer({shortLabel, middleLabel, longLabel});
  GameObject* holder = &standardizer->gameObject();

  harness.RunFrames(1);
  for (Text* text : {shortLabel, middleLabel, longLabel}) {
    SCOPED_TRACE(text->text);
    EXPECT_EQ(text->resizeTextMaxSize, 36);
    EXPECT_EQ(text->ComputeLayout().fontSize, 36);
    EXPECT_EQ(text->resizeTextMinSize, 10);
  }
  EXPECT_EQ(outsider->resizeTextMaxSize, 60);

  // Its work done, it is gone: a longer text later does not shrink the group again.
  EXPECT_EQ(holder->GetComponent<TextDimStandardizerScript>(), nullptr);
  longLabel->text = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  harness.RunFrames(1);
  EXPECT_EQ(shortLabel->resizeTextMaxSize, 36);
}

TEST_F(TextDimStandardizerTest, DestroyedLabelsAndEmptyGroupsAreSkipped) {
  Text* kept = AddLabel("ABCDEFGHIJ");
  Text* gone = AddLabel("ABCDEFGHIJKLMNO");
  TextDimStandardizerScript* standardizer = AddStandardizer({kept, gone});
  TextDimStandardizerScript* empty = AddStandardizer({});
  GameObject* holder = &standardizer->gameObject();
  GameObject* emptyHolder = &empty->gameObject();
  // The group waits, inactive, until one of its labels is gone.
  holder->SetActive(false);
  GameObject::Destroy(&gone->gameObject());
  harness.RunFrames(1);
  ASSERT_FALSE(standardizer->alignedTexts[1]);

  holder->SetActive(true);
  harness.RunFrames(1);
  EXPECT_EQ(kept->resizeTextMaxSize, 54);
  EXPECT_EQ(holder->GetComponent<TextDimStandardizerScript>(), nullptr);
  EXPECT_EQ(emptyHolder->GetComponent<TextDimStandardizerScript>(), nullptr);
}

}  // namespace
}  // namespace Tarnvale
