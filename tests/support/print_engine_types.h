#pragma once

#include <ostream>

#include "engine/graphics/rect.h"

namespace engine {

// Parameterised tests over screen sizes print "540x960", not the bytes.
inline void PrintTo(PixelSize size, std::ostream* os) {
  *os << size.width << "x" << size.height;
}

}  // namespace engine
