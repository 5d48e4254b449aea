// Every figure file of the assets reads without error, and every picture it shows is a
// sprite that the resources can find.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/TextAsset.h"

namespace {

TEST(FigureFilesTest, EveryFigureLoadsAndFindsItsPictures) {
  Engine::Headless::Harness harness;
  const auto files = Engine::Resources::LoadAll<Engine::TextAsset>("figures");
  // With no files the loop would check nothing and the test would pass.
  ASSERT_FALSE(files.empty());
  int pictures = 0;
  for (const auto& file : files) {
    std::shared_ptr<const Engine::FigureData> data;
    try {
      data = Engine::FigureData::Parse(file->Text(), file->Name());
    } catch (const std::exception& e) {
      // The failure is recorded and the loop goes on, so one bad file does not hide others. The
      // continue is needed because data is still null here.
      ADD_FAILURE() << e.what();
      continue;
    }
    for (const auto& slot : data->Slots())
      for (const auto& attachment : slot.attachments) {
        // Only image attachments are looked up as sprites; other types are skipped and not
        // counted.
        if (attachment.type != Engine::AttachmentType::Image) continue;
        ++pictures;
        EXPECT_NE(Engine::Resources::Load<Engine::Sprite>(attachment.path), nullptr)
            << file->Name() << ", slot " << slot.name << ", attachment " << attachment.name << ": no sprite "
            << attachment.path;
      }
  }
  // Guards against figures that all load but show no image, which would leave the sprite check
  // unused.
  EXPECT_GT(pictures, 0);
}

}  // namespace
