/*
 * Turns shapes, textured quads and text into triangles and hands them to the backend's DrawMesh.
 * Each shape clears and refills one scratch mesh, so the spans DrawMesh receives hold that shape
 * only until the next draw call; a backend that defers drawing must copy them. Text takes its
 * glyph atlas from a font library created on first use, and clips live on a stack whose top is
 * already the intersection of everything below it.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/graphics/shape_mesh.h"

namespace engine {

Renderer::~Renderer() = default;

std::uint64_t Renderer::NextSerial() {
  // Starts at 1, so 0 is free to mean "no renderer". Relaxed order is enough because only the
  // uniqueness of the number matters, not its order with other memory.
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void Renderer::FillRect(const Rect& rect, Color color, float cornerRadius) {
  FillRectGradient(rect, color, color, cornerRadius);
}

void Renderer::FillRectGradient(const Rect& rect, Color top, Color bottom, float cornerRadius) {
  scratch_.Clear();
  if (cornerRadius > 0) {
    shape_mesh::AppendRoundedRect(scratch_, rect, cornerRadius, top, bottom);
  } else {
    shape_mesh::AppendRect(scratch_, rect, top, bottom);
  }
  if (!scratch_.Empty()) DrawMesh(scratch_);
}

void Renderer::StrokeRect(const Rect& rect, Color color, float lineWidth, float cornerRadius) {
  scratch_.Clear();
  shape_mesh::RoundedRectOutline(rect, cornerRadius, outline_);
  // Square corners stay crisp; rounded ones get the soft fringe.
  const bool rounded = outline_.size() > 4;
  shape_mesh::AppendPolyline(scratch_, outline_, true, lineWidth, color, rounded);
  if (!scratch_.Empty()) DrawMesh(scratch_);
}

void Renderer::FillCircle(Vec2 center, float radius, Color color) {
  scratch_.Clear();
  shape_mesh::AppendCircle(scratch_, center, radius, color);
  if (!scratch_.Empty()) DrawMesh(scratch_);
}

void Renderer::StrokeCircle(Vec2 center, float radius, Color color, float lineWidth) {
  // Written as a negated test so that a NaN radius is turned away along with zero and negative
  // ones.
  if (!(radius > 0)) return;
  scratch_.Clear();
  shape_mesh::CircleOutline(center, radius, outline_);
  shape_mesh::AppendPolyline(scratch_, outline_, true, lineWidth, color, true);
  if (!scratch_.Empty()) DrawMesh(scratch_);
}

void Renderer::DrawLine(Vec2 from, Vec2 to, Color color, float width) {
  scratch_.Clear();
  const Vec2 points[] = {from, to};
  shape_mesh::AppendPolyline(scratch_, points, false, width, color, true);
  if (!scratch_.Empty()) DrawMesh(scratch_);
}

void Renderer::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color ca, Color cb, Color cc) {
  scratch_.Clear();
  shape_mesh::AppendTriangle(scratch_, a, b, c, ca, cb, cc);
  DrawMesh(scratch_);
}

void Renderer::DrawTexture(TextureId texture, const Rect& dest, Color tint,
                           std::optional<Rect> source) {
  const PixelSize size = TextureSize(texture);
  if (!texture || size.width <= 0 || size.height <= 0 || dest.Empty()) return;
  const Rect src =
      source.value_or(Rect{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)});
  const float w = static_cast<float>(size.width);
  const float h = static_cast<float>(size.height);
  // Texels become 0..1 coordinates: in a texture 256 wide, a source at x 64 with width 32 gives u0
  // = 0.25 and u1 = 0.375.
  const float u0 = src.Left() / w, u1 = src.Right() / w;
  const float v0 = src.Top() / h, v1 = src.Bottom() / h;
  const Vertex quad[] = {
      {{dest.Left(), dest.Top()}, tint, {u0, v0}},
      {{dest.Right(), dest.Top()}, tint, {u1, v0}},
      {{dest.Right(), dest.Bottom()}, tint, {u1, v1}},
      {{dest.Left(), dest.Bottom()}, tint, {u0, v1}},
  };
  static constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};  // as Mesh::AddQuad
  DrawMesh(quad, kQuadIndices, texture);
}

void Renderer::DrawText(std::string_view utf8, Vec2 position, const TextStyle& style) {
  if (utf8.empty() || style.color.a <= 0) return;
  GlyphAtlas* atlas = Fonts().Atlas(style.pixelSize);
  if (atlas == nullptr) return;
  quads_.clear();
  // Layout comes first because it may rasterize new glyphs and grow pages; Upload then brings the
  // textures up to date before any quad samples them. Page sizes are read after both: if a page
  // grew from 256 to 512, a glyph at x 64 moves from u 0.25 to 0.125.
  atlas->Layout(utf8, position, style.hAlign, style.vAlign, quads_);
  atlas->Upload(*this);
  // One mesh per atlas page, so a string costs one draw whatever its length.
  for (int page = 0; page < atlas->PageCount(); ++page) {
    const PixelSize size = atlas->PageSize(page);
    const float w = static_cast<float>(size.width);
    const float h = static_cast<float>(size.height);
    scratch_.Clear();
    for (const GlyphAtlas::Quad& q : quads_) {
      if (q.page != page) continue;
      const float u0 = static_cast<float>(q.source.x) / w;
      const float v0 = static_cast<float>(q.source.y) / h;
      const float u1 = static_cast<float>(q.source.x + q.source.width) / w;
      const float v1 = static_cast<float>(q.source.y + q.source.height) / h;
      const int a = scratch_.AddVertex({q.screen.Left(), q.screen.Top()}, style.color, {u0, v0});
      const int b = scratch_.AddVertex({q.screen.Right(), q.screen.Top()}, style.color, {u1, v0});
      const int c =
          scratch_.AddVertex({q.screen.Right(), q.screen.Bottom()}, style.color, {u1, v1});
      const int d = scratch_.AddVertex({q.screen.Left(), q.screen.Bottom()}, style.color, {u0, v1});
      scratch_.AddQuad(a, b, c, d);
    }
    if (!scratch_.Empty()) DrawMesh(scratch_, atlas->PageTexture(page));
  }
}

TextSize Renderer::MeasureText(std::string_view utf8, float pixelSize) {
  GlyphAtlas* atlas = Fonts().Atlas(pixelSize);
  if (atlas == nullptr) return {};
  return atlas->Measure(utf8);
}

// The stack keeps the unrounded intersection, so nested clips don't build up rounding errors.
// Edges are rounded rather than the size, which lets clips sharing an edge meet without a gap: x
// 10.4 with width 10.2 spans 10 to 21, 11 pixels. Rectangles that don't meet give a zero-size
// clip, not an unlimited one.
void Renderer::PushClip(const Rect& rect) {
  const Rect clip = clips_.empty() ? rect : clips_.back().Intersect(rect);
  clips_.push_back(clip);
  const float left = std::round(clip.Left());
  const float top = std::round(clip.Top());
  const float right = std::round(clip.Right());
  const float bottom = std::round(clip.Bottom());
  ApplyClip(PixelRect{static_cast<int>(left), static_cast<int>(top),
                      std::max(0, static_cast<int>(right - left)),
                      std::max(0, static_cast<int>(bottom - top))});
}

void Renderer::PopClip() {
  if (clips_.empty()) return;
  clips_.pop_back();
  if (clips_.empty()) {
    ApplyClip(std::nullopt);
    return;
  }
  // Re-apply the enclosing clip.
  const Rect outer = clips_.back();
  // PushClip adds the entry again, so it is taken off first to keep the depth right. The copy
  // above is needed because pop_back destroys the element.
  clips_.pop_back();
  PushClip(outer);
}

std::optional<Rect> Renderer::CurrentClip() const {
  if (clips_.empty()) return std::nullopt;
  return clips_.back();
}

void Renderer::ResetClips() {
  clips_.clear();
  // Sent even when the stack was already empty, so the backend's own clip state is reset too.
  ApplyClip(std::nullopt);
}

FontLibrary& Renderer::Fonts() {
  // Created here rather than in the constructor, where the virtual MaxTextureSize would not yet
  // reach the backend's override.
  if (!fonts_) fonts_ = std::make_unique<FontLibrary>(std::string{}, MaxTextureSize());
  return *fonts_;
}

void Renderer::SetFontFile(std::string fontFile) {
  // The old library must give its textures back before the assignment below destroys it.
  // References obtained from Fonts() earlier are invalid afterwards.
  if (fonts_) fonts_->ReleaseTextures(*this);
  fonts_ = std::make_unique<FontLibrary>(std::move(fontFile), MaxTextureSize());
}

void Renderer::ForgetFontTextures() {
  if (fonts_) fonts_->ForgetTextures();
}

}  // namespace engine
