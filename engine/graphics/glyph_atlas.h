#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/rect.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/texture_id.h"

namespace engine {

class Renderer;

// The glyphs of one font at one pixel size, rasterized with SDL_ttf the first
// time a code point is met and kept on texture pages. Drawing text that was
// seen before rasterizes and uploads nothing; a new code point (a Chinese
// character, say) is drawn into a page, which grows or gets a sibling when
// full, and only the changed part of the page is uploaded.
class GlyphAtlas {
 public:
  // One glyph to draw: where on the screen and which pixels of which page.
  struct Quad {
    int page = 0;
    Rect screen;
    PixelRect source;
  };

  static constexpr int kFirstPageSize = 256;

  // Opens the font (index 0 of a collection). Nothing on failure, with the
  // reason in `error`.
  static std::unique_ptr<GlyphAtlas> Open(const std::string& fontFile, int pixelSize,
                                          int maxPageSize = 2048, std::string* error = nullptr);
  struct State;
  // Made by Open; State is the atlas's own.
  explicit GlyphAtlas(std::unique_ptr<State> state);
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;
  ~GlyphAtlas();

  int PixelSize() const;
  int LineHeight() const;  // distance between the tops of two lines
  int FontHeight() const;  // height of one line's box
  int Ascent() const;

  // Size of a UTF-8 string ('\n' starts a line); reads metrics only.
  TextSize Measure(std::string_view utf8);
  // Quads for a string whose box is anchored at `position` by the aligns;
  // each line is aligned on its own. Glyphs new to the atlas are rasterized.
  void Layout(std::string_view utf8, Vec2 position, HAlign hAlign, VAlign vAlign,
              std::vector<Quad>& out);

  // Brings the renderer's textures of the pages up to date: makes a texture
  // for a new or grown page and uploads the pixels changed since last time.
  void Upload(Renderer& renderer);
  // The renderer let go of every texture (it is closing or was remade).
  void ForgetTextures();
  // Gives the page textures back to the renderer that made them.
  void ReleaseTextures(Renderer& renderer);

  int PageCount() const;
  TextureId PageTexture(int page) const;
  engine::PixelSize PageSize(int page) const;

  // Counters for tests and the benchmark.
  std::size_t GlyphCount() const;       // code points known
  std::size_t RasterizedCount() const;  // glyph rasterizations so far
  std::size_t UploadCount() const;      // texture uploads so far
  std::size_t GrowCount() const;        // pages grown or added

 private:
  std::unique_ptr<State> state_;
};

}  // namespace engine
