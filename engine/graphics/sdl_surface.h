#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace engine {

// An SDL surface owned by one handle: freed with SDL's own call when the
// handle goes, on every path out of the code that made it.
struct SdlSurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlSurfaceFree>;

}  // namespace engine
