/*
 * Writes a minimal figure file into a temporary folder, makes that folder the only resource root
 * and loads the figure by its path without the extension. The harness and the folder must both
 * outlive the loads.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backend/headless/Harness.h"
#include "engine/figure/FigureData.h"
#include "engine/resources/Resources.h"
#include "support/TempDir.h"

namespace {

TEST(FigureResourceTest, FigureDataLoadsThroughResourcesAndIsShared) {
  Engine::Headless::Harness harness;
  TestSupport::TempDir dir;
  std::filesystem::create_directories(dir.Path() / "figures");
  std::ofstream(dir.Path() / "figures" / "blob.json")
      << R"({"parts":[{"name":"root"}],"slots":[],"animations":{"idle":{"duration":1}}})";
  Engine::Resources::SetRoots({dir.Path()});

  auto first = Engine::Resources::Load<Engine::FigureData>("figures/blob");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetAnimation("idle").duration, 1.0f);
  // Equal pointers prove that the second load returned the same object while `first` still held
  // it.
  EXPECT_EQ(first, Engine::Resources::Load<Engine::FigureData>("figures/blob"));
  // A missing file gives null rather than an exception.
  EXPECT_EQ(Engine::Resources::Load<Engine::FigureData>("figures/none"), nullptr);
}

}  // namespace
