// The narrator: reads a list of clips of the narrator's folder (NarrationLines) one
// after another through the voice player, for one owner at a time (a popup, the Free
// Mode instruction line); a new reading cuts off the one before, and an owner that goes
// away stops its own reading.
//
// Signals keep priority: the toy must hear them clearly. A line never starts while a
// signal sounds nor before SIGNAL_CLEARANCE has passed since the last one (so the short
// pauses between the signals of a program let nothing through), and a signal that
// begins while a line is spoken cuts the line off; the line is said again from its start
// once the signals have passed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "shell/AbstractSingletonScript.h"

namespace Tarnvale {

class VoicePlayerScript;

class NarratorScript : public AbstractSingletonScript<NarratorScript> {
 public:
  // Quiet after a signal before a line may start, in seconds.
  static constexpr double SIGNAL_CLEARANCE = 0.5;
  // Between two clips of one reading, in seconds.
  static constexpr double LINE_GAP = 0.2;

  // Reads `clips` for `owner`, cutting off what was being read.
  void Say(std::vector<std::string> clips, const void* owner);
  // Stops the reading if it is `owner`'s.
  void StopFor(const void* owner);
  void Stop();
  // A reading is under way (spoken, or waiting for the signals to pass).
  bool IsSpeaking() const { return owner_ != nullptr; }
  const void* Owner() const { return owner_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Engine::Routine Read(std::vector<std::string> clips);
  bool SignalsClear();
  void OnSignalStarted(double length);
  static VoicePlayerScript& Voice();

  Engine::RoutineHandle reading_;
  const void* owner_ = nullptr;
  // A line of the reading is on the voice player now.
  bool lineSounding_ = false;
  bool interrupted_ = false;
  bool heardSignal_ = false;
  // When the last signal ends (or ended).
  Engine::Ticks signalEnd_ = 0;
  Engine::Subscriptions subscriptions_;
};

}  // namespace Tarnvale
