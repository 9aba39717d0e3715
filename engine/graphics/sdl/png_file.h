#pragma once

#include <cstdio>
#include <string>

#include "engine/graphics/image.h"

namespace engine {

// PNG files through SDL2_image. Both report failure by their result and, when
// asked, the reason.
bool SaveImagePng(const Image& image, const std::string& path, std::string* error = nullptr);
// The same into a file the caller opened and closes (its own checks done).
bool SaveImagePng(const Image& image, std::FILE* file, std::string* error = nullptr);
// The picture as RGBA pixels; an empty image when it cannot be read.
Image LoadImagePng(const std::string& path, std::string* error = nullptr);

}  // namespace engine
