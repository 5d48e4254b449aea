// A scripted run as the parser reads it: the set-up of the device and the store, then
// the commands from the first scene line on, each with the line it came from.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tarnvale::Scripting {

struct SetUp {
  int screenWidth = 1920;
  int screenHeight = 1080;
  std::string language = "en";
  std::map<std::string, std::int32_t> store;
  bool headphones = false;
  float volume = 1;
  // The preview branch of the signal player: signals are written to the log instead of
  // played on the loudspeaker.
  bool preview = false;
};

// Something a `wait` can wait for: the report key it counts (see Report) and how a
// message names it.
struct Awaited {
  std::string key;
  std::string description;
};

struct Command {
  enum class Kind { Scene, WaitSeconds, WaitFor, Press, Release, Tap, Hold, Drag, KeyBack, Headphones, Volume };

  Kind kind = Kind::Scene;
  int line = 0;
  // The line as written, without its comment, for messages.
  std::string source;
  // The command as the report's "input" lines give it: its words with single spaces.
  std::string input;
  // The scene, or the objects that a pointer command addresses.
  std::vector<std::string> names;
  double seconds = 0;    // WaitSeconds, Hold
  bool plugged = false;  // Headphones
  float volume = 0;      // Volume
  Awaited awaited;       // WaitFor
};

struct Script {
  SetUp setUp;
  std::vector<Command> commands;
};

}  // namespace Tarnvale::Scripting
