// Whether an output goes to headphones, from the ports and form factors sound servers
// report for real devices: a laptop's analog card with its jack, a Bluetooth headset,
// a USB headset, HDMI, a server too old to give port kinds.
#include "engine/backend/sdl/HeadphoneOutput.h"

#include <gtest/gtest.h>

namespace {

using Engine::Sdl::IsHeadphoneOutput;
using Engine::Sdl::OutputDevice;
using Engine::Sdl::OutputPort;
using Kind = OutputPort::Kind;
using Availability = OutputPort::Availability;

// Shared by the five rows that pair a speaker with a headphone jack. Its availability stays
// Unknown in all of them, so the answer has to come from the jack's state, the active port and the
// form factor.
const OutputPort kSpeakerPort{"analog-output-speaker", Kind::Speaker, Availability::Unknown};
// Only the availability varies. The name must stay "analog-output-headphones", because rows select
// this port by repeating that string as the active port.
OutputPort HeadphonePort(Availability availability) {
  return {"analog-output-headphones", Kind::Headphones, availability};
}

// Each row is a whole device passed to one call, with no state carried between rows, so rows can
// be added or reordered freely.
TEST(HeadphoneOutputTest, DecidesFromTheFormFactorThePortsAndTheActivePort) {
  struct Case {
    const char* what;
    // Filled by position: form factor, ports, then the name of the active port. An empty string
    // means the server reported none.
    OutputDevice device;
    bool headphones;
  };
  // The jack rows fix an order of precedence. Availability Yes gives true even while the speaker
  // port is active, No gives false even while the headphones port is active, and Unknown gives
  // true when the headphones port is the active one. Names count only when the kind is vague:
  // "[Out] Headset" with Kind::Other is true, but "headphone-speaker-combo" with Kind::Speaker is
  // false.
  const Case cases[] = {
      {"a laptop's speakers, nothing in the jack",
       {"internal", {kSpeakerPort, HeadphonePort(Availability::No)}, "analog-output-speaker"},
       false},
      {"headphones plugged in, the server switched to them",
       {"internal", {kSpeakerPort, HeadphonePort(Availability::Yes)}, "analog-output-headphones"},
       true},
      {"headphones plugged in, the active port still the speakers",
       {"internal", {kSpeakerPort, HeadphonePort(Availability::Yes)}, "analog-output-speaker"},
       true},
      {"the headphones chosen on a jack that senses nothing",
       {"", {kSpeakerPort, HeadphonePort(Availability::Unknown)}, "analog-output-headphones"},
       true},
      {"the headphones port active on a jack known to be empty",
       {"", {kSpeakerPort, HeadphonePort(Availability::No)}, "analog-output-headphones"},
       false},
      {"a line out", {"", {{"analog-output-lineout", Kind::Line, Availability::Yes}}, "analog-output-lineout"}, false},
      {"HDMI", {"", {{"hdmi-output-0", Kind::Hdmi, Availability::Yes}}, "hdmi-output-0"}, false},
      {"a Bluetooth headset",
       {"headset", {{"headset-output", Kind::Headset, Availability::Unknown}}, "headset-output"},
       true},
      {"Bluetooth headphones", {"headphone", {{"headphone-output", Kind::Headphones}}, "headphone-output"}, true},
      {"a Bluetooth speaker", {"speaker", {{"speaker-output", Kind::Speaker}}, "speaker-output"}, false},
      {"a hands-free car kit", {"hands-free", {{"handsfree-output", Kind::Handsfree}}, "handsfree-output"}, true},
      {"a USB headset whose one port says only analog",
       {"headset", {{"analog-output", Kind::Other, Availability::Unknown}}, "analog-output"},
       true},
      {"an output with neither ports nor form factor", {"", {}, ""}, false},
      {"a form factor in capitals", {"Headphone", {}, ""}, true},
      {"a server without port kinds: the name says headphones",
       {"", {{"analog-output-headphones", Kind::Unknown}}, "analog-output-headphones"},
       true},
      {"a server without port kinds: a speaker by name",
       {"", {{"analog-output-speaker", Kind::Unknown}}, "analog-output-speaker"},
       false},
      {"a port named for a headset whose kind says analog",
       {"", {{"[Out] Headset", Kind::Other}}, "[Out] Headset"},
       true},
      {"a port the server calls a speaker, whatever its name",
       {"", {{"headphone-speaker-combo", Kind::Speaker, Availability::Yes}}, "headphone-speaker-combo"},
       false},
      {"a phone's earpiece", {"", {{"earpiece", Kind::Earpiece}}, "earpiece"}, true},
      {"a handset", {"", {{"handset-out", Kind::Handset}}, "handset-out"}, true},
  };
  // EXPECT_EQ lets the remaining rows run after a mismatch, and since all rows fail at this same
  // statement, the streamed text is what tells them apart.
  for (const Case& c : cases) EXPECT_EQ(IsHeadphoneOutput(c.device), c.headphones) << c.what;
}

}  // namespace
