// What the tests of Sequence Mode watch: the signals the toy heard, from the
// loudspeaker's record, and the scene-wide notices of the activity, each with the frame
// it came in.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace SequenceModeTest {

// A signal the toy heard: its code and the frame it began in.
struct Heard {
  std::string code;
  std::int64_t frame;
  bool operator==(const Heard&) const = default;
};
void PrintTo(const Heard& h, std::ostream* os);

// The signals begun since the app started.
std::vector<Heard> HeardSignals();

// The scene-wide notices of Sequence Mode, each with the frame it came in.
class Notices {
 public:
  Notices();
  struct Notice {
    std::string what;
    std::int64_t frame;
    bool operator==(const Notice&) const = default;
  };
  std::vector<Notice> seen;
  // The frames of one kind of notice.
  std::vector<std::int64_t> Frames(const std::string& what) const;

 private:
  Engine::Subscriptions subs_;
};
void PrintTo(const Notices::Notice& n, std::ostream* os);

}  // namespace SequenceModeTest
