// The keys of every text the app shows: general labels ("G.."), popups ("PU..") and the
// names of the toy's commands ("A" + the Free Mode signal code). Each key names one text
// resource per language, <prefix>/text/<key>. Also the two placeholders that callers
// replace in a few texts, and the list of all keys for checks and tools.
#pragma once

#include <array>
#include <string_view>

namespace Tarnvale {

// With localize off and the default folder, passing FREE_MODE to
// TextControllerScript::GetTextFromName loads text/G02, so a changed value needs its resource
// renamed too. A constant left out of ALL still compiles, because to_array takes its length from
// the list, and a key without a resource throws only when it is asked for. A new key therefore
// needs an unused value, an entry in ALL and a resource per language, all together. ALL has 79
// entries: 11 starting with G, 46 with PU and 22 with A.
class TextKeys {
 public:
  // General.
  static constexpr const char* TARNVALE = "G01";  // the game title
  // The constants are plain character pointers, so == between two of them compares addresses. Wrap
  // one side in std::string_view, the type ALL holds, to compare the characters.
  static constexpr const char* FREE_MODE = "G02";
  static constexpr const char* SEQUENCE_MODE = "G03";
  static constexpr const char* LOADING = "G04";
  static constexpr const char* HOLD_A_BUTTON = "G05";
  // GetTextFromName returns this text with the placeholder still in it; a caller that skips the
  // replacement shows the raw mark to the child.
  static constexpr const char* LEVEL = "G06";  // holds LEVEL_PLACEHOLDER
  static constexpr const char* GAME_MODE = "G07";
  static constexpr const char* THE_PLATEAU = "G08";
  static constexpr const char* THE_DESERT = "G09";
  static constexpr const char* THE_HEATHLAND = "G10";
  static constexpr const char* THE_MOUNTAIN = "G11";

  // Popups.
  static constexpr const char* POPUP_VOL_TITLE = "PU01";
  // Titles and messages are separate resources, so a popup that shows both makes two lookups, and
  // either one can throw by itself.
  static constexpr const char* POPUP_VOL_MESSAGE = "PU02";
  static constexpr const char* POPUP_HEADPHONES_TITLE = "PU03";
  static constexpr const char* POPUP_HEADPHONES_MESSAGE = "PU04";
  static constexpr const char* POPUP_FREE_SUBTITLE = "PU05";
  static constexpr const char* POPUP_FREE_MESSAGE = "PU06";
  static constexpr const char* POPUP_SEQUENCE_SUBTITLE = "PU07";
  static constexpr const char* POPUP_SEQUENCE_MESSAGE = "PU08";
  static constexpr const char* POPUP_TRANSFER_TITLE = "PU09";
  static constexpr const char* POPUP_TRANSFER_MESSAGE = "PU10";
  static constexpr const char* POPUP_LEVEL_WIN_TITLE = "PU11";
  static constexpr const char* POPUP_LEVEL_WIN_MESSAGE = "PU12";
  // One title serves three messages: the two below and POPUP_LEVEL_LOST_GOAL_MESSAGE, which sits
  // further down as PU26.
  static constexpr const char* POPUP_LEVEL_LOST_TITLE = "PU13";
  static constexpr const char* POPUP_LEVEL_LOST_FIRES_MESSAGE = "PU14";
  static constexpr const char* POPUP_LEVEL_LOST_LIFE_MESSAGE = "PU15";
  static constexpr const char* POPUP_COMING_SOON_TITLE = "PU16";
  static constexpr const char* POPUP_COMING_SOON_MESSAGE = "PU17";
  static constexpr const char* POPUP_INTRO_TUTORIAL_SUBTITLE = "PU18";
  static constexpr const char* POPUP_INTRO_TUTORIAL_MESSAGGE = "PU19";
  static constexpr const char* POPUP_TUTORIAL_MISSION_TITLE = "PU20";
  static constexpr const char* POPUP_TUTORIAL_MISSION_MESSAGE = "PU21";
  static constexpr const char* POPUP_TUTORIAL_MOUNTAINS_TITLE = "PU22";
  static constexpr const char* POPUP_TUTORIAL_MOUNTAINS_MESSAGE = "PU23";
  static constexpr const char* POPUP_TUTORIAL_POINTS_TITLE = "PU24";
  static constexpr const char* POPUP_TUTORIAL_POINTS_MESSAGE = "PU25";
  // Goes with the title PU13. The numbers do not group the popups, so a related key has to be
  // found by its constant and not by counting on from its neighbour.
  static constexpr const char* POPUP_LEVEL_LOST_GOAL_MESSAGE = "PU26";
  static constexpr const char* POPUP_GOALS = "PU27";
  // The goal lines of the won popup; each holds ACTION_NUMBER_PLACEHOLDER.
  static constexpr const char* POPUP_GOAL_1 = "PU28";
  static constexpr const char* POPUP_GOAL_2 = "PU29";
  static constexpr const char* POPUP_GOAL_3 = "PU30";
  // A separate key next to POPUP_GOAL_3, not a suffix added to it at run time. It carries the same
  // placeholder, so the same replacement works on whichever of the two is picked.
  static constexpr const char* POPUP_GOAL_3_SHIELD = "PU31";
  static constexpr const char* POPUP_TUTORIAL_FIRES_TITLE = "PU32";
  static constexpr const char* POPUP_TUTORIAL_FIRES_MESSAGE = "PU33";
  static constexpr const char* POPUP_TUTORIAL_SHIELD_TITLE = "PU34";
  static constexpr const char* POPUP_TUTORIAL_SHIELD_MESSAGE = "PU35";
  static constexpr const char* POPUP_TUTORIAL_GOAL_TITLE = "PU36";
  static constexpr const char* POPUP_TUTORIAL_GOAL_MESSAGE = "PU37";
  static constexpr const char* POPUP_TUTORIAL_MULTIPLE_FIRES_TITLE = "PU38";
  static constexpr const char* POPUP_TUTORIAL_MULTIPLE_FIRES_MESSAGE = "PU39";
  static constexpr const char* POPUP_TUTORIAL_EXTENDED_FIRES_TITLE = "PU40";
  static constexpr const char* POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE = "PU41";
  static constexpr const char* POPUP_TUTORIAL_FOREST_TITLE = "PU42";
  static constexpr const char* POPUP_TUTORIAL_FOREST_MESSAGE = "PU43";
  // A second message for the extended fires, numbered after the forest pair. It has no title
  // constant of its own; the one title of that name is PU40.
  static constexpr const char* POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE_2 = "PU44";
  // A program could not be sent to the toy.
  static constexpr const char* POPUP_TRANSFER_FAILED_TITLE = "PU45";
  static constexpr const char* POPUP_TRANSFER_FAILED_MESSAGE = "PU46";

  // Replaced by their callers: the level number in the top bar's title, the block-count
  // thresholds in the goal lines. They are not keys.
  static constexpr const char* LEVEL_PLACEHOLDER = "<LEVEL_NUMBER>";
  // The replacement is a plain text match, so every translation must keep this mark character for
  // character, brackets included. It is left out of ALL because no resource bears its name.
  static constexpr const char* ACTION_NUMBER_PLACEHOLDER = "<ACTION_NUMBER>";

  // The names of the toy's commands: "A" + the command's Free Mode signal code.
  static constexpr const char* MOVE_FORWARD = "A01";
  // DragonAction::GetTextKeyFromActionType builds these keys at run time from the signal code and
  // never mentions the constants. Changing a value here alone would leave that method asking for
  // the old key, so the code, the key and the resource must change together.
  static constexpr const char* MOVE_BACKWARD = "A02";
  static constexpr const char* TURN_LEFT = "A03";
  static constexpr const char* TURN_RIGHT = "A04";
  // The action table in DragonAction.cpp has no row for a stop, which is why there are 22 command
  // keys for 21 actions.
  static constexpr const char* STOP = "A05";
  static constexpr const char* FLY = "A06";
  static constexpr const char* FLY_LOW = "A07";
  static constexpr const char* FUN = "A08";
  static constexpr const char* SCARY = "A09";
  static constexpr const char* ROAR = "A10";
  static constexpr const char* WAG_TAIL = "A11";
  static constexpr const char* SPIT_FIRE = "A12";
  static constexpr const char* CUDDLE = "A13";
  static constexpr const char* FOLLOW_ME = "A14";
  static constexpr const char* ESCAPE = "A15";
  static constexpr const char* AVOID_OBSTACLE = "A16";
  static constexpr const char* ATTACK = "A17";
  static constexpr const char* REJECT = "A18";
  // The right tail comes before the left one here, while the action table lists left first.
  // Swapping the values to match would put the wrong name on both commands.
  static constexpr const char* TAIL_RIGHT = "A19";
  static constexpr const char* TAIL_LEFT = "A20";
  static constexpr const char* LED_FLASHING = "A21";
  // The number is the signal code and not the action's position: the wings are at index 4 of the
  // action table, yet their key ends in 22.
  static constexpr const char* WINGS = "A22";

  // Every key above, placeholders excluded: each language folder holds exactly these.
  static constexpr auto ALL = std::to_array<std::string_view>({
      TARNVALE,
      FREE_MODE,
      SEQUENCE_MODE,
      LOADING,
      HOLD_A_BUTTON,
      LEVEL,
      GAME_MODE,
      THE_PLATEAU,
      THE_DESERT,
      THE_HEATHLAND,
      THE_MOUNTAIN,
      POPUP_VOL_TITLE,
      POPUP_VOL_MESSAGE,
      POPUP_HEADPHONES_TITLE,
      POPUP_HEADPHONES_MESSAGE,
      POPUP_FREE_SUBTITLE,
      POPUP_FREE_MESSAGE,
      POPUP_SEQUENCE_SUBTITLE,
      POPUP_SEQUENCE_MESSAGE,
      POPUP_TRANSFER_TITLE,
      POPUP_TRANSFER_MESSAGE,
      POPUP_LEVEL_WIN_TITLE,
      POPUP_LEVEL_WIN_MESSAGE,
      POPUP_LEVEL_LOST_TITLE,
      POPUP_LEVEL_LOST_FIRES_MESSAGE,
      POPUP_LEVEL_LOST_LIFE_MESSAGE,
      POPUP_COMING_SOON_TITLE,
      POPUP_COMING_SOON_MESSAGE,
      POPUP_INTRO_TUTORIAL_SUBTITLE,
      POPUP_INTRO_TUTORIAL_MESSAGGE,
      POPUP_TUTORIAL_MISSION_TITLE,
      POPUP_TUTORIAL_MISSION_MESSAGE,
      POPUP_TUTORIAL_MOUNTAINS_TITLE,
      POPUP_TUTORIAL_MOUNTAINS_MESSAGE,
      POPUP_TUTORIAL_POINTS_TITLE,
      POPUP_TUTORIAL_POINTS_MESSAGE,
      POPUP_LEVEL_LOST_GOAL_MESSAGE,
      POPUP_GOALS,
      POPUP_GOAL_1,
      POPUP_GOAL_2,
      POPUP_GOAL_3,
      POPUP_GOAL_3_SHIELD,
      POPUP_TUTORIAL_FIRES_TITLE,
      POPUP_TUTORIAL_FIRES_MESSAGE,
      POPUP_TUTORIAL_SHIELD_TITLE,
      POPUP_TUTORIAL_SHIELD_MESSAGE,
      POPUP_TUTORIAL_GOAL_TITLE,
      POPUP_TUTORIAL_GOAL_MESSAGE,
      POPUP_TUTORIAL_MULTIPLE_FIRES_TITLE,
      POPUP_TUTORIAL_MULTIPLE_FIRES_MESSAGE,
      POPUP_TUTORIAL_EXTENDED_FIRES_TITLE,
      POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE,
      POPUP_TUTORIAL_FOREST_TITLE,
      POPUP_TUTORIAL_FOREST_MESSAGE,
      POPUP_TUTORIAL_EXTENDED_FIRES_MESSAGE_2,
      POPUP_TRANSFER_FAILED_TITLE,
      POPUP_TRANSFER_FAILED_MESSAGE,
      MOVE_FORWARD,
      MOVE_BACKWARD,
      TURN_LEFT,
      TURN_RIGHT,
      STOP,
      FLY,
      FLY_LOW,
      FUN,
      SCARY,
      ROAR,
      WAG_TAIL,
      SPIT_FIRE,
      CUDDLE,
      FOLLOW_ME,
      ESCAPE,
      AVOID_OBSTACLE,
      ATTACK,
      REJECT,
      TAIL_RIGHT,
      TAIL_LEFT,
      LED_FLASHING,
      WINGS,
  });
};

}  // namespace Tarnvale
