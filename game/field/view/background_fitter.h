#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace pellmire {

// A full-screen background picture as the fitter sees it: its native size in
// canvas units.
struct BackgroundPicture {
  std::string name;
  float width = 0;
  float height = 0;
};

// The interface rectangle of a node: anchors and pivot as fractions of the
// parent, the anchored position and the size in canvas units. A stand-in for
// the widget toolkit's rectangle until the fitter's screens move onto it.
class BackgroundArea : public engine::Component {
 public:
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 anchoredPosition{};
  engine::Vec2 size{};
};

// The picture shown on a background's rectangle.
class BackgroundImage : public engine::Component {
 public:
  const BackgroundPicture* sprite = nullptr;
  // The node's rectangle takes the picture's native size.
  void SetNativeSize();
};

// Scales a full-screen background so that it covers the interface canvas
// without distortion: on a landscape canvas a wider picture fills the height
// and overflows both sides equally, a narrower one fills the width and hangs
// from the top edge; on a portrait canvas the picture fills the width, centred.
class BackgroundFitter : public engine::Component {
 public:
  BackgroundArea* m_uiCanvasRect = nullptr;
  BackgroundArea* m_painting = nullptr;
  BackgroundImage* m_image = nullptr;

  // The UI service's canvas area (UIManager.GetArea); the scene fills it once
  // the service exists. Without it the node named "UIRootCanvas" serves.
  std::function<BackgroundArea*()> uiManagerGetArea;

  static constexpr const char* kRootCanvasName = "UIRootCanvas";

  // With a picture, it becomes the image's picture first. Nothing happens
  // without an image, a canvas or a picture of some size.
  void SetImageSize(const BackgroundPicture* picture);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace pellmire
