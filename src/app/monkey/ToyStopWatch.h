// ToyStopWatch: the rule that a toy left running hears the stop. It follows the signals
// the loudspeaker played and the scenes the app went through: when the app leaves Free
// Mode or Sequence Mode (or quits in one of them) while the toy still runs what it was
// last sent, the stop "05" must start within STOP_DEADLINE_SECONDS of that moment.
//
// The toy runs from any signal but the stop and the two start signals (which only wake
// it) until the stop. The signals of a program transfer count as running from "23" on:
// a transfer cut short leaves the toy waiting for the rest.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Time.h"

namespace Tarnvale::Monkey {

class ToyStopWatch {
 public:
  static constexpr double STOP_DEADLINE_SECONDS = 2.0;

  // A signal clip began at `at` ("01", "05", ...).
  void Signal(const std::string& code, Engine::Ticks at);
  // The active scene became `scene` at `at`; leaving a driving scene with the toy
  // running starts the deadline.
  void SceneChanged(const std::string& from, const std::string& scene, Engine::Ticks at);
  // The app ends at `at` in `scene`: there is no more time for a stop that is still
  // due, and a toy left running in a driving scene never hears one.
  std::optional<std::string> AppEnded(const std::string& scene, Engine::Ticks at);

  // What is wrong at `now`: a stop that is overdue. Each fault is told once.
  std::optional<std::string> Check(Engine::Ticks now);

  bool ToyRunning() const { return running_; }
  // How many times a driving scene was left (or the app quit there), and how many of
  // those with the toy still running what it was sent (the stop then being due).
  int Leaves() const { return leaves_; }
  int StopsDue() const { return stopsDue_; }

 private:
  static bool DrivingScene(const std::string& scene);
  void Leave(const std::string& scene, Engine::Ticks at);
  std::string Overdue() const;

  bool running_ = false;
  std::string lastSignal_;
  std::optional<Engine::Ticks> deadline_;
  std::string leftScene_;
  int leaves_ = 0;
  int stopsDue_ = 0;
};

}  // namespace Tarnvale::Monkey
