// tarnvale-screens: the picture book of the app's screens. Every state of every scene
// (see src/app/screens/ScreenCases.cpp) is run headless and drawn as the desktop app
// draws it: at each screen shape in English, and at 16:9 in every language; then all
// of them on one contact sheet, and each state's on a sheet of its own.
//
//   tarnvale-screens [--only NAME] FOLDER
//
// Writes FOLDER/<state>_<shape>_<language>.png (shapes as 4x3, 16x10, 16x9, 19_5x9,
// 20x9), FOLDER/contact-sheet.png (every state) and FOLDER/sheets/<state>.png (one
// state, small enough to look over at once). --only draws one state (its sheets too).
// Exit codes: 0 done, 1 a state could not be reached or a picture not written, 2 a bad
// argument. Messages go to standard error.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/screens/ContactSheet.h"
#include "app/screens/ScreenCases.h"
#include "engine/backend/sdl/SceneSnapshot.h"

namespace {

namespace fs = std::filesystem;
using namespace Tarnvale::Screens;

constexpr int FAILED = 1;
constexpr int BAD_USAGE = 2;

const char* const kUsage = "usage: tarnvale-screens [--only NAME] FOLDER\n";

std::string FileShape(const ScreenShape& shape) {
  std::string name = shape.name;
  for (char& c : name)
    if (c == ':')
      c = 'x';
    else if (c == '.')
      c = '_';
  return name;
}

int Usage(const std::string& problem) {
  std::cerr << "tarnvale-screens: " << problem << "\n" << kUsage;
  return BAD_USAGE;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage << "Draws every state of every scene at every screen shape in English and at 16:9 in\n"
              << "every language into FOLDER, a contact sheet of them (FOLDER/contact-sheet.png) and one\n"
              << "sheet per state (FOLDER/sheets/<state>.png).\nStates:";
    for (const ScreenCase& c : ScreenCases()) std::cout << " " << c.name;
    std::cout << "\n";
    return std::cout.flush() ? 0 : FAILED;
  }
  std::string only;
  std::vector<std::string> rest = args;
  if (!rest.empty() && rest[0] == "--only") {
    if (rest.size() < 2) return Usage("--only needs the name of a state");
    only = rest[1];
    rest.erase(rest.begin(), rest.begin() + 2);
  }
  if (rest.size() != 1 || rest[0].empty()) return Usage(rest.empty() ? "no folder given" : "give one folder");
  if (rest[0][0] == '-') return Usage("unknown option " + rest[0]);
  bool known = only.empty();
  for (const ScreenCase& c : ScreenCases()) known = known || c.name == only;
  if (!known) return Usage("no state is named " + only);
  const fs::path folder = rest[0];
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder)) {
    std::cerr << "tarnvale-screens: cannot make the folder " << folder.string() << "\n";
    return FAILED;
  }

  // On the sheet each state takes three lines, so that its pictures stay large enough to
  // read: its shapes in English, then the other languages four by four.
  constexpr std::size_t kLanguagesPerLine = 4;
  std::vector<SheetRow> sheet;
  const fs::path sheets = folder / "sheets";
  fs::create_directories(sheets, error);
  for (const ScreenCase& screenCase : ScreenCases()) {
    if (!only.empty() && screenCase.name != only) continue;
    std::size_t drawn = 0;
    const std::size_t firstRow = sheet.size();
    const auto draw = [&](SheetRow& row, const ScreenShape& shape, const std::string& language) {
      const fs::path file = folder / (screenCase.name + "_" + FileShape(shape) + "_" + language + ".png");
      RunScreenCase(screenCase, shape, language, [&file] { Engine::Sdl::SceneSnapshot::SavePng(file.string()); });
      row.pictures.push_back({file.string(), std::string(shape.name) + " " + language});
      ++drawn;
    };
    const std::string& english = ScreenLanguages().front();
    sheet.push_back({screenCase.name + ": every shape", {}});
    for (const ScreenShape& shape : SCREEN_SHAPES) draw(sheet.back(), shape, english);
    for (const std::string& language : ScreenLanguages()) {
      if (language == english) continue;
      if (sheet.back().pictures.size() % kLanguagesPerLine == 0 || sheet.back().title.ends_with("shape"))
        sheet.push_back({screenCase.name + ": every language", {}});
      draw(sheet.back(), REFERENCE_SHAPE, language);
    }
    ContactSheet::Save({sheet.begin() + static_cast<std::ptrdiff_t>(firstRow), sheet.end()},
                       (sheets / (screenCase.name + ".png")).string());
    std::cout << screenCase.name << ": " << drawn << " pictures\n";
  }
  const fs::path contact = folder / "contact-sheet.png";
  ContactSheet::Save(sheet, contact.string());
  std::cout << contact.string() << "\n";
  return std::cout.flush() ? 0 : FAILED;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "tarnvale-screens: " << e.what() << "\n";
    return FAILED;
  }
}
