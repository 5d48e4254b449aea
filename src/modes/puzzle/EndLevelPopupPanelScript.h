// The end-of-level popups of the puzzle scene: the single-button popup of a lost level,
// whose button plays it again, and the double-button popup of a won level, whose
// buttons repeat it or go on to the next one (on the last level the right button
// confirms, and still goes on). Both show a title, a subtitle, the goal lines with the
// level's block counts filled in, and the stars earned. One of them is open at a time;
// a second request is ignored.
//
// Its notices: ReplayLevel (the lost level's button: the ground and the shield start
// over, the program stays), ReplayAndResetLevel (the won level's repeat: the
// controller resets everything) and NextLevel.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "ui/AbstractPopupPanelScript.h"

namespace Tarnvale::PuzzleMode {

class DoubleButtonEndLevelPopupScript;
class SingleButtonEndLevelPopupScript;

class EndLevelPopupPanelScript : public AbstractPopupPanelScript<EndLevelPopupPanelScript> {
 public:
  // The placeholder of the goal lines, read as the level's block counts.
  static constexpr const char* ACTION_NUMBER = "<ACTION_NUMBER>";

  static inline Engine::StaticEvent<> EndLevelPopupOpen;
  static inline Engine::StaticEvent<> EndLevelPopupClose;
  static inline Engine::StaticEvent<> ReplayLevel;
  static inline Engine::StaticEvent<> ReplayAndResetLevel;
  static inline Engine::StaticEvent<> NextLevel;

  Engine::Ref<SingleButtonEndLevelPopupScript> singleEndLevelPopup;
  Engine::Ref<DoubleButtonEndLevelPopupScript> doubleEndLevelPopup;

  // What a popup was opened with: its text keys, its stars and whether it is the
  // double-button popup of a won level.
  struct Contents {
    bool doubleButton = false;
    std::string title;
    std::string subtitle;
    int stars = 0;
    std::vector<std::string> goals;
  };

  bool IsOpen() const { return isOpen; }
  // The open popup's, or the last one's; nothing before the first.
  const Contents& LastOpened() const { return lastOpened; }

  // Text keys; an empty subtitle key shows none, no goal keys show no goal box.
  void OpenSingleButtonLevelPopup(const std::string& titleCode, const std::string& subtitleCode, int starsNumber,
                                  const std::vector<std::string>& goalCodes);
  void OpenDoubleButtonLevelPopup(const std::string& titleCode, const std::string& subtitleCode, int starsNumber,
                                  const std::vector<std::string>& goalCodes);
  void CloseSingleButtonLevelPopup();
  void CloseDoubleButtonLevelPopup();

  // The goal lines of `goalCodes`, one a line: the intermediate block count in the
  // first two, the minimum one in the third.
  static std::string GoalLines(const std::vector<std::string>& goalCodes);

 private:
  void OnSingleButton(bool next);
  void OnDoubleRight();
  void OnDoubleLeft();

  bool isOpen = false;
  Contents lastOpened;
  Engine::RoutineHandle singleCoroutine;
  Engine::RoutineHandle doubleCoroutine;
};

}  // namespace Tarnvale::PuzzleMode
