// PopupLedger: which popup panels are open, from their open and close notices. A panel
// that announces an opening while it is open shows its popup twice (two boxes over one
// another, or one box whose first answers are lost). A scene change closes everything:
// the panels of the old scene are gone with it.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace Tarnvale::Monkey {

class PopupLedger {
 public:
  void Opened(const std::string& panel);
  void Closed(const std::string& panel);
  void SceneChanged();

  // The fault since the last call, once.
  std::optional<std::string> TakeFault();
  int OpenCount() const;
  // How many openings were seen in all.
  int Openings() const { return openings_; }

 private:
  std::map<std::string, bool> open_;
  std::optional<std::string> fault_;
  int openings_ = 0;
};

}  // namespace Tarnvale::Monkey
