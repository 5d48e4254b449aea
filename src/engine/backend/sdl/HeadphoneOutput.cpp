/*
 * Answers from the device's form factor first and then port by port, stopping at the first sign of
 * something worn on the head; no state is kept between calls.
 */
#include "engine/backend/sdl/HeadphoneOutput.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace Engine::Sdl {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF, which a plain char can hold.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The form factors a sound server gives devices worn on the head or held to the ear.
constexpr std::array<std::string_view, 5> kWornFormFactors{"headphone", "headphones", "headset", "hands-free",
                                                           "handset"};

bool IsWornKind(OutputPort::Kind kind) {
  switch (kind) {
    case OutputPort::Kind::Headphones:
    case OutputPort::Kind::Headset:
    case OutputPort::Kind::Handset:
    case OutputPort::Kind::Earpiece:
    case OutputPort::Kind::Handsfree:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool IsHeadphonePort(const OutputPort& port) {
  if (IsWornKind(port.kind)) return true;
  // A port the server calls a loudspeaker is one, whatever its name.
  if (port.kind == OutputPort::Kind::Speaker) return false;
  // Line, Hdmi and Other get here as well as Unknown, so a Line port named "Analog-Headphones"
  // counts.
  const std::string name = Lower(port.name);
  return name.find("headphone") != std::string::npos || name.find("headset") != std::string::npos;
}

bool IsHeadphoneOutput(const OutputDevice& device) {
  const std::string formFactor = Lower(device.formFactor);
  if (std::find(kWornFormFactors.begin(), kWornFormFactors.end(), formFactor) != kWornFormFactors.end()) return true;
  for (const OutputPort& port : device.ports) {
    if (!IsHeadphonePort(port)) continue;
    if (port.availability == OutputPort::Availability::Yes) return true;
    // With availability Unknown only the active port counts: an idle headphone jack that cannot
    // sense a plug does not make the device a headphone output.
    if (port.name == device.activePort && port.availability != OutputPort::Availability::No) return true;
  }
  return false;
}

}  // namespace Engine::Sdl
