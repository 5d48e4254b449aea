// The desktop app as a whole: the platform flags of a sounding run and of a preview,
// the audio device fed by the mixer, the ways the loop ends, and the program's exit
// codes and messages (no display, a wrong command line, help, a screenshot run).
#include "engine/backend/sdl/DesktopApp.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "DesktopTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Platform.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "support/TempDir.h"
#include "support/VirtualDisplay.h"

namespace {

using Engine::Platform::IsEditor;
using Engine::Platform::IsMobile;

void EmptyScene() {}

class QuitOnThirdFrame : public Engine::Component {
 protected:
  void Update() override {
    if (++frames_ == 3) Engine::Platform::Quit();
  }

 private:
  int frames_ = 0;
};

TEST(DesktopAppTest, WithTheAudioDeviceTheAppSoundsAndAPreviewDoesNot) {
  struct Case {
    bool preview;
    bool mobile, editor;
  };
  for (const Case c : {Case{false, true, false}, Case{true, false, true}}) {
    auto options = DesktopTest::OffscreenOptions(320, 180);
    options.preview = c.preview;
    Engine::Sdl::DesktopApp app(options);
    ASSERT_NE(app.Audio(), nullptr) << "the dummy audio driver always opens";
    EXPECT_EQ(IsMobile(), c.mobile) << "preview " << c.preview;
    EXPECT_EQ(IsEditor(), c.editor) << "preview " << c.preview;
  }
}

TEST(DesktopAppTest, TheMixerPlaysThroughTheDeviceCallback) {
  Engine::Scenes::Register("DesktopEmptyScene", EmptyScene);
  Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(320, 180));
  app.Start("DesktopEmptyScene");
  Engine::Sdl::AudioDevice* device = app.Audio();
  ASSERT_NE(device, nullptr);
  EXPECT_LE(device->BufferFrames(), 512);
  EXPECT_EQ(Engine::Mixer::Current(), device->Mixer());

  // A clip at another rate than the device's, converted by the mixer.
  std::vector<std::int16_t> samples(22050, 8000);
  auto clip = std::make_shared<Engine::AudioClip>("tone", 1, 22050, std::move(samples));
  auto* source = Engine::GameObject::Create("Speaker")->AddComponent<Engine::AudioSource>();
  source->SetClip(clip);
  device->Arm();
  app.StepBy(Engine::kTicksPerSecond / 60);
  source->Play();
  const std::uint64_t buffersBefore = device->BuffersFilled();
  // The callback runs on SDL's audio thread in real time; give it up to three seconds.
  for (int i = 0; i < 300 && !device->FirstSoundAfterArm(); ++i) SDL_Delay(10);
  EXPECT_TRUE(device->FirstSoundAfterArm()) << "no buffer with sound in it was filled";
  EXPECT_GT(device->BuffersFilled(), buffersBefore);
}

TEST(DesktopAppTest, TheLoopEndsOnPlatformQuitAndOnTheWindowsCloseButton) {
  Engine::Scenes::Register("DesktopEmptyScene", EmptyScene);
  Engine::Scenes::Register("QuitScene",
                           [] { Engine::GameObject::Create("Quitter")->AddComponent<QuitOnThirdFrame>(); });
  {
    Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(320, 180));
    app.Start("QuitScene");
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(Engine::Time::FrameCount(), 3);
  }
  {
    Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(320, 180));
    app.Start("DesktopEmptyScene");
    EXPECT_TRUE(app.Step());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(app.Step());
  }
}

TEST(DesktopAppTest, TheScreenIsTheWindowsDrawableSizeAlsoAfterAResize) {
  Engine::Scenes::Register("DesktopEmptyScene", EmptyScene);
  Engine::Sdl::DesktopApp app(DesktopTest::OffscreenOptions(960, 540));
  app.Start("DesktopEmptyScene");
  EXPECT_EQ(Engine::Screen::Width(), 960);
  EXPECT_EQ(Engine::Screen::Height(), 540);
  SDL_SetWindowSize(app.GetWindow().Handle(), 1024, 768);
  app.StepBy(Engine::kTicksPerSecond / 60);
  EXPECT_EQ(Engine::Screen::Width(), 1024);
  EXPECT_EQ(Engine::Screen::Height(), 768);
  auto frame = app.CaptureFrame();
  EXPECT_EQ(frame->w, 1024);
  EXPECT_EQ(frame->h, 768);
}

struct ProgramRun {
  int exitCode = -1;
  std::string output;
};

// Runs the desktop program with `environment` set before it (the arguments of `env`:
// removals first, then settings), after the shell commands of `shellFirst`.
ProgramRun RunProgram(const std::string& environment, const std::string& arguments,
                      const std::string& shellFirst = "") {
  const std::string command =
      shellFirst + "env " + environment + " " + TARNVALE_DESKTOP_APP + " " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 512> buffer{};
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = ::pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(DesktopProgramTest, ExitCodesAndMessages) {
  TestSupport::TempDir dir;
  const std::string data = "XDG_DATA_HOME=" + dir.Path().string();
  struct Case {
    const char* what;
    std::string environment;
    std::string arguments;
    int exitCode;
    std::vector<std::string> inOutput;
  };
  const Case cases[] = {
      {"an unknown video driver",
       data + " SDL_VIDEODRIVER=nonexistent",
       "",
       1,
       {"cannot open a display", "--offscreen"}},
      // SDL would quietly fall back to drawing offscreen; the app says there is no display.
      {"no display at all",
       "-u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY " + data,
       "",
       1,
       {"cannot open a display", "--offscreen"}},
      {"a wrong option", data, "--bogus", 2, {"unknown option --bogus", "--help"}},
      {"an unknown scene", data, "--offscreen --scene Nowhere", 2, {"Nowhere"}},
      {"help", data, "--help", 0, {"--offscreen", "--screenshot", "--size"}},
      {"a screenshot too far off", data, "--offscreen --screenshot never.png --after 2e12", 2, {"--after 2e12"}},
  };
  for (const Case& c : cases) {
    const ProgramRun run = RunProgram(c.environment, c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ":\n" << run.output;
    for (const auto& text : c.inOutput)
      EXPECT_NE(run.output.find(text), std::string::npos) << c.what << ":\n" << run.output;
  }
}

TEST(DesktopProgramTest, AnOffscreenRunWritesItsScreenshotAndQuits) {
  TestSupport::TempDir dir;
  const auto shot = dir / "gallery.png";
  const ProgramRun run = RunProgram("XDG_DATA_HOME=" + dir.Path().string(),
                                    "--offscreen --size 640x360 --screenshot " + shot.string() + " --after 0.1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  ASSERT_TRUE(std::filesystem::is_regular_file(shot)) << run.output;
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> picture(IMG_Load(shot.c_str()), SDL_FreeSurface);
  ASSERT_NE(picture, nullptr) << IMG_GetError();
  EXPECT_EQ(picture->w, 640);
  EXPECT_EQ(picture->h, 360);
}

TEST(DesktopProgramTest, AScreenshotThatCannotBeWrittenWhollyFailsTheRun) {
  TestSupport::TempDir dir;
  struct Case {
    const char* what;
    std::string shellFirst;
    std::filesystem::path file;
  };
  const Case cases[] = {
      {"a full disk", "", "/dev/full"},
      // The file size limit cuts the PNG off as a full disk would; the signal it sends
      // is ignored, so that the write fails instead.
      {"a file cut off", "trap '' XFSZ; ulimit -f 4; ", dir / "cut.png"},
      {"a folder that is not there", "", dir / "nowhere" / "shot.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.file == "/dev/full" && !std::filesystem::exists(c.file)) continue;
    // The figure gallery: a busy picture from its first frame, far larger than the limit.
    const ProgramRun run = RunProgram(
        "XDG_DATA_HOME=" + dir.Path().string(),
        "--offscreen --scene Gallery --size 640x360 --screenshot " + c.file.string() + " --after 0", c.shellFirst);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Cannot write the screenshot " + c.file.string()), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Screenshot written"), std::string::npos) << run.output;
    if (c.file != "/dev/full") {
      EXPECT_FALSE(std::filesystem::exists(c.file)) << "a broken picture is left behind";
    }
  }
}

// Under X11 SDL reaches for the session bus and the font configuration, whose libraries
// keep memory to the end; in a sanitized build the leak check of the app's exit must not
// count them (the suppressions file), or every run would fail and a leak of the app's
// own would go unseen among them.
TEST(DesktopProgramTest, UnderAnXServerAScreenshotRunEndsCleanly) {
  const TestSupport::VirtualDisplay display;
  if (display.Name().empty()) GTEST_SKIP() << "no Xvfb to start an X server with";
  TestSupport::TempDir dir;
  const auto shot = dir / "x11.png";
  // Drawn by SDL's own renderer: Mesa's GL driver is unloaded before the leak check, so
  // what it keeps cannot be told by name from a leak of the app.
  const ProgramRun run =
      RunProgram("-u SDL_VIDEODRIVER DISPLAY=" + display.Name() +
                     " SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 XDG_DATA_HOME=" + dir.Path().string(),
                 "--size 640x360 --screenshot " + shot.string() + " --after 0.1");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(std::filesystem::is_regular_file(shot)) << run.output;
}

}  // namespace
