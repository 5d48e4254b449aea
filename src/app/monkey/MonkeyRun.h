// MonkeyRun: the whole app on the headless backend, driven by a stream of random input
// from one seed: taps, holds and drags (mostly on what the screen shows that listens to
// the pointer, so that the run travels between the scenes), taps anywhere, the back
// button, headphones plugged in and out, volume changes, pauses, and now and then the
// app closed and opened again on the same progress file. It starts on the main menu.
//
// After every frame it checks:
//   - no exception escaped a callback of the app;
//   - a Sequence Mode program holds at most six blocks, a Puzzle Mode one at most
//     sixteen, and every block of a program knows its own place in it;
//   - the toy hears the stop within 2 s of leaving Free Mode or Sequence Mode (or of
//     quitting there) while it ran something;
//   - no popup panel opens a popup that is already open;
//   - the progress file on disk reads back exactly what the app's store holds (and, on
//     each new start, the reopened store holds what the last run left);
//   - the highest unlocked level and the stars of a level never go down.
// Half the seeds start on a fresh install, the others on the progress of a child who
// has played before.
// The first fault stops the run; the report names the seed and the event.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

namespace Tarnvale::Monkey {

struct MonkeyOptions {
  std::int64_t events = 1000;
  std::uint64_t seed = 1;
  // Where the progress file lives; the caller makes and removes it.
  std::filesystem::path dataFolder;
  // Every event as it is played, one line each.
  bool verbose = false;
  // The scene each start of the app opens on, the scenes there are (none: the app's
  // own), and what each start needs before its first scene loads (none: nothing more).
  // A test puts one scene of its own in the monkey's hands this way.
  std::string startScene = "SplashScene";
  std::function<void()> registerScenes;
  std::function<void()> prepareStart;
};

// Plays the run and writes what it checked to `out`. 0 when no check failed, 1 on a
// fault (the report says which, after which event, and how to replay it).
int RunMonkey(const MonkeyOptions& options, std::ostream& out);

}  // namespace Tarnvale::Monkey
