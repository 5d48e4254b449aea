// What the narrator says for a text: the names of its clips in the narrator's folder
// (<prefix>/voice/narrator/). A text is one clip named by its key; a text with
// placeholders ("<ACTION_NUMBER>") is spoken in pieces, <key>_1, <key>_2, … (one for each
// stretch between placeholders that has something to say), with the clip of the number
// that fills each placeholder, numbers/<n>, in between. The clips are made at build time
// by tools/narration_clips.py, which follows the same rules.
//
// A popup knows the texts it shows, not their keys, so the narrator finds the key of a
// shown text among the keys of every text (TextKeys::ALL): the same words in any case
// (titles are shown upper-cased), numbers where the key's text has placeholders. A shown
// text made of several texts, one a line (the goal lines of a level), is read line by
// line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnvale {

class TextControllerScript;

class NarrationLines {
 public:
  static constexpr const char* NUMBERS_FOLDER = "numbers";
  // The highest number a clip is made for: a level (up to 21) or a count of blocks.
  static constexpr int MAX_NUMBER = 21;

  struct Piece {
    std::string clip;
    std::string text;
  };
  // The clips a text of `key` is made into, with what each says.
  static std::vector<Piece> PiecesOf(std::string_view key, std::string_view text);
  static std::string NumberClip(int number);

  // The clips that read `shown` as the text `keyText` of `key`, its placeholders filled
  // with numbers; none when `shown` is not that text.
  static std::optional<std::vector<std::string>> Match(std::string_view shown, std::string_view key,
                                                       std::string_view keyText);

  // The clips that read the shown texts, in order, with the texts of the current
  // language; a text that is no known text (or one line of it that is none) is left out.
  static std::vector<std::string> ClipsFor(const std::vector<std::string>& shown, TextControllerScript& texts);
};

}  // namespace Tarnvale
