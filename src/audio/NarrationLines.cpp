/*
 * Recognises the texts on screen among the known ones and turns them into clip names. ClipsFor
 * hands each shown text to Match with every key in turn until one fits, first whole and then line
 * by line. Match and PiecesOf cut the key's text with the same Stretches and pass over silent
 * stretches with the same SaysSomething, so both arrive at the same piece numbers. Nothing is kept
 * between calls.
 */
#include "audio/NarrationLines.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/ui/TextCase.h"
#include "shell/TextControllerScript.h"
#include "shell/TextKeys.h"

namespace Tarnvale {
namespace {

// The stretches of a text between its placeholders ("<ACTION_NUMBER>"): one more than
// there are placeholders.
std::vector<std::string_view> Stretches(std::string_view text) {
  // The views point into `text`, which must outlive them. "Go <A_B> now" gives "Go " and " now".
  std::vector<std::string_view> out;
  std::size_t from = 0;
  std::size_t at = 0;
  while ((at = text.find('<', at)) != std::string_view::npos) {
    const std::size_t close = text.find('>', at);
    // With no '>' ahead no later '<' can be closed either, so the rest is one stretch.
    if (close == std::string_view::npos) break;
    const std::string_view inside = text.substr(at + 1, close - at - 1);
    const bool placeholder = !inside.empty() && std::all_of(inside.begin(), inside.end(),
                                                            [](char c) { return (c >= 'A' && c <= 'Z') || c == '_'; });
    if (!placeholder) {
      // Steps past this '<' alone, so that in "<b<N>" the placeholder further in is still found;
      // without the step the search would find the same '<' forever.
      ++at;
      continue;
    }
    out.push_back(text.substr(from, at - from));
    from = at = close + 1;
  }
  // Added even when empty: a text that ends in a placeholder still has a stretch after it.
  out.push_back(text.substr(from));
  return out;
}

// A stretch worth a clip has a letter or a digit; any character beyond ASCII counts.
bool SaysSomething(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // std::isalnum is undefined for negative values, which a plain char beyond ASCII can have.
    const auto code = static_cast<unsigned char>(c);
    return code >= 0x80 || std::isalnum(code);
  });
}

// Upper-cased, with every run of white space one space and none at the ends, so a title
// shown upper-cased or a text wrapped differently still matches.
std::string Normalized(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : Engine::ToUpper(text)) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      // The space is only remembered here and written before the next visible character, so one at
      // either end is dropped: " Go  on " becomes "GO ON".
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

}  // namespace

std::vector<NarrationLines::Piece> NarrationLines::PiecesOf(std::string_view key, std::string_view text) {
  const auto stretches = Stretches(text);
  if (stretches.size() == 1) return {{std::string(key), std::string(text)}};
  std::vector<Piece> pieces;
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    // The number is the stretch's position, not a count of the clips: "<N> blocks" has an empty
    // first stretch and gives only <key>_2.
    if (SaysSomething(stretches[i]))
      pieces.push_back({std::string(key) + "_" + std::to_string(i + 1), std::string(stretches[i])});
  }
  return pieces;
}

std::string NarrationLines::NumberClip(int number) {
  return std::string(NUMBERS_FOLDER) + "/" + std::to_string(number);
}

std::optional<std::vector<std::string>> NarrationLines::Match(std::string_view shown, std::string_view key,
                                                              std::string_view keyText) {
  const std::string have = Normalized(shown);
  const auto stretches = Stretches(keyText);
  if (stretches.size() == 1) {
    // A blank shown text matches nothing, not even a key whose own text is blank.
    if (have.empty() || have != Normalized(keyText)) return std::nullopt;
    return std::vector<std::string>{std::string(key)};
  }
  // Each stretch in turn, a number between two: the stretches are normalized apart, so
  // the spaces around a placeholder are matched loosely.
  std::vector<std::string> clips;
  std::string_view rest = have;
  const auto skipSpace = [&rest] {
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  };
  // For "Level <N>!" shown as "LEVEL 7!", "LEVEL" is taken off, then the 7, then "!", giving
  // <key>_1 and numbers/7; the "!" must match but has no clip.
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    if (i > 0) {
      skipSpace();
      int number = 0;
      const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
      // from_chars reports missing digits and overflow as errors but accepts a minus sign, hence
      // the check for negatives.
      if (error != std::errc() || number < 0 || number > MAX_NUMBER) return std::nullopt;
      rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
      clips.push_back(NumberClip(number));
      skipSpace();
    }
    const std::string part = Normalized(stretches[i]);
    if (rest.substr(0, part.size()) != part) return std::nullopt;
    rest.remove_prefix(part.size());
    if (SaysSomething(stretches[i])) clips.push_back(std::string(key) + "_" + std::to_string(i + 1));
  }
  skipSpace();
  // Words left over mean that the shown text only begins like this one.
  if (!rest.empty()) return std::nullopt;
  return clips;
}

std::vector<std::string> NarrationLines::ClipsFor(const std::vector<std::string>& shown, TextControllerScript& texts) {
  const auto find = [&texts](std::string_view text) -> std::optional<std::vector<std::string>> {
    // When two keys have the same words, the earlier one in ALL wins.
    for (std::string_view key : TextKeys::ALL) {
      if (auto clips = Match(text, key, texts.GetTextFromName(std::string(key)))) return clips;
    }
    return std::nullopt;
  };
  std::vector<std::string> clips;
  const auto add = [&clips](const std::vector<std::string>& more) {
    clips.insert(clips.end(), more.begin(), more.end());
  };
  for (const std::string& text : shown) {
    if (Normalized(text).empty()) continue;
    // The whole text goes first because a known text may itself contain line breaks, which
    // Normalized treats as spaces.
    if (auto whole = find(text)) {
      add(*whole);
      continue;
    }
    std::size_t from = 0;
    while (from <= text.size()) {
      std::size_t end = text.find('\n', from);
      if (end == std::string::npos) end = text.size();
      const std::string_view line = std::string_view(text).substr(from, end - from);
      if (!Normalized(line).empty()) {
        if (auto clipsOfLine = find(line)) add(*clipsOfLine);
      }
      from = end + 1;
    }
  }
  return clips;
}

}  // namespace Tarnvale
