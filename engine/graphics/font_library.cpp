/*
 * Opens one glyph atlas per rounded pixel size on demand and keeps it as long as the library
 * lives. Atlas settles the font file first, then looks for the size, then opens it. A failure at
 * either step stays in error_, and from then on Atlas returns nullptr for every size, even one
 * opened earlier.
 */
#include "engine/graphics/font_library.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/font_file.h"

namespace engine {

FontLibrary::FontLibrary(std::string fontFile, int maxPageSize)
    : fontFile_(std::move(fontFile)), maxPageSize_(maxPageSize) {}

int FontLibrary::RoundSize(float pixelSize) {
  // The negated test also sends NaN to the minimum.
  if (!(pixelSize > 0)) return kMinPixelSize;
  return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
}

bool FontLibrary::Resolve() {
  if (resolved_) return error_.empty();
  // Set before the search, so that a failed one is not repeated on each call.
  resolved_ = true;
  if (fontFile_.empty()) {
    FontLookup found = FindDefaultFont();
    if (!found.Found()) {
      error_ = std::move(found.error);
      spdlog::error("{}", error_);
      return false;
    }
    fontFile_ = std::move(found.path);
  }
  return true;
}

GlyphAtlas* FontLibrary::Atlas(float pixelSize) {
  if (!Resolve()) return nullptr;
  const int size = RoundSize(pixelSize);
  if (auto found = atlases_.find(size); found != atlases_.end()) return found->second.get();
  std::string why;
  auto atlas = GlyphAtlas::Open(fontFile_, size, maxPageSize_, &why);
  if (!atlas) {
    // One line for a broken font file, not one per frame.
    if (error_.empty()) spdlog::error("{}", why);
    error_ = std::move(why);
    return nullptr;
  }
  return atlases_.emplace(size, std::move(atlas)).first->second.get();
}

void FontLibrary::ReleaseTextures(Renderer& renderer) {
  for (auto& [size, atlas] : atlases_)
    atlas->ReleaseTextures(renderer);
}

void FontLibrary::ForgetTextures() {
  for (auto& [size, atlas] : atlases_)
    atlas->ForgetTextures();
}

}  // namespace engine
