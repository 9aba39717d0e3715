/*
 * Moves pictures between the engine's Image and PNG files through SDL2_image. Saving by path opens
 * the file and hands it to the overload taking an open FILE, which wraps the pixels in a surface
 * without copying them. Loading goes the other way: decode, convert to RGBA32, then copy row by
 * row into an Image. Failures pass through one helper that fills in the reason if the caller gave
 * a place for it.
 */
#include "engine/graphics/sdl/png_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/graphics/sdl_surface.h"

namespace engine {

namespace {
bool Fail(std::string* error, std::string why) {
  if (error != nullptr) *error = std::move(why);
  return false;
}
}  // namespace

bool SaveImagePng(const Image& image, std::FILE* file, std::string* error) {
  // SDL will read Pitch() * height bytes through a bare pointer, so a shorter buffer is refused
  // here. The product is taken in size_t to keep a large picture from overflowing int.
  if (image.Empty() || image.rgba.size() < static_cast<std::size_t>(image.Pitch()) *
                                               static_cast<std::size_t>(image.height)) {
    return Fail(error, "no picture to save");
  }
  // SDL only reads the pixels here, whatever the signature says.
  const SdlSurfacePtr surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.Pitch(), SDL_PIXELFORMAT_RGBA32));
  if (!surface) return Fail(error, std::string("cannot wrap the picture: ") + SDL_GetError());
  SDL_RWops* out = SDL_RWFromFP(file, SDL_FALSE);
  if (out == nullptr) return Fail(error, SDL_GetError());
  // The 1 has SDL_image close `out`; because of SDL_FALSE above, that leaves `file` itself open
  // for its owner.
  if (IMG_SavePNG_RW(surface.get(), out, 1) != 0) return Fail(error, IMG_GetError());
  return true;
}

bool SaveImagePng(const Image& image, const std::string& path, std::string* error) {
  // Checked before fopen, because "wb" would already have created or emptied the file.
  if (image.Empty()) return Fail(error, "no picture to save");
  // Opened here, so that a refusal gives the system's reason ("No such file
  // or directory") rather than SDL's, which only repeats the path.
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return Fail(error, std::strerror(errno));
  const bool saved = SaveImagePng(image, file, error);
  // Closing writes out what stdio still buffers, so a full disk may show up only here. The file is
  // closed after a failed save too, but then the save's own reason is kept.
  const bool closed = std::fclose(file) == 0;
  if (saved && !closed) return Fail(error, std::strerror(errno));
  return saved;
}

Image LoadImagePng(const std::string& path, std::string* error) {
  const SdlSurfacePtr loaded(IMG_Load(path.c_str()));
  if (!loaded) {
    Fail(error, "cannot read " + path + ": " + IMG_GetError());
    return {};
  }
  // The decoded surface keeps a format that suits the file, such as a palette or 24-bit RGB. After
  // this step each pixel is four bytes in the order R, G, B, A.
  const SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) {
    Fail(error, "cannot convert " + path + ": " + SDL_GetError());
    return {};
  }
  Image image;
  image.width = rgba->w;
  image.height = rgba->h;
  image.rgba.resize(static_cast<std::size_t>(image.Pitch()) *
                    static_cast<std::size_t>(image.height));
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  for (int y = 0; y < image.height; ++y) {
    // Surface rows may end in padding, so source and destination each advance by their own pitch.
    std::copy_n(src + static_cast<std::ptrdiff_t>(y) * rgba->pitch, image.Pitch(),
                image.rgba.data() + static_cast<std::ptrdiff_t>(y) * image.Pitch());
  }
  return image;
}

}  // namespace engine
