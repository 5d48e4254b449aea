// A component that writes each lifecycle callback into a shared list, so tests can
// compare the exact order of callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace TestSupport {

struct CallLog {
  std::vector<std::string> calls;
  void Add(const std::string& s) { calls.push_back(s); }
  void Clear() { calls.clear(); }
};

class Recorder : public Engine::Component {
 public:
  Recorder(CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  std::string tag() const { return tag_; }

 protected:
  void Awake() override { log_.Add(tag_ + ".Awake"); }
  void OnEnable() override { log_.Add(tag_ + ".OnEnable"); }
  void Start() override { log_.Add(tag_ + ".Start"); }
  void Update() override { log_.Add(tag_ + ".Update"); }
  void LateUpdate() override { log_.Add(tag_ + ".LateUpdate"); }
  void OnDisable() override { log_.Add(tag_ + ".OnDisable"); }
  void OnDestroy() override { log_.Add(tag_ + ".OnDestroy"); }

 private:
  CallLog& log_;
  std::string tag_;
};

}  // namespace TestSupport
