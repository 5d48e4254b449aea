// The toy's signal vocabulary: the clip-name prefix, the thirty two-digit signal codes
// and their diagnostic names. The signal player takes these over as its own members
// (it derives from this class), so callers write HFSoundPlayerScript::FM_STOP.
#pragma once

#include <string>
#include <string_view>

namespace Tarnvale {

class SignalCodes {
 public:
  // The clip of a signal is HF_PREFIX + code ("quorlypcm05").
  static constexpr const char* HF_PREFIX = "quorlypcm";

  static constexpr const char* FM_GO = "01";
  static constexpr const char* FM_REAR = "02";
  static constexpr const char* FM_LEFT = "03";
  static constexpr const char* FM_RIGHT = "04";
  static constexpr const char* FM_STOP = "05";
  static constexpr const char* FLY = "06";
  static constexpr const char* FLY_LOW = "07";
  static constexpr const char* FUN = "08";
  static constexpr const char* SCARY = "09";
  static constexpr const char* ROAR = "10";
  static constexpr const char* WAG_TAIL = "11";
  static constexpr const char* SPIT_FIRE = "12";
  static constexpr const char* CUDDLE = "13";
  static constexpr const char* FOLLOW_ME = "14";
  static constexpr const char* ESCAPE = "15";
  static constexpr const char* AVOID_OBSTACLE = "16";
  static constexpr const char* ATTACK = "17";
  static constexpr const char* REJECT = "18";
  static constexpr const char* TAIL_RIGHT = "19";
  static constexpr const char* TAIL_LEFT = "20";
  static constexpr const char* LED_FLASHING = "21";
  static constexpr const char* WINGS = "22";
  static constexpr const char* S_PROGRAM_START = "23";
  static constexpr const char* S_PROGRAM_END = "24";
  static constexpr const char* S_GO = "25";
  static constexpr const char* S_REAR = "26";
  static constexpr const char* S_RIGHT = "27";
  static constexpr const char* S_LEFT = "28";
  static constexpr const char* FM_START = "29";
  static constexpr const char* S_START = "30";

  // The name that log lines show for a code. The match is exact: anything that is not
  // one of the thirty codes (" 05", "5", "31", a null pointer) gives the empty string.
  static std::string GetCommandDebugNameFromCode(std::string_view code);
  static std::string GetCommandDebugNameFromCode(const char* code);
};

}  // namespace Tarnvale
