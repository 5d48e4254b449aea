// Report: the record of a scripted run, one JSON object a line in the order things
// happened, each stamped with the frame it happened in. It also counts what happened by
// key ("event LevelWin", "signal 01"), so that the runner's waits can ask whether an
// awaited line has come.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tarnvale::Scripting {

class Report {
 public:
  // Called with every line as soon as it is written (the tool prints it at once, so a
  // run that breaks off has shown all it reached).
  using Sink = std::function<void(const std::string&)>;
  using StoreEntries = std::vector<std::pair<std::string, std::int32_t>>;

  explicit Report(Sink sink = {}) : sink_(std::move(sink)) {}

  // The frame the next line is stamped with: frames run so far since the first scene.
  int Frame() const { return frame_; }
  void NextFrame() { ++frame_; }

  void Signal(const std::string& code);
  void Sound(const std::string& clipName);
  void Scene(const std::string& name);
  // `arg`: the milestone's argument, where it has one that JSON can show.
  void Event(const std::string& name, const std::optional<nlohmann::ordered_json>& arg = std::nullopt);
  void Popup(const std::string& name, bool open);
  void Input(const std::string& command);
  void Log(const std::string& text);
  void End(const StoreEntries& store);

  const std::vector<std::string>& Lines() const { return lines_; }

  // How often the line of `key` has been written. Keys are made by the functions below.
  int Count(const std::string& key) const;
  static std::string EventKey(const std::string& name) { return "event " + name; }
  static std::string SignalKey(const std::string& code) { return "signal " + code; }
  static std::string SoundKey(const std::string& clipName) { return "sound " + clipName; }
  static std::string SceneKey(const std::string& name) { return "scene " + name; }
  static std::string PopupKey(const std::string& name, bool open) {
    return "popup " + name + (open ? " open" : " closed");
  }

  // One line as the report writes it: text that is not valid UTF-8 (a log line quoting
  // a damaged file, say) has its bad bytes replaced, never breaking the line.
  static std::string Dump(const nlohmann::ordered_json& line);

 private:
  nlohmann::ordered_json Stamped() const;
  void Write(const nlohmann::ordered_json& line, const std::string& key = {});

  Sink sink_;
  int frame_ = 0;
  std::vector<std::string> lines_;
  std::map<std::string, int> counts_;
};

}  // namespace Tarnvale::Scripting
