/*
 * Builds one PNG out of many. Save works in two passes: the first loads, converts and shrinks the
 * pictures, which gives the sheet its size; the second draws titles, thumbnails and captions at
 * positions counted from the same gaps and heights. A picture that cannot be read or converted
 * throws in the first pass, before the sheet exists, while a missing font only leaves the texts
 * out.
 */
#include "app/screens/ContactSheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/SdlHandles.h"
#include "engine/backend/sdl/SdlSession.h"

namespace Tarnvale::Screens {
namespace {

using Engine::Sdl::FontHandle;
using Engine::Sdl::SurfaceHandle;

constexpr int kGap = 16;
constexpr int kCaptionHeight = 30;
constexpr int kTitleHeight = 40;
constexpr SDL_Color kInk{30, 40, 60, 255};
constexpr std::uint32_t kPaper = 0xffeef3f8;  // ARGB

// Takes over the loaded surface and hands back a copy with one 32-bit value a pixel, the form Row
// and Shrink read. A failed load arrives here as null and is reported with SDL's reason.
SurfaceHandle Rgba(SurfaceHandle surface, const std::string& name) {
  if (!surface) throw std::runtime_error("cannot read the picture " + name + ": " + SDL_GetError());
  SurfaceHandle converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  if (!converted) throw std::runtime_error("cannot convert the picture " + name + ": " + SDL_GetError());
  return converted;
}

std::uint32_t* Row(SDL_Surface* s, int y) {
  // The pitch counts bytes and may include padding, so the step to row y is made on a byte pointer
  // before the cast.
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// Scaled down to `height` by averaging the pixels each new one covers, so that thin
// lines and small letters stay as visible as they can at that size.
SurfaceHandle Shrink(SDL_Surface* source, int height) {
  // A 1920 x 1080 picture at height 270 becomes 480 wide, each new pixel averaging 4 x 4 old ones.
  // The floor of 1 keeps a very narrow picture from losing its width.
  const int width = std::max(1, source->w * height / source->h);
  SurfaceHandle out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!out) throw std::runtime_error(std::string("cannot make a picture: ") + SDL_GetError());
  for (int y = 0; y < height; ++y) {
    // When a picture is enlarged the span could be empty: from 100 rows to 270, row 1 would run
    // from 0 to 0. Taking at least one row and column keeps n above 0.
    const int y0 = y * source->h / height, y1 = std::max(y0 + 1, (y + 1) * source->h / height);
    for (int x = 0; x < width; ++x) {
      const int x0 = x * source->w / width, x1 = std::max(x0 + 1, (x + 1) * source->w / width);
      std::uint32_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy) {
        const std::uint32_t* row = Row(source, sy);
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) sum[c] += (row[sx] >> (8 * c)) & 0xff;
      }
      const auto n = static_cast<std::uint32_t>((y1 - y0) * (x1 - x0));
      std::uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c) pixel |= (sum[c] / n) << (8 * c);
      Row(out.get(), y)[x] = pixel;
    }
  }
  return out;
}

void Write(SDL_Surface* sheet, TTF_Font* font, const std::string& text, int x, int y) {
  if (!font || text.empty()) return;
  const SurfaceHandle words(TTF_RenderUTF8_Blended(font, text.c_str(), kInk));
  if (!words) return;
  SDL_Rect at{x, y, words->w, words->h};
  SDL_BlitSurface(words.get(), nullptr, sheet, &at);
}

}  // namespace

void ContactSheet::Save(const std::vector<SheetRow>& rows, const std::string& out) {
  // Declared first so that it is destroyed last, after the surfaces and fonts below.
  const Engine::Sdl::SdlSession session(true, "");
  std::vector<std::vector<SurfaceHandle>> thumbs;
  int width = 0;
  for (const SheetRow& row : rows) {
    auto& line = thumbs.emplace_back();
    int rowWidth = kGap;
    for (const SheetPicture& picture : row.pictures) {
      const SurfaceHandle full = Rgba(SurfaceHandle(IMG_Load(picture.file.c_str())), picture.file);
      line.push_back(Shrink(full.get(), kPictureHeight));
      rowWidth += line.back()->w + kGap;
    }
    width = std::max(width, rowWidth);
  }
  // 40 + 270 + 30 + 16 = 356, so two rows make a sheet 16 + 2 * 356 = 728 pixels high.
  const int rowHeight = kTitleHeight + kPictureHeight + kCaptionHeight + kGap;
  const int height = kGap + static_cast<int>(rows.size()) * rowHeight;
  const SurfaceHandle sheet(
      SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_ARGB8888));
  if (!sheet) throw std::runtime_error(std::string("cannot make the contact sheet: ") + SDL_GetError());
  SDL_FillRect(sheet.get(), nullptr, kPaper);

  const auto faces = Engine::Sdl::FontFinder::DefaultFaces();
  const FontHandle titleFont(faces.empty() ? nullptr : TTF_OpenFont(faces.front().c_str(), 26));
  const FontHandle captionFont(faces.empty() ? nullptr : TTF_OpenFont(faces.front().c_str(), 18));
  int y = kGap;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    Write(sheet.get(), titleFont.get(), rows[r].title, kGap, y + 4);
    int x = kGap;
    for (std::size_t p = 0; p < thumbs[r].size(); ++p) {
      SDL_Surface* thumb = thumbs[r][p].get();
      // Copies the pixels as they are, alpha included, instead of blending them with the paper.
      SDL_SetSurfaceBlendMode(thumb, SDL_BLENDMODE_NONE);
      SDL_Rect at{x, y + kTitleHeight, thumb->w, thumb->h};
      SDL_BlitSurface(thumb, nullptr, sheet.get(), &at);
      Write(sheet.get(), captionFont.get(), rows[r].pictures[p].caption, x, y + kTitleHeight + kPictureHeight + 4);
      x += thumb->w + kGap;
    }
    y += rowHeight;
  }
  if (IMG_SavePNG(sheet.get(), out.c_str()) != 0)
    throw std::runtime_error("cannot write the contact sheet " + out + ": " + SDL_GetError());
}

}  // namespace Tarnvale::Screens
