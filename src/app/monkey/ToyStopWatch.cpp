/*
 * Keeps one deadline at a time: leaving a driving scene with the toy running sets it, and the stop
 * signal or a reported fault clears it. Only Check compares times, so Check has to run with a time
 * past the deadline before a late stop reaches Signal, which drops the deadline without looking at
 * its time.
 */
#include "app/monkey/ToyStopWatch.h"

#include "shell/SceneObjectName.h"
#include "signalling/SignalCodes.h"

namespace Tarnvale::Monkey {

bool ToyStopWatch::DrivingScene(const std::string& scene) {
  return scene == SceneObjectName::FREE_MODE_SCENE_NAME || scene == SceneObjectName::SEQUENCE_MODE_SCENE_NAME;
}

void ToyStopWatch::Signal(const std::string& code, Engine::Ticks /*at*/) {
  if (code == SignalCodes::FM_STOP) {
    running_ = false;
    deadline_.reset();
  } else if (code != SignalCodes::FM_START && code != SignalCodes::S_START) {
    running_ = true;
    lastSignal_ = code;
  }
}

void ToyStopWatch::SceneChanged(const std::string& from, const std::string& /*scene*/, Engine::Ticks at) {
  if (DrivingScene(from)) Leave(from, at);
}

void ToyStopWatch::Leave(const std::string& scene, Engine::Ticks at) {
  ++leaves_;
  // While a deadline is pending, another leave only raises leaves_; the first scene and its
  // deadline stand.
  if (!running_ || deadline_) return;
  ++stopsDue_;
  leftScene_ = scene;
  deadline_ = at + Engine::SecondsToTicks(STOP_DEADLINE_SECONDS);
}

std::string ToyStopWatch::Overdue() const {
  return "the toy still runs \"" + lastSignal_ + "\": no stop \"05\" within 2 s of leaving " + leftScene_;
}

std::optional<std::string> ToyStopWatch::AppEnded(const std::string& scene, Engine::Ticks at) {
  // A deadline already past is told first; only then may Leave set a new one, which the ending
  // reports at once.
  std::optional<std::string> fault = Check(at);
  if (fault) return fault;
  if (DrivingScene(scene)) Leave(scene, at);
  if (deadline_) {
    deadline_.reset();
    running_ = false;
    return Overdue() + " (the app ended first)";
  }
  return std::nullopt;
}

std::optional<std::string> ToyStopWatch::Check(Engine::Ticks now) {
  if (!deadline_ || now <= *deadline_) return std::nullopt;
  const std::string fault = Overdue();
  deadline_.reset();
  // Told once: the toy is taken as stopped from here, so the next leave counts afresh.
  running_ = false;
  return fault;
}

}  // namespace Tarnvale::Monkey
