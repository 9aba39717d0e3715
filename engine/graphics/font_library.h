#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/graphics/glyph_atlas.h"

namespace engine {

class Renderer;

// The glyph atlases of one font, one per whole pixel size, made on first use.
// Sizes are rounded so that 31.6 and 32.2 share the atlas of 32.
class FontLibrary {
 public:
  static constexpr int kMinPixelSize = 4;
  static constexpr int kMaxPixelSize = 512;

  // An empty file name means the game's default font (FindDefaultFont).
  explicit FontLibrary(std::string fontFile = {}, int maxPageSize = 2048);

  // The atlas for a pixel size, or nullptr when the font cannot be opened
  // (the reason is logged once and kept in Error()).
  GlyphAtlas* Atlas(float pixelSize);
  static int RoundSize(float pixelSize);

  const std::string& FontFile() const { return fontFile_; }
  const std::string& Error() const { return error_; }
  std::size_t AtlasCount() const { return atlases_.size(); }

  // Every atlas's textures belong to one renderer; it calls this when it
  // destroys them all.
  void ForgetTextures();
  // Gives every atlas texture back to the renderer that made them.
  void ReleaseTextures(Renderer& renderer);

 private:
  bool Resolve();

  std::string fontFile_;
  int maxPageSize_;
  bool resolved_ = false;
  std::string error_;
  std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace engine
