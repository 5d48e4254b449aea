// HeadphoneOutput: whether the sound of an output device goes to something worn on the
// head (headphones, a headset, a phone's handset) instead of a loudspeaker that the toy
// can hear. A plain decision on what the sound server reports of the device, so that it
// is tested without one: the device's form factor (a Bluetooth headset says "headset"),
// its ports with their kind and whether something is plugged into them, and the port
// the sound plays on now.
#pragma once

#include <string>
#include <vector>

namespace Engine::Sdl {

struct OutputPort {
  // What the server says the port is; Unknown where it does not say (older servers),
  // which leaves the port's name to tell.
  enum class Kind { Unknown, Speaker, Headphones, Headset, Handset, Earpiece, Handsfree, Line, Hdmi, Other };
  // Whether something is plugged in: the server knows only where the jack can sense it.
  enum class Availability { Unknown, No, Yes };

  std::string name;
  Kind kind = Kind::Unknown;
  Availability availability = Availability::Unknown;
};

struct OutputDevice {
  // The device's "device.form_factor" property ("internal", "speaker", "headset", ...);
  // empty when it has none.
  std::string formFactor;
  std::vector<OutputPort> ports;
  // The name of the port the sound plays on; empty when the device has no ports.
  std::string activePort;
};

// True when the port is of a kind worn on the head, by its kind or, where the kind says
// nothing of that (unknown, analog, line), by its name ("analog-output-headphones",
// "headset-output").
bool IsHeadphonePort(const OutputPort& port);

// True when the device is worn on the head (its form factor), when its active port is a
// headphone port that is not known to be empty, or when something is plugged into any
// of its headphone ports: a jack that senses headphones takes the sound from the
// loudspeaker even where the server has not switched its active port (yet).
bool IsHeadphoneOutput(const OutputDevice& device);

}  // namespace Engine::Sdl
