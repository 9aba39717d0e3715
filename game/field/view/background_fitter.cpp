/*
 * Sizes a node's background rectangle from the canvas and the picture's aspect ratio. Awake takes
 * the node's own rectangle; Start then finds the canvas and runs the first fit. Later SetImageSize
 * calls can swap the picture and fit again.
 */
#include "game/field/view/background_fitter.h"

#include "engine/core/context.h"
#include "engine/core/node.h"

namespace pellmire {

void BackgroundImage::SetNativeSize() {
  if (sprite == nullptr) return;
  if (auto* area = GetNode().GetComponent<BackgroundArea>()) {
    area->size = {sprite->width, sprite->height};
  }
}

void BackgroundFitter::Awake() {
  m_painting = GetNode().GetComponent<BackgroundArea>();
}

void BackgroundFitter::Start() {
  if (uiManagerGetArea) m_uiCanvasRect = uiManagerGetArea();
  if (m_uiCanvasRect == nullptr) {
    if (engine::Node* canvas = Ctx().Find(kRootCanvasName)) {
      m_uiCanvasRect = canvas->GetComponent<BackgroundArea>();
    }
  }
  if (m_uiCanvasRect != nullptr && m_painting != nullptr) {
    m_image = m_painting->GetNode().GetComponent<BackgroundImage>();
    // Null keeps the sprite the image already has and only fits it.
    SetImageSize(nullptr);
  }
}

void BackgroundFitter::SetImageSize(const BackgroundPicture* picture) {
  if (m_image == nullptr || m_uiCanvasRect == nullptr) return;
  if (picture != nullptr) m_image->sprite = picture;
  // This size lasts only if the check below returns early; otherwise each branch replaces it.
  m_image->SetNativeSize();
  BackgroundArea* area = m_image->GetNode().GetComponent<BackgroundArea>();
  const BackgroundPicture* shown = m_image->sprite;
  // A picture of no size cannot be scaled to anything.
  if (area == nullptr || shown == nullptr || shown->width <= 0 || shown->height <= 0) return;
  const float w = shown->width;
  const float h = shown->height;
  const float canvasW = m_uiCanvasRect->size.x;
  const float canvasH = m_uiCanvasRect->size.y;
  // On a 1920 x 1080 canvas, a 2400 x 1200 picture (2.0 against 1.78) becomes 2160 x 1080.
  if (canvasW > canvasH && canvasH > 0 && w / h > canvasW / canvasH) {
    // Wider than the canvas: fill the height, overflow both sides equally.
    area->anchorMin = area->anchorMax = area->pivot = {0.5f, 0.5f};
    area->size = {w * canvasH / h, canvasH};
  } else if (canvasW > canvasH) {
    // Narrower: fill the width and hang from the top edge.
    area->anchorMin = area->anchorMax = area->pivot = {0.5f, 1.0f};
    area->anchoredPosition = {0, 0};
    // On that canvas a 1600 x 1200 picture becomes 1920 x 1440, reaching 360 below the bottom
    // edge.
    area->size = {canvasW, h * canvasW / w};
  } else {
    // A square canvas lands here too, as both tests need width above height.
    area->anchorMin = area->anchorMax = area->pivot = {0.5f, 0.5f};
    area->size = {canvasW, h * canvasW / w};
  }
}

}  // namespace pellmire
