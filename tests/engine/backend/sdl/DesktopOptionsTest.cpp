// The desktop command line: every option read into its value, in both spellings of a
// value, and each kind of mistake refused with a message that names it.
#include "engine/backend/sdl/DesktopOptions.h"

#include <gtest/gtest.h>

namespace {

using Engine::Sdl::DesktopOptions;

TEST(DesktopOptionsTest, DefaultsWithoutArguments) {
  const auto r = DesktopOptions::Parse(std::vector<std::string>{});
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.options.width, 1280);
  EXPECT_EQ(r.options.height, 720);
  EXPECT_FALSE(r.options.fullscreen || r.options.offscreen || r.options.preview || r.options.help);
  EXPECT_TRUE(r.options.scene.empty());
  EXPECT_TRUE(r.options.screenshot.empty());
}

TEST(DesktopOptionsTest, ReadsEveryOption) {
  const auto r = DesktopOptions::Parse(std::vector<std::string>{"--size", "2340x1080", "--fullscreen", "--offscreen",
                                                                "--preview", "--development", "--scene=FreeMode",
                                                                "--screenshot", "out.png", "--after=2.5"});
  ASSERT_FALSE(r.error) << *r.error;
  const DesktopOptions& o = r.options;
  EXPECT_EQ(o.width, 2340);
  EXPECT_EQ(o.height, 1080);
  EXPECT_TRUE(o.fullscreen && o.offscreen && o.preview && o.development);
  EXPECT_EQ(o.scene, "FreeMode");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_DOUBLE_EQ(o.screenshotAfter, 2.5);

  EXPECT_EQ(DesktopOptions::Parse(std::vector<std::string>{"--size=1024X768"}).options.width, 1024);
  EXPECT_EQ(DesktopOptions::Parse(std::vector<std::string>{"--gallery"}).options.scene, "Gallery");
  EXPECT_TRUE(DesktopOptions::Parse(std::vector<std::string>{"-h"}).options.help);
  EXPECT_DOUBLE_EQ(DesktopOptions::Parse(std::vector<std::string>{"--after", "86400"}).options.screenshotAfter, 86400);
}

TEST(DesktopOptionsTest, RefusesMistakesNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string inMessage;
  };
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--size"}, "--size"},
      {{"--size", "1280"}, "1280"},
      {{"--size", "0x720"}, "0x720"},
      {{"--size", "-5x720"}, "-5x720"},
      {{"--size", "1280x720x3"}, "1280x720x3"},
      {{"--size", "99999x720"}, "99999x720"},
      {{"--after", "soon"}, "soon"},
      {{"--after", "-1"}, "-1"},
      {{"--after", "nan"}, "nan"},
      {{"--after", "2e12"}, "2e12"},  // seconds in ticks would not fit
      {{"--after", "86400.5"}, "86400.5"},
      {{"--after"}, "--after"},
      {{"--scene"}, "--scene"},
      {{"--scene="}, "--scene"},
      {{"--screenshot"}, "--screenshot"},
      {{"--offscreen=yes"}, "--offscreen"},
      {{"--gallery=1"}, "--gallery"},
  };
  for (const Case& c : cases) {
    const auto r = DesktopOptions::Parse(c.args);
    ASSERT_TRUE(r.error) << "accepted " << c.args[0];
    EXPECT_NE(r.error->find(c.inMessage), std::string::npos) << *r.error;
  }
}

TEST(DesktopOptionsTest, HelpListsEveryOption) {
  const std::string help = DesktopOptions::HelpText("tarnvale");
  for (const char* option : {"--size", "--fullscreen", "--scene", "--gallery", "--preview", "--development",
                             "--offscreen", "--screenshot", "--after", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
