// The desktop command line: every option read into its value, in both spellings of a
// value, each kind of mistake refused with a message that names it, and the options an
// app adds read and listed with the backend's own.
#include "engine/backend/sdl/DesktopOptions.h"

#include <gtest/gtest.h>

namespace {

using Engine::Sdl::DesktopOptions;

TEST(DesktopOptionsTest, DefaultsWithoutArguments) {
  const auto r = DesktopOptions::Parse(std::vector<std::string>{});
  ASSERT_FALSE(r.error);
  EXPECT_EQ(r.options.width, 1280);
  EXPECT_EQ(r.options.height, 720);
  // The four flags are or-ed, so the check passes only if all of them are off; a failure does not
  // tell which one was on.
  EXPECT_FALSE(r.options.fullscreen || r.options.offscreen || r.options.preview || r.options.help);
  EXPECT_TRUE(r.options.scene.empty());
  EXPECT_TRUE(r.options.screenshot.empty());
}

TEST(DesktopOptionsTest, ReadsEveryOption) {
  // The list mixes the two spellings: --size and --screenshot take their value from the next
  // argument, --scene and --after from behind the equals sign. A parser that did not consume the
  // next argument would meet 2340x1080 as an option of its own.
  const auto r = DesktopOptions::Parse(std::vector<std::string>{"--size", "2340x1080", "--fullscreen", "--offscreen",
                                                                "--preview", "--development", "--scene=FreeMode",
                                                                "--screenshot", "out.png", "--after=2.5"});
  // The message after << is evaluated only when the assertion fails, which is when the error holds
  // a text, so the dereference is valid.
  ASSERT_FALSE(r.error) << *r.error;
  const DesktopOptions& o = r.options;
  EXPECT_EQ(o.width, 2340);
  EXPECT_EQ(o.height, 1080);
  EXPECT_TRUE(o.fullscreen && o.offscreen && o.preview && o.development);
  EXPECT_EQ(o.scene, "FreeMode");
  EXPECT_EQ(o.screenshot, "out.png");
  EXPECT_DOUBLE_EQ(o.screenshotAfter, 2.5);

  // Taps in the order given; the hold after them.
  const auto finger =
      DesktopOptions::Parse(std::vector<std::string>{"--tap", "Close", "--hold=ActionUp", "--tap=Next"});
  ASSERT_FALSE(finger.error) << *finger.error;
  // --hold stands between the two taps on the command line, yet the taps are collected in one list
  // without a gap. A repeated --tap adds to the list and does not replace the earlier one.
  EXPECT_EQ(finger.options.taps, (std::vector<std::string>{"Close", "Next"}));
  EXPECT_EQ(finger.options.hold, "ActionUp");

  // A capital X separates width and height just as the small one does.
  EXPECT_EQ(DesktopOptions::Parse(std::vector<std::string>{"--size=1024X768"}).options.width, 1024);
  EXPECT_TRUE(DesktopOptions::Parse(std::vector<std::string>{"-h"}).options.help);
  // 86400 seconds is accepted and 86400.5 is refused in the next test; the two together pin the
  // upper limit as inclusive.
  EXPECT_DOUBLE_EQ(DesktopOptions::Parse(std::vector<std::string>{"--after", "86400"}).options.screenshotAfter, 86400);
}

TEST(DesktopOptionsTest, RefusesMistakesNamingThem) {
  // inMessage is the part of the command line that the message has to quote: the bad value if
  // there was one, otherwise the option. So "--size 1280" must be answered with 1280, and a bare
  // "--size" with --size.
  struct Case {
    std::vector<std::string> args;
    std::string inMessage;
  };
  // An equals sign with nothing behind it counts as a missing value, as for --scene= and --hold=.
  // The nan row matters because NaN compares false with every bound: a check written as "below 0
  // or above the limit" would let it through.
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
      {{"--tap"}, "--tap"},
      {{"--hold="}, "--hold"},
      {{"--offscreen=yes"}, "--offscreen"},
      {{"--gallery"}, "--gallery"},  // an app's option, unknown without the app
  };
  for (const Case& c : cases) {
    const auto r = DesktopOptions::Parse(c.args);
    // The assertion ends the test at the first list that was accepted, since the next line
    // dereferences the error. Every row needs at least one argument for args[0].
    ASSERT_TRUE(r.error) << "accepted " << c.args[0];
    EXPECT_NE(r.error->find(c.inMessage), std::string::npos) << *r.error;
  }
}

TEST(DesktopOptionsTest, HelpListsEveryOption) {
  const std::string help = DesktopOptions::HelpText("tarnvale");
  for (const char* option : {"--size", "--fullscreen", "--scene", "--preview", "--development", "--offscreen",
                             "--screenshot", "--after", "--tap", "--hold", "--help"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  // rfind with position 0 can match only at the very start, so this is a test for a prefix.
  // Without app settings, the option list follows the usage line directly.
  EXPECT_EQ(help.rfind("Usage: tarnvale [options]\n\nOptions:\n", 0), 0u) << help;
}

// Options of an app's own: a flag that picks a scene, and one with a value that the app
// checks itself.
std::vector<Engine::Sdl::AppOption> DemoOptions() {
  // Names carry their dashes. An empty valueName makes a flag, which refuses a value; otherwise
  // valueName is the word shown in the help and in "--level needs N". apply writes into the
  // options and returns nullopt, or the text of an error.
  return {
      {.name = "--demo",
       .valueName = "",
       .help = "start the demo",
       .apply = [](const std::string&, DesktopOptions& o) -> std::optional<std::string> {
         o.scene = "Demo";
         return std::nullopt;
       }},
      {.name = "--level",
       .valueName = "N",
       .help = "start on level N",
       .apply = [](const std::string& value, DesktopOptions& o) -> std::optional<std::string> {
         // The returned text reaches the caller unchanged as the whole error, so it has to name
         // the option and the value itself.
         if (value != "1" && value != "2") return "--level " + value + ": there are levels 1 and 2";
         o.scene = "Level" + value;
         return std::nullopt;
       }},
      // Never reached: the backend's option of that name comes first.
      {.name = "--size",
       .valueName = "WxH",
       .help = "",
       .apply = [](const std::string&, DesktopOptions&) -> std::optional<std::string> { return "the app's --size"; }},
  };
}

TEST(DesktopOptionsTest, AnAppsOptionsAreReadWithTheBackendsOwn) {
  struct Case {
    std::vector<std::string> args;
    std::string scene;
    std::optional<std::string> inError;
  };
  // Options take effect in the order given: --level=1 sets Level1, then --scene replaces it with
  // Later. The --size row would end in an error if the app's apply ran, and --levels shows that a
  // name must match whole, not just begin like --level.
  const Case cases[] = {
      {{"--demo"}, "Demo", std::nullopt},
      {{"--offscreen", "--level", "2"}, "Level2", std::nullopt},
      {{"--level=1", "--scene", "Later"}, "Later", std::nullopt},
      {{"--size", "640x360"}, "", std::nullopt},
      {{"--demo=yes"}, "", "--demo takes no value"},
      {{"--level"}, "", "--level needs N"},
      {{"--level", "7"}, "", "--level 7: there are levels 1 and 2"},
      {{"--levels"}, "", "unknown option --levels"},
  };
  for (const Case& c : cases) {
    // All rows share the same assertion lines, so the trace is what tells which arguments failed.
    SCOPED_TRACE(testing::PrintToString(c.args));
    const auto r = DesktopOptions::Parse(c.args, DemoOptions());
    if (c.inError) {
      ASSERT_TRUE(r.error);
      // The whole message is compared, unlike in the test of the backend's own mistakes, which
      // looks for a part of it.
      EXPECT_EQ(*r.error, *c.inError);
    } else {
      ASSERT_FALSE(r.error) << *r.error;
      EXPECT_EQ(r.options.scene, c.scene);
    }
  }
  // The table compares only scenes, so this covers the other half: a backend flag given before an
  // app's option keeps its effect.
  EXPECT_EQ(
      DesktopOptions::Parse(std::vector<std::string>{"--offscreen", "--level", "1"}, DemoOptions()).options.offscreen,
      true);
}

TEST(DesktopOptionsTest, HelpPutsTheAppsWordsAndOptionsAmongTheBackendsOwn) {
  Engine::Sdl::AppSettings app;
  app.about = "Demo, an app of two levels.\n";
  app.options = DemoOptions();
  // Drops the app's --size entry, which has to stay the last one in DemoOptions; an option added
  // behind it would be removed in its place.
  app.options.pop_back();
  // The first text must equal the name of a backend option; the second then replaces that option's
  // description.
  app.optionHelp = {{"--preview", "preview run: the levels are shown, not played"}};
  const std::string help = DesktopOptions::HelpText("demo", app);
  // The about text brings its own line end, and the help adds one blank line before the option
  // list.
  EXPECT_EQ(help.rfind("Usage: demo [options]\n\nDemo, an app of two levels.\n\nOptions:\n", 0), 0u) << help;
  // The searched lines include the padding: two spaces, then name and value filled up to 20
  // characters, then the description. Changing the column width breaks all four searches.
  const auto scene = help.find("  --scene NAME        start the scene NAME\n");
  const auto demo = help.find("  --demo              start the demo\n");
  const auto level = help.find("  --level N           start on level N\n");
  const auto preview = help.find("  --preview           preview run: the levels are shown, not played\n");
  // These must stop the test before the order is compared: npos is the largest value of its type,
  // so a missing --preview line would still pass as coming after --level.
  ASSERT_NE(scene, std::string::npos) << help;
  ASSERT_NE(demo, std::string::npos) << help;
  ASSERT_NE(level, std::string::npos) << help;
  ASSERT_NE(preview, std::string::npos) << help;
  // The app's options stand after --scene and before --preview, in the order of the app's list.
  EXPECT_TRUE(scene < demo && demo < level && level < preview) << help;
  EXPECT_EQ(help.find("an editor"), std::string::npos) << "the backend's words for --preview are still there";
}

}  // namespace
