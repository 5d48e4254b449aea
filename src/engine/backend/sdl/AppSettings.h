// AppSettings: what the desktop backend is told of the app it runs, by the app's main():
// its name (the window's title, and the name the system shows) and its title in the
// user's language, the name its desktop entry has, the picture on its window, the folder
// of its data in the user's data and config folders, where the headset's plug notices
// go, the scene it starts on, what --help says of it, and the options only the app
// knows. The backend knows no app of its own.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Time.h"

namespace Engine::Sdl {

struct DesktopOptions;

// An option of the app's own on the desktop command line, listed in --help after the
// backend's --scene.
struct AppOption {
  // "--gallery".
  std::string name;
  // What --help calls its value ("NAME"); empty for a flag, which refuses a value.
  std::string valueName;
  // One line of --help.
  std::string help;
  // Applies the option (with its value; empty for a flag) to what was parsed so far:
  // none, or what is wrong with it in one line.
  std::function<std::optional<std::string>(const std::string& value, DesktopOptions& options)> apply;
};

struct AppSettings {
  std::string title;
  // The window's title in the user's language, asked once the platform is installed (so
  // the language and the resources are known); none, or an empty answer: `title`.
  std::function<std::string()> localizedTitle;
  // The name the desktop knows the app by, its desktop entry's ("org.example.App"): the
  // window's class on X11 and its app id on Wayland, which tie the window to the entry.
  std::string desktopId;
  // The picture on the window: a sprite resource ("icons/window"); empty: none.
  std::string windowIcon;
  // The app's folder in the user's data folder, where the progress store is, and in the
  // user's config folder, where the window's size is kept; empty: progress is kept in
  // memory only and the window always opens at its default size.
  std::string dataFolderName;
  // The scene object and handler that take the headset's plug notices ("1" plugged in,
  // "0" out); no object: none are sent, and the headset is only read when asked.
  std::string headsetNoticeObject;
  std::string headsetNoticeHandler;
  // The first scene, unless the command line names another.
  std::string startScene;
  // What --help says of the app, between the usage line and the options; each line ends
  // with a newline.
  std::string about;
  std::vector<AppOption> options;
  // The app's own words for options of the backend's, by option name ("--preview": what
  // a preview run leaves out in this app), in place of the backend's.
  std::map<std::string, std::string> optionHelp;
  // Called once the platform is installed (the store among it), before the first scene
  // loads: where the app's own development options take effect.
  std::function<void()> started;
  // With a screenshot: the moment its --after counts from, when the app's own
  // development finger marks one (its press of a button, say); none until it has, and
  // no hook: from the start (or the --hold's press).
  std::function<std::optional<Ticks>()> screenshotFrom;
};

}  // namespace Engine::Sdl
