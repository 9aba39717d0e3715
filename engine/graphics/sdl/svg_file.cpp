/*
 * Turns SVG text into a square RGBA picture. RasteriseSvg first has the root tag rewritten to name
 * the wanted size, then lets SDL2_image draw the text from memory, converts the result to RGBA32
 * and copies it out while checking that something is visible. ReadSvgFile is the separate step
 * that fetches such text from disk. Each failure gives an empty result and, if asked for, the
 * reason.
 */
#include "engine/graphics/sdl/svg_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/graphics/sdl_surface.h"

namespace engine {

namespace {

void Fail(std::string* error, std::string why) {
  if (error != nullptr) *error = std::move(why);
}

// Removes one `name="..."` attribute from the root tag [begin, end).
void DropAttribute(std::string& text, std::size_t begin, std::size_t& end, std::string_view name) {
  std::size_t at = begin;
  while ((at = text.find(name, at)) != std::string::npos && at < end) {
    // The name may also be the tail of another attribute, as "width" is in "stroke-width", so
    // white space must come before it. Reading at - 1 stays in range because `begin` is at the
    // '<', which the name cannot match.
    const bool wholeWord = std::isspace(static_cast<unsigned char>(text[at - 1])) != 0;
    const std::size_t eq = at + name.size();
    if (wholeWord && eq + 1 < end && text[eq] == '=' &&
        (text[eq + 1] == '"' || text[eq + 1] == '\'')) {
      // The value ends at the same kind of quote that opened it. For width="24" the erase takes 10
      // characters, and `end` moves back by 10 so that it still marks the closing '>' for the next
      // call.
      const std::size_t close = text.find(text[eq + 1], eq + 2);
      if (close == std::string::npos || close >= end) return;
      text.erase(at, close + 1 - at);
      end -= close + 1 - at;
      return;
    }
    at = eq;
  }
}

// The text with its root element sized `sizePx` square. SDL2_image 2.6 draws
// an SVG at the size its root names, so the size is written into the text.
std::string SizedSvg(std::string_view svgText, int sizePx, std::string* error) {
  std::string text(svgText);
  const std::size_t begin = text.find("<svg");
  if (begin == std::string::npos) {
    Fail(error, "no <svg> element");
    return {};
  }
  std::size_t end = text.find('>', begin);
  if (end == std::string::npos) {
    Fail(error, "the <svg> element is not closed");
    return {};
  }
  // The old attributes go first; otherwise the tag would name its width and height twice.
  DropAttribute(text, begin, end, "width");
  DropAttribute(text, begin, end, "height");
  const std::string size = std::to_string(sizePx);
  // begin + 4 is just past "<svg". For 64 the tag then starts <svg width="64" height="64",
  // followed by the attributes that were left.
  text.insert(begin + 4, " width=\"" + size + "\" height=\"" + size + "\"");
  return text;
}

}  // namespace

Image RasteriseSvg(std::string_view svgText, int sizePx, std::string* error) {
  if (sizePx <= 0) {
    Fail(error, "no size to draw at");
    return {};
  }
  const std::string sized = SizedSvg(svgText, sizePx, error);
  if (sized.empty()) return {};
  // SDL reads directly from the memory of `sized`, which must therefore outlive `in`.
  SDL_RWops* in = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
  if (in == nullptr) {
    Fail(error, SDL_GetError());
    return {};
  }
  const SdlSurfacePtr loaded(IMG_LoadSVG_RW(in));
  // IMG_LoadSVG_RW leaves its source open, so it is closed here, ahead of the check, for success
  // and failure alike.
  SDL_RWclose(in);
  if (!loaded) {
    Fail(error, std::string("not an SVG picture: ") + IMG_GetError());
    return {};
  }
  const SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Fail(error, std::string("cannot convert the picture: ") + SDL_GetError());
    return {};
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(image.Pitch()) *
                    static_cast<std::size_t>(image.height));
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  bool drawsSomething = false;
  for (int y = 0; y < image.height; ++y) {
    std::uint8_t* row = image.rgba.data() + static_cast<std::ptrdiff_t>(y) * image.Pitch();
    std::copy_n(src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, image.Pitch(), row);
    // Looks at the alpha byte, the fourth of each pixel. The first one above zero ends the search,
    // while the copying goes on for the remaining rows.
    for (int x = 0; x < image.width && !drawsSomething; ++x)
      drawsSomething = row[x * 4 + 3] != 0;
  }
  // A text nanosvg cannot parse gives an empty, transparent picture rather
  // than an error; a picture with nothing in it is no icon either.
  if (!drawsSomething) {
    Fail(error, "the picture draws nothing");
    return {};
  }
  return image;
}

std::string ReadSvgFile(const std::string& path, std::string* error) {
  // Binary mode keeps the bytes as they are, without line-end conversion.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, "cannot read " + path + ": " + std::strerror(errno));
    return {};
  }
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file opens without error, so it gets its own reason; the return below then hands back
  // the empty text.
  if (text.str().empty()) Fail(error, path + " is empty");
  return text.str();
}

}  // namespace engine
