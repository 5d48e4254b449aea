// ContactSheet: many screen pictures on one page, each scaled to the same height, in
// rows, with a caption under each picture and a title over each row; what a reviewer
// looks over to see every screen at once.
#pragma once

#include <string>
#include <vector>

namespace Tarnvale::Screens {

struct SheetPicture {
  std::string file;  // a PNG
  std::string caption;
};

struct SheetRow {
  std::string title;
  std::vector<SheetPicture> pictures;
};

class ContactSheet {
 public:
  // Tall enough that the texts of a 16:9 screen are still read on the sheet.
  static constexpr int kPictureHeight = 270;

  // Draws the sheet into the PNG file `out`. Opens an SDL session of its own, so call it
  // while no other is open. Throws std::runtime_error naming a picture that cannot be
  // read or the sheet that cannot be written.
  static void Save(const std::vector<SheetRow>& rows, const std::string& out);
};

}  // namespace Tarnvale::Screens
