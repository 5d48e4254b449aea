// DesktopOptions: the command line of the desktop app, parsed into plain values, and the
// help text that lists every option: the backend's own, and those the app adds (see
// AppSettings), which act on the same values. Parsing never exits or prints; the caller
// decides.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/AppSettings.h"

namespace Engine::Sdl {

struct DesktopOptions {
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr double kDefaultScreenshotDelay = 1.0;
  // A day: far beyond any use, and well within what the app's clock counts.
  static constexpr double kLongestScreenshotDelay = 86400.0;

  int width = kDefaultWidth;
  int height = kDefaultHeight;
  // The size came from the command line, which wins over the one kept from the last run.
  bool sizeGiven = false;
  bool fullscreen = false;
  bool offscreen = false;
  bool preview = false;
  bool development = false;
  bool help = false;
  // The scene to start; empty: the app's start scene.
  std::string scene;
  // Write the screen to this PNG once `screenshotAfter` seconds of app time have passed,
  // then quit.
  std::string screenshot;
  double screenshotAfter = kDefaultScreenshotDelay;
  // A finger of the developer's: tap these objects by name, one after the other, then
  // press `hold` and keep it pressed; with a hold, `screenshotAfter` counts from its press.
  std::vector<std::string> taps;
  std::string hold;

  struct Result;
  // `args` without the program name. An option of the app's with the name of one of the
  // backend's is never reached.
  static Result Parse(const std::vector<std::string>& args, const std::vector<AppOption>& appOptions = {});
  static Result Parse(int argc, const char* const* argv, const std::vector<AppOption>& appOptions = {});
  static std::string HelpText(const std::string& program, const AppSettings& app = {});
};

struct DesktopOptions::Result {
  DesktopOptions options;
  // Set when the command line is wrong: what is wrong, in one line.
  std::optional<std::string> error;
};

}  // namespace Engine::Sdl
