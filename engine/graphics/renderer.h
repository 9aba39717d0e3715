#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/font_library.h"
#include "engine/graphics/glyph_atlas.h"
#include "engine/graphics/rect.h"
#include "engine/graphics/text_style.h"
#include "engine/graphics/texture_id.h"
#include "engine/graphics/vertex.h"

namespace engine {

// What the game draws with. Coordinates are output pixels, origin top-left, y
// down; world-space drawing converts through a Camera2D first. Every shape is
// made of triangles and ends in DrawMesh, which a backend implements; a
// backend that draws nothing (NullRenderer) overrides the shapes as well so
// that it does no work for them.
class Renderer {
 public:
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  virtual ~Renderer();

  // A frame: clears to `clear`, then draws until EndFrame shows it (or, for an
  // offscreen renderer, keeps it for reading back).
  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;
  virtual PixelSize OutputSize() const = 0;

  // Shapes. A corner radius of 0 gives square corners.
  virtual void FillRect(const Rect& rect, Color color, float cornerRadius = 0);
  // A vertical gradient from `top` to `bottom`.
  virtual void FillRectGradient(const Rect& rect, Color top, Color bottom, float cornerRadius = 0);
  // An outline whose line is centred on the rectangle's edge.
  virtual void StrokeRect(const Rect& rect, Color color, float lineWidth, float cornerRadius = 0);
  virtual void FillCircle(Vec2 center, float radius, Color color);
  virtual void StrokeCircle(Vec2 center, float radius, Color color, float lineWidth);
  virtual void DrawLine(Vec2 from, Vec2 to, Color color, float width);
  virtual void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc);
  void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    FillTriangle(a, b, c, color, color, color);
  }
  // Triangles with per-vertex colour, textured when `texture` is given. With
  // no indices the vertices are taken three at a time.
  virtual void DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                        TextureId texture = {}) = 0;
  void DrawMesh(const Mesh& mesh, TextureId texture = {}) {
    DrawMesh(mesh.vertices, mesh.indices, texture);
  }

  // A texture (or the `source` part of it, in texels) stretched over `dest`,
  // its colours multiplied by `tint`.
  virtual void DrawTexture(TextureId texture, const Rect& dest, Color tint = {},
                           std::optional<Rect> source = std::nullopt);

  // UTF-8 text through the glyph atlas of its pixel size.
  virtual void DrawText(std::string_view utf8, Vec2 position, const TextStyle& style);
  // The box the text would take; zero when no font is available.
  virtual TextSize MeasureText(std::string_view utf8, float pixelSize);

  // Clipping: drawing is limited to the intersection of the pushed
  // rectangles until they are popped. A frame starts unclipped.
  void PushClip(const Rect& rect);
  void PopClip();
  std::optional<Rect> CurrentClip() const;

  // Textures, RGBA8 pixels (bytes R, G, B, A), blended by alpha.
  virtual TextureId CreateTexture(int width, int height) = 0;
  // Replaces a region's pixels; `pitch` is the bytes per row of `rgba`.
  virtual void UpdateTexture(TextureId texture, const PixelRect& region, const std::uint8_t* rgba,
                             int pitch) = 0;
  virtual void DestroyTexture(TextureId texture) = 0;
  virtual PixelSize TextureSize(TextureId texture) const = 0;
  virtual int MaxTextureSize() const { return 2048; }

  // The font of the text: the game's default font unless set. Setting another
  // drops the glyphs of the old one.
  FontLibrary& Fonts();
  void SetFontFile(std::string fontFile);

  // Tells renderers apart for the caches of their textures: no two renderers
  // of one run share a serial, even when one takes the other's address.
  std::uint64_t Serial() const { return serial_; }

 protected:
  Renderer() = default;
  // The backend limits drawing to `clip` (output pixels), or not at all.
  virtual void ApplyClip(const std::optional<PixelRect>& clip) = 0;
  // Backends call this when a frame begins (clips are per frame).
  void ResetClips();
  // Backends that destroy all their textures at once call this first, so the
  // atlases make theirs again if text is drawn afterwards.
  void ForgetFontTextures();

 private:
  static std::uint64_t NextSerial();

  std::uint64_t serial_ = NextSerial();
  std::unique_ptr<FontLibrary> fonts_;
  std::vector<Rect> clips_;
  Mesh scratch_;
  std::vector<Vec2> outline_;
  std::vector<GlyphAtlas::Quad> quads_;
};

}  // namespace engine
