/*
 * Turns each happening into one line of JSON: a public method stamps an object with the current
 * frame, adds its own fields and hands it to Write, which stores the text, counts its key and
 * passes it to the sink. The ordered JSON type keeps fields as they were added, so the frame comes
 * first.
 */
#include "app/script/Report.h"

namespace Tarnvale::Scripting {

nlohmann::ordered_json Report::Stamped() const {
  nlohmann::ordered_json line;
  line["frame"] = frame_;
  return line;
}

std::string Report::Dump(const nlohmann::ordered_json& line) {
  // An indent of -1 keeps the object on one line; false leaves non-ASCII text unescaped.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void Report::Write(const nlohmann::ordered_json& line, const std::string& key) {
  lines_.push_back(Dump(line));
  // Input, log and end lines come without a key and so are not counted.
  if (!key.empty()) ++counts_[key];
  if (sink_) sink_(lines_.back());
}

int Report::Count(const std::string& key) const {
  const auto it = counts_.find(key);
  return it == counts_.end() ? 0 : it->second;
}

void Report::Signal(const std::string& code) {
  auto line = Stamped();
  line["signal"] = code;
  Write(line, SignalKey(code));
}

void Report::Sound(const std::string& clipName) {
  auto line = Stamped();
  line["sound"] = clipName;
  Write(line, SoundKey(clipName));
}

void Report::Scene(const std::string& name) {
  auto line = Stamped();
  line["scene"] = name;
  Write(line, SceneKey(name));
}

void Report::Event(const std::string& name, const std::optional<nlohmann::ordered_json>& arg) {
  auto line = Stamped();
  line["event"] = name;
  if (arg) line["arg"] = *arg;
  Write(line, EventKey(name));
}

void Report::Popup(const std::string& name, bool open) {
  auto line = Stamped();
  line["popup"] = name;
  line["open"] = open;
  Write(line, PopupKey(name, open));
}

void Report::Input(const std::string& command) {
  auto line = Stamped();
  line["input"] = command;
  Write(line);
}

void Report::Log(const std::string& text) {
  auto line = Stamped();
  line["log"] = text;
  Write(line);
}

void Report::End(const StoreEntries& store) {
  auto line = Stamped();
  line["end"] = true;
  // Set before the loop, so an empty store shows as {} instead of being left out.
  line["store"] = nlohmann::ordered_json::object();
  for (const auto& [key, value] : store) line["store"][key] = value;
  Write(line);
}

}  // namespace Tarnvale::Scripting
