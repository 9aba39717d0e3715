/*
 * Draws triangle meshes with SDL's 2D renderer, gathering consecutive meshes of one texture into a
 * single batch. DrawMesh fills the batch, and Flush sends it before anything it depends on
 * changes: the texture, the clip, a texture's pixels, or the end of the frame. A finished frame
 * can be read back from the offscreen surface or, for a window, from a copy EndFrame takes before
 * presenting. Textures are known outside by id and looked up on use, so a mesh naming a destroyed
 * one is dropped.
 */
#include "engine/graphics/sdl/sdl_renderer.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/graphics/sdl/png_file.h"
#include "engine/graphics/sdl/window.h"

namespace engine {

namespace {

// Textures live in the format SDL's software renderer draws fastest; the
// engine's RGBA pixels are converted once on upload.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// A batch is sent once it holds this many vertices.
constexpr std::size_t kMaxBatchVertices = 1 << 16;

template <class T>
std::unique_ptr<T> Fail(std::string* error, std::string why) {
  // Logged first, because `why` is moved from on the next line.
  spdlog::error("{}", why);
  if (error != nullptr) *error = std::move(why);
  return nullptr;
}

// Clamps, then rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
// to 255. Without the clamp a value above 1 would not fit the byte.
Uint8 Channel(float v) {
  return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_RendererInfo Info(SDL_Renderer* renderer) {
  // Zeroed first, so that a failed query reads as no flags, no name and no size limit.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  return info;
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(PixelSize size, std::string* error) {
  if (size.width <= 0 || size.height <= 0) {
    return Fail<SdlRenderer>(error, "offscreen renderer needs a positive size");
  }
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) {
    return Fail<SdlRenderer>(error,
                             std::string("cannot make the offscreen surface: ") + SDL_GetError());
  }
  // The software renderer draws straight into `surface` but does not own it, so the surface is
  // freed separately, here on failure and otherwise in the destructor.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    const std::string why = std::string("cannot make the software renderer: ") + SDL_GetError();
    SDL_FreeSurface(surface);
    return Fail<SdlRenderer>(error, why);
  }
  return std::make_unique<SdlRenderer>(renderer, surface);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(Window& window,
                                                          const SdlRendererOptions& options,
                                                          std::string* error) {
  SDL_Renderer* renderer = nullptr;
  if (options.allowGpu) {
    const Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // The -1 lets SDL pick the first driver that supports the flags.
    renderer = SDL_CreateRenderer(window.Handle(), -1, flags);
    if (renderer == nullptr) {
      spdlog::info("no GPU renderer ({}); drawing in software", SDL_GetError());
    }
  }
  if (!options.allowGpu) {
    // Otherwise SDL shows the software frame through a GPU texture, loading
    // the GL drivers that "software only" is meant to keep out.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Reached with nullptr either because the GPU was not allowed or because creating its renderer
  // failed.
  if (renderer == nullptr) {
    const Uint32 flags = SDL_RENDERER_SOFTWARE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    renderer = SDL_CreateRenderer(window.Handle(), -1, flags);
  }
  if (renderer == nullptr) {
    return Fail<SdlRenderer>(
        error, std::string("cannot make a renderer for the window: ") + SDL_GetError());
  }
  auto made = std::make_unique<SdlRenderer>(renderer, nullptr);
  spdlog::debug("renderer {} ({}, {})", made->DriverName(),
                made->IsAccelerated() ? "GPU" : "software",
                made->HasVsync() ? "vsync" : "no vsync");
  return made;
}

// snapToPixels_ is set through IsAccelerated(), which queries renderer_, so renderer_ has to stay
// declared before it in the class.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target)
    : renderer_(renderer), target_(target), snapToPixels_(!IsAccelerated()) {
  // This mode applies to geometry without a texture; textures carry their own, set in
  // CreateTexture.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The order matters. Textures go before the renderer, because SDL_DestroyRenderer frees the
// textures still attached to it and the pointers in the map would dangle. The surface goes last,
// since the software renderer refers to it for as long as it exists.
SdlRenderer::~SdlRenderer() {
  ForgetFontTextures();
  for (auto& [id, entry] : textures_)
    SDL_DestroyTexture(entry.texture);
  SDL_DestroyRenderer(renderer_);
  if (target_ != nullptr) SDL_FreeSurface(target_);
}

bool SdlRenderer::IsAccelerated() const {
  return (Info(renderer_).flags & SDL_RENDERER_ACCELERATED) != 0;
}

bool SdlRenderer::HasVsync() const {
  return (Info(renderer_).flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

std::string SdlRenderer::DriverName() const {
  const SDL_RendererInfo info = Info(renderer_);
  return info.name != nullptr ? info.name : "";
}

int SdlRenderer::MaxTextureSize() const {
  const SDL_RendererInfo info = Info(renderer_);
  // Zero means "no limit" (the software renderer); atlases stay moderate anyway.
  const int w = info.max_texture_width > 0 ? info.max_texture_width : 4096;
  const int h = info.max_texture_height > 0 ? info.max_texture_height : 4096;
  // The smaller side wins, as the result stands for both directions: a limit of 16384x2048 gives
  // 2048.
  return std::min({w, h, 4096});
}

PixelSize SdlRenderer::OutputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

void SdlRenderer::BeginFrame(Color clear) {
  // A frame left open is finished first, so it is still shown and counted.
  if (inFrame_) EndFrame();
  inFrame_ = true;
  drawCalls_ = 0;
  ResetClips();
  SDL_SetRenderDrawColor(renderer_, Channel(clear.r), Channel(clear.g), Channel(clear.b),
                         Channel(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
  if (!inFrame_) return;
  Flush();
  // A clip left over from this frame would otherwise cut into the next one.
  if (CurrentClip()) {
    spdlog::warn("a frame ended with clip rectangles still pushed");
    ResetClips();
  }
  inFrame_ = false;
  ++shownFrames_;
  if (IsOffscreen()) {
    // SDL queues its drawing commands; this carries them out, so the surface holds the finished
    // pixels when ReadPixels looks at it.
    SDL_RenderFlush(renderer_);
    hasFrame_ = true;
    return;
  }
  // The copy has to be taken before SDL_RenderPresent, after which the contents of the back buffer
  // are undefined.
  if (keepFrames_) {
    const PixelSize size = OutputSize();
    keptFrame_.width = size.width;
    keptFrame_.height = size.height;
    keptFrame_.rgba.resize(static_cast<std::size_t>(keptFrame_.Pitch()) *
                           static_cast<std::size_t>(size.height));
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, keptFrame_.rgba.data(),
                             keptFrame_.Pitch()) != 0) {
      spdlog::warn("cannot read the frame back: {}", SDL_GetError());
      // Dropped whole, so that ReadPixels returns an empty image and not a partly filled one.
      keptFrame_ = {};
    } else {
      hasFrame_ = true;
    }
  }
  SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawMesh(std::span<const Vertex> vertices, std::span<const int> indices,
                           TextureId texture) {
  if (vertices.empty() || clipEmpty_) return;
  // A mesh without a texture is valid and drawn in its vertex colours; an id that is not in the
  // map drops the mesh.
  if (texture && !textures_.contains(texture.value)) return;
  const int count = static_cast<int>(vertices.size());
  // All indices are checked before the batch is touched, so a bad mesh leaves nothing behind. Once
  // `base` is added, a wrong index could silently point at another mesh's vertices.
  for (const int index : indices) {
    if (index < 0 || index >= count) {
      spdlog::debug("mesh index {} outside its {} vertices; mesh dropped", index, count);
      return;
    }
  }
  // With 60,000 vertices waiting, a mesh of 10,000 would make 70,000, over the limit of 65,536, so
  // the 60,000 go out first. A single mesh above the limit is not split; it starts a batch of its
  // own.
  if (texture != batchTexture_ || batchVertices_.size() + vertices.size() > kMaxBatchVertices) {
    Flush();
  }
  // Set after the flush, because Flush draws the old batch with the old batchTexture_.
  batchTexture_ = texture;
  // Indices count from the mesh's own first vertex and are shifted to its place in the batch: with
  // 4 vertices already there, 0, 1, 2 become 4, 5, 6.
  const int base = static_cast<int>(batchVertices_.size());
  for (const Vertex& v : vertices) {
    // SDL's software rasterizer drops the fraction of every coordinate, so a
    // point at 21.9999 lands a pixel away from its neighbour at 22.0 and
    // leaves a crack. Rounding here first keeps shared edges together.
    const float x = snapToPixels_ ? std::round(v.position.x) : v.position.x;
    const float y = snapToPixels_ ? std::round(v.position.y) : v.position.y;
    batchVertices_.push_back(
        {{x, y},
         {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
         {v.uv.x, v.uv.y}});
  }
  // Without indices, each three vertices in a row form a triangle. Of 7 vertices, the loop uses 0
  // to 5 and the last one belongs to no triangle.
  if (indices.empty()) {
    for (int i = 0; i + 2 < count; i += 3) {
      batchIndices_.insert(batchIndices_.end(), {base + i, base + i + 1, base + i + 2});
    }
  } else {
    for (const int index : indices)
      batchIndices_.push_back(base + index);
  }
  if (!inFrame_) Flush();  // drawing outside a frame goes straight to the target
}

// Sends the batch in one call and empties it. The buffers are cleared even when SDL refuses the
// batch, so a failing one is not sent again, and clearing keeps their memory for the next batch.
void SdlRenderer::Flush() {
  if (!batchIndices_.empty()) {
    SDL_Texture* texture = nullptr;
    if (batchTexture_) {
      if (const auto found = textures_.find(batchTexture_.value); found != textures_.end()) {
        texture = found->second.texture;
      }
    }
    if (SDL_RenderGeometry(renderer_, texture, batchVertices_.data(),
                           static_cast<int>(batchVertices_.size()), batchIndices_.data(),
                           static_cast<int>(batchIndices_.size())) != 0) {
      spdlog::debug("SDL_RenderGeometry: {}", SDL_GetError());
    }
    ++drawCalls_;
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

void SdlRenderer::ApplyClip(const std::optional<PixelRect>& clip) {
  // The waiting triangles were drawn under the old clip and must be sent before it changes.
  Flush();
  // While this is set, DrawMesh drops what it is given.
  clipEmpty_ = clip && (clip->width <= 0 || clip->height <= 0);
  if (!clip || clipEmpty_) {
    // SDL takes an empty rectangle as "no clip"; an empty clip is handled
    // here by drawing nothing.
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  const SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
  SDL_RenderSetClipRect(renderer_, &rect);
}

TextureId SdlRenderer::CreateTexture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, kTextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture == nullptr) {
    spdlog::error("cannot make a {}x{} texture: {}", width, height, SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Numbers count up and DestroyTexture does not hand them back, so an old id is simply not found
  // instead of naming a newer texture.
  const TextureId id{nextTexture_++};
  textures_[id.value] = {texture, {width, height}};
  return id;
}

void SdlRenderer::UpdateTexture(TextureId texture, const PixelRect& region,
                                const std::uint8_t* rgba, int pitch) {
  const auto found = textures_.find(texture.value);
  if (found == textures_.end() || rgba == nullptr) return;
  const PixelSize size = found->second.size;
  // The region must lie wholly inside; touching the edge is fine. In a texture 128 wide, x = 96
  // with width 32 passes and width 33 does not.
  if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
      region.x + region.width > size.width || region.y + region.height > size.height) {
    spdlog::debug("texture update outside the texture ignored");
    return;
  }
  // What is batched was drawn before this update; send it first.
  if (batchTexture_ == texture) Flush();
  // `pitch` describes the caller's rows, which may belong to a larger picture, while the converted
  // rows are packed: a region 10 wide takes 40 bytes a row. The buffer is a member so that its
  // memory is reused by later uploads.
  const int outPitch = region.width * 4;
  convertBuffer_.resize(static_cast<std::size_t>(outPitch) *
                        static_cast<std::size_t>(region.height));
  SDL_ConvertPixels(region.width, region.height, SDL_PIXELFORMAT_RGBA32, rgba, pitch,
                    kTextureFormat, convertBuffer_.data(), outPitch);
  const SDL_Rect rect{region.x, region.y, region.width, region.height};
  if (SDL_UpdateTexture(found->second.texture, &rect, convertBuffer_.data(), outPitch) != 0) {
    spdlog::warn("texture upload failed: {}", SDL_GetError());
  }
}

void SdlRenderer::DestroyTexture(TextureId texture) {
  const auto found = textures_.find(texture.value);
  if (found == textures_.end()) return;
  // The batch holds only the id. Sent after the erase, its triangles would find no entry and be
  // drawn without their texture.
  if (batchTexture_ == texture) Flush();
  SDL_DestroyTexture(found->second.texture);
  textures_.erase(found);
}

PixelSize SdlRenderer::TextureSize(TextureId texture) const {
  const auto found = textures_.find(texture.value);
  return found == textures_.end() ? PixelSize{} : found->second.size;
}

Image SdlRenderer::ReadPixels() const {
  if (!hasFrame_) return {};
  // A window's pixels cannot be fetched after presenting, so the copy made in EndFrame is
  // returned. Offscreen, the surface itself is converted.
  if (!IsOffscreen()) return keptFrame_;
  Image image;
  image.width = target_->w;
  image.height = target_->h;
  image.rgba.resize(static_cast<std::size_t>(image.Pitch()) *
                    static_cast<std::size_t>(image.height));
  if (SDL_ConvertPixels(target_->w, target_->h, target_->format->format, target_->pixels,
                        target_->pitch, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                        image.Pitch()) != 0) {
    spdlog::warn("cannot read the offscreen frame: {}", SDL_GetError());
    return {};
  }
  return image;
}

bool SdlRenderer::SavePng(const std::string& path, std::string* error) const {
  const Image frame = ReadPixels();
  // Stopping here also keeps an existing file at `path` from being emptied when there is no frame
  // to write.
  if (frame.Empty()) {
    const std::string why = IsOffscreen() ? "no frame drawn yet"
                                          : "no frame kept (the window renderer keeps frames "
                                            "only after SetKeepFrames(true))";
    if (error != nullptr) *error = why;
    return false;
  }
  return SaveImagePng(frame, path, error);
}

}  // namespace engine
