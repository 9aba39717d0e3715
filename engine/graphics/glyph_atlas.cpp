/*
 * Rasterizes a font's glyphs on demand with SDL_ttf, packs their inked parts into pages kept in
 * memory, and copies changed areas to the renderer's textures. Measure needs metrics alone; Layout
 * rasterizes what it meets and emits quads in page pixels, so Upload has to run after Layout and
 * before those quads are drawn. Pages grow or are added, while a glyph keeps its page and
 * position. State owns the font, the glyph cache and the pixels; the textures are given back by
 * ReleaseTextures or merely dropped by ForgetTextures.
 */
#include "engine/graphics/glyph_atlas.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sdl_surface.h"
#include "engine/graphics/shelf_packer.h"
#include "engine/graphics/utf8.h"

namespace engine {

namespace {

// Space left between glyphs on a page so that filtering never picks up a
// neighbour.
constexpr int kPadding = 1;

// Filled in two stages: Metrics sets advance, blank and a first offsetX, Rasterize the rest. page,
// source and offsetY mean something only once hasPixels is true.
struct Glyph {
  int advance = 0;
  bool blank = true;  // no outline at all (a space): nothing to rasterize
  bool rasterized = false;
  bool hasPixels = false;
  int page = 0;
  PixelRect source;
  int offsetX = 0;  // from the pen position
  int offsetY = 0;  // from the top of the line
};

// The pixels are the master copy and the texture follows them. They hold Width() x Height() x 4
// bytes, so the packer and the vector must change size together.
struct Page {
  ShelfPacker packer{GlyphAtlas::kFirstPageSize, GlyphAtlas::kFirstPageSize};
  std::vector<std::uint8_t> pixels;  // RGBA, white with the glyph's coverage as alpha
  TextureId texture;
  engine::PixelSize textureSize;
  PixelRect dirty;  // changed since the last upload; empty when clean

  int Width() const { return packer.Width(); }
  int Height() const { return packer.Height(); }
};

// The smallest box around both. An empty one is skipped, or its 0, 0 corner would stretch the box.
// Example: 3 x 3 at (2, 2) with 5 x 5 at (10, 4) reaches right 15 and bottom 9, giving 13 x 7 at
// (2, 2).
PixelRect Union(const PixelRect& a, const PixelRect& b) {
  if (a.width <= 0 || a.height <= 0) return b;
  if (b.width <= 0 || b.height <= 0) return a;
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int right = std::max(a.x + a.width, b.x + b.width);
  const int bottom = std::max(a.y + a.height, b.y + b.height);
  return {left, top, right - left, bottom - top};
}

}  // namespace

struct GlyphAtlas::State {
  TTF_Font* font = nullptr;
  int pixelSize = 0;
  int maxPageSize = 2048;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::vector<Page> pages;
  std::size_t rasterized = 0;
  std::size_t uploads = 0;
  std::size_t grows = 0;

  ~State() {
    // Closed before TTF_Quit, since a font must not outlive the library.
    if (font != nullptr) TTF_CloseFont(font);
    TTF_Quit();  // SDL_ttf counts its users; this balances the Init in Open
  }

  // Measures a code point once. If SDL_ttf has no metrics for it, the entry stays blank with
  // advance 0 and is not asked about again. References into an unordered_map survive later
  // insertions, so the result stays valid as glyphs are added.
  Glyph& Metrics(char32_t cp) {
    auto [it, inserted] = glyphs.try_emplace(cp);
    if (inserted) {
      int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minX, &maxX, &minY, &maxY, &advance) ==
          0) {
        it->second.advance = advance;
        it->second.blank = maxX <= minX || maxY <= minY;
        // Where column 0 of the rendered surface lies from the pen; Rasterize adds the empty
        // columns it trims. With minX -2 this starts at -2; with minX 3 it starts at 0 and the
        // trimming brings the 3.
        it->second.offsetX = std::min(minX, 0);
      }
    }
    return it->second;
  }

  int Kerning(char32_t prev, char32_t cp) const {
    // 0 marks the start of a line, where there is no pair to kern.
    if (prev == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(prev), static_cast<Uint32>(cp));
  }

  Glyph& Rasterized(char32_t cp) {
    Glyph& glyph = Metrics(cp);
    if (!glyph.rasterized) Rasterize(cp, glyph);
    return glyph;
  }

  void Rasterize(char32_t cp, Glyph& glyph) {
    // Set before anything can fail, so a glyph with no surface, no ink or no room is not tried
    // again on each Layout.
    glyph.rasterized = true;
    if (glyph.blank) return;
    const SDL_Color white{255, 255, 255, 255};
    const SdlSurfacePtr rendered(TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), white));
    if (!rendered) return;  // a glyph without pixels (a space) or a font error
    // RGBA32 puts alpha in byte 3 of a pixel on either byte order, which the loops below rely on.
    const SdlSurfacePtr rgba(SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return;
    ++rasterized;
    // Keep only the inked part: a rendered glyph is a whole line tall.
    const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
    // An inside-out box: if no pixel has ink, right stays at -1, below left, and the glyph is left
    // without pixels.
    int left = rgba->w, top = rgba->h, right = -1, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
      const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) {
        if (row[x * 4 + 3] == 0) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right < left) return;
    const int w = right - left + 1;
    const int h = bottom - top + 1;
    // The padding is reserved on the right and below, but left out of the source rectangle: a 10 x
    // 14 glyph takes an 11 x 15 spot.
    const auto spot = Place(w + kPadding, h + kPadding);
    if (!spot) {
      spdlog::warn("glyph U+{:04X} at {} px does not fit a {} px atlas page; it is not drawn",
                   static_cast<std::uint32_t>(cp), pixelSize, maxPageSize);
      return;
    }
    // Taken only after Place, which may move the vector's pages or replace a page's pixels.
    Page& page = pages[static_cast<std::size_t>(spot->first)];
    const PixelRect at{spot->second.x, spot->second.y, w, h};
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* row = src + static_cast<std::ptrdiff_t>(top + y) * rgba->pitch;
      std::uint8_t* dst = page.pixels.data() + (static_cast<std::size_t>(at.y + y) *
                                                    static_cast<std::size_t>(page.Width()) +
                                                static_cast<std::size_t>(at.x)) *
                                                   4;
      for (int x = 0; x < w; ++x) {
        dst[x * 4 + 0] = 255;
        dst[x * 4 + 1] = 255;
        dst[x * 4 + 2] = 255;
        dst[x * 4 + 3] = row[(left + x) * 4 + 3];
      }
    }
    page.dirty = Union(page.dirty, at);
    glyph.hasPixels = true;
    glyph.page = spot->first;
    glyph.source = at;
    glyph.offsetX += left;
    glyph.offsetY = top;
  }

  // A spot on the last page, growing it (width and height in turn) up to the
  // largest page, then starting a new page.
  std::optional<std::pair<int, PixelRect>> Place(int w, int h) {
    // The loop below ends only on a successful insert, so a glyph too large for any page has to be
    // refused here. The sizes include the padding.
    if (w > maxPageSize || h > maxPageSize) return std::nullopt;
    if (pages.empty()) AddPage();
    for (;;) {
      // Fetched anew each turn, because AddPage may reallocate the vector.
      Page& page = pages.back();
      if (auto spot = page.packer.Insert(w, h)) {
        return std::make_pair(static_cast<int>(pages.size()) - 1, *spot);
      }
      if (page.Width() < maxPageSize || page.Height() < maxPageSize) {
        GrowPage(page);
      } else {
        AddPage();
      }
    }
  }

  void AddPage() {
    const int size = std::min(GlyphAtlas::kFirstPageSize, maxPageSize);
    Page& page = pages.emplace_back();
    page.packer = ShelfPacker(size, size);
    page.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
    // The first page is not counted as growth; each later one is.
    if (pages.size() > 1) ++grows;
  }

  void GrowPage(Page& page) {
    const int oldW = page.Width();
    const int oldH = page.Height();
    // Doubles the shorter side, the width when both are equal: 256 x 256 becomes 512 x 256, then
    // 512 x 512. Place calls this only while a side is below the limit, so each call gains room.
    const bool wider = oldW <= oldH && oldW < maxPageSize;
    const int newW = wider ? std::min(oldW * 2, maxPageSize) : oldW;
    const int newH = wider ? oldH : std::min(oldH * 2, maxPageSize);
    std::vector<std::uint8_t> grown(
        static_cast<std::size_t>(newW) * static_cast<std::size_t>(newH) * 4, 0);
    // Copied row by row because the row length may change. Each pixel keeps its x and y, so the
    // source rectangles already cached or handed out stay right.
    for (int y = 0; y < oldH; ++y) {
      std::memcpy(
          grown.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(newW) * 4,
          page.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(oldW) * 4,
          static_cast<std::size_t>(oldW) * 4);
    }
    page.pixels = std::move(grown);
    // Width() and Height() report the new size from here on. No dirty mark is needed: Upload sees
    // that the texture's size differs and sends the whole page.
    page.packer.Grow(newW, newH);
    ++grows;
  }
};

std::unique_ptr<GlyphAtlas> GlyphAtlas::Open(const std::string& fontFile, int pixelSize,
                                             int maxPageSize, std::string* error) {
  auto fail = [&](std::string why) -> std::unique_ptr<GlyphAtlas> {
    if (error != nullptr) *error = std::move(why);
    return nullptr;
  };
  if (pixelSize <= 0) return fail("font pixel size must be positive");
  // A failed start returns before State exists, so its destructor never calls TTF_Quit without a
  // matching TTF_Init.
  if (TTF_Init() != 0) return fail(std::string("SDL_ttf could not start: ") + TTF_GetError());
  auto state = std::make_unique<State>();  // from here on its destructor balances TTF_Init
  state->pixelSize = pixelSize;
  state->maxPageSize = std::max(64, maxPageSize);
  state->font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (state->font == nullptr) {
    return fail("cannot open font " + fontFile + ": " + TTF_GetError());
  }
  TTF_SetFontKerning(state->font, 1);
  return std::make_unique<GlyphAtlas>(std::move(state));
}

GlyphAtlas::GlyphAtlas(std::unique_ptr<State> state) : state_(std::move(state)) {}
GlyphAtlas::~GlyphAtlas() = default;

int GlyphAtlas::PixelSize() const {
  return state_->pixelSize;
}
int GlyphAtlas::LineHeight() const {
  return TTF_FontLineSkip(state_->font);
}
int GlyphAtlas::FontHeight() const {
  return TTF_FontHeight(state_->font);
}
int GlyphAtlas::Ascent() const {
  return TTF_FontAscent(state_->font);
}

// Uses metrics alone, so no page changes. The last line counts with FontHeight and those before it
// with LineHeight: three lines with a height of 20 and a skip of 24 measure 20 + 2 x 24 = 68.
TextSize GlyphAtlas::Measure(std::string_view utf8) {
  int widest = 0;
  int lines = 1;
  int pen = 0;
  char32_t prev = 0;
  for (const char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      widest = std::max(widest, pen);
      pen = 0;
      prev = 0;
      ++lines;
      continue;
    }
    pen += state_->Kerning(prev, cp) + state_->Metrics(cp).advance;
    prev = cp;
  }
  widest = std::max(widest, pen);
  return {static_cast<float>(widest),
          static_cast<float>(FontHeight() + (lines - 1) * LineHeight())};
}

// Appends to `out` without clearing it. The widths are summed exactly as in Measure, so aligned
// text fills the box Measure reports.
void GlyphAtlas::Layout(std::string_view utf8, Vec2 position, HAlign hAlign, VAlign vAlign,
                        std::vector<Quad>& out) {
  const std::vector<char32_t> text = DecodeUtf8(utf8);
  // Line widths first, for the alignment of each line.
  std::vector<int> widths(1, 0);
  char32_t prev = 0;
  for (const char32_t cp : text) {
    if (cp == U'\n') {
      widths.push_back(0);
      prev = 0;
      continue;
    }
    widths.back() += state_->Kerning(prev, cp) + state_->Metrics(cp).advance;
    prev = cp;
  }
  const auto lineCount = static_cast<int>(widths.size());
  const float height = static_cast<float>(FontHeight() + (lineCount - 1) * LineHeight());
  // The share of the block that lies above the position: a 40 px block at y 100 starts at 100, 80
  // or 60 for top, middle or bottom.
  const float vShare = vAlign == VAlign::Top ? 0.0f : vAlign == VAlign::Middle ? 0.5f : 1.0f;
  const float hShare = hAlign == HAlign::Left ? 0.0f : hAlign == HAlign::Center ? 0.5f : 1.0f;
  // Whole pixels, so the glyphs land on the screen exactly as rasterized.
  const float top = std::round(position.y - height * vShare);

  int line = 0;
  float pen = std::round(position.x - static_cast<float>(widths[0]) * hShare);
  float lineTop = top;
  prev = 0;
  for (const char32_t cp : text) {
    if (cp == U'\n') {
      ++line;
      pen = std::round(position.x -
                       static_cast<float>(widths[static_cast<std::size_t>(line)]) * hShare);
      lineTop = top + static_cast<float>(line * LineHeight());
      prev = 0;
      continue;
    }
    pen += static_cast<float>(state_->Kerning(prev, cp));
    // This may grow or add pages, but earlier quads hold a page index and pixel rectangle, so they
    // stay valid.
    const Glyph& glyph = state_->Rasterized(cp);
    if (glyph.hasPixels) {
      out.push_back(
          {glyph.page,
           {pen + static_cast<float>(glyph.offsetX), lineTop + static_cast<float>(glyph.offsetY),
            static_cast<float>(glyph.source.width), static_cast<float>(glyph.source.height)},
           glyph.source});
    }
    pen += static_cast<float>(glyph.advance);
    prev = cp;
  }
}

void GlyphAtlas::Upload(Renderer& renderer) {
  for (Page& page : state_->pages) {
    const engine::PixelSize size{page.Width(), page.Height()};
    // A new texture has none of the page's content yet, so the whole page is marked dirty. If none
    // could be made, the mark stays and the next Upload tries again.
    if (!page.texture || page.textureSize != size) {
      if (page.texture) renderer.DestroyTexture(page.texture);
      page.texture = renderer.CreateTexture(size.width, size.height);
      page.textureSize = size;
      page.dirty = {0, 0, size.width, size.height};
    }
    if (page.dirty.width <= 0 || page.dirty.height <= 0 || !page.texture) continue;
    // The byte of the first dirty pixel; the pitch passed on is the whole page's row. On a page
    // 256 wide, (3, 2) gives (2 x 256 + 3) x 4 = 2060.
    const std::size_t offset =
        (static_cast<std::size_t>(page.dirty.y) * static_cast<std::size_t>(size.width) +
         static_cast<std::size_t>(page.dirty.x)) *
        4;
    renderer.UpdateTexture(page.texture, page.dirty, page.pixels.data() + offset, size.width * 4);
    ++state_->uploads;
    page.dirty = {};
  }
}

// The pixels stay in memory, so the next Upload builds the textures again without rasterizing.
void GlyphAtlas::ReleaseTextures(Renderer& renderer) {
  for (Page& page : state_->pages) {
    if (page.texture) renderer.DestroyTexture(page.texture);
    page.texture = {};
    page.textureSize = {};
  }
}

// For textures the renderer has already destroyed: the ids are dropped without a second
// DestroyTexture.
void GlyphAtlas::ForgetTextures() {
  for (Page& page : state_->pages) {
    page.texture = {};
    page.textureSize = {};
  }
}

int GlyphAtlas::PageCount() const {
  return static_cast<int>(state_->pages.size());
}
// Empty until the first Upload, and again after a release; an index out of range throws.
TextureId GlyphAtlas::PageTexture(int page) const {
  return state_->pages.at(static_cast<std::size_t>(page)).texture;
}
engine::PixelSize GlyphAtlas::PageSize(int page) const {
  const Page& p = state_->pages.at(static_cast<std::size_t>(page));
  return {p.Width(), p.Height()};
}
// Includes glyphs that were only measured, so it can exceed RasterizedCount.
std::size_t GlyphAtlas::GlyphCount() const {
  return state_->glyphs.size();
}
std::size_t GlyphAtlas::RasterizedCount() const {
  return state_->rasterized;
}
std::size_t GlyphAtlas::UploadCount() const {
  return state_->uploads;
}
std::size_t GlyphAtlas::GrowCount() const {
  return state_->grows;
}

}  // namespace engine
