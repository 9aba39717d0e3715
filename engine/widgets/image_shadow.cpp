/*
 * Builds a tinted copy of a picture as a sibling node and keeps it in step with the picture. Start
 * sets shadowImage, and the other methods do nothing with the shadow while that is null, as it
 * stays when the node has no UIImage.
 */
#include "engine/widgets/image_shadow.h"

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/ui_image.h"

namespace engine {

void ImageShadow::Awake() {
  UIBehaviour::Awake();
  WantUpdates();
}

void ImageShadow::Start() {
  curImage = GetNode().GetComponent<UIImage>();
  if (curImage == nullptr) return;
  Node* parent = GetNode().Parent();
  const std::string name = GetNode().Name() + "_shadow";
  Node& node =
      parent != nullptr ? parent->CreateChild(name) : GetNode().GetScene().CreateNode(name);
  RectTransform& rect = node.AddComponent<RectTransform>();
  rect.CopyFrom(curImage->GetRect());
  node.localScale = GetNode().localScale;
  UIImage& image = node.AddComponent<UIImage>();
  image.CopyLookFrom(*curImage);
  // Set after CopyLookFrom, so the shadow keeps its own colour and takes no presses whatever the
  // copy brings over.
  image.color = shadowColor;
  image.raycastTarget = false;
  node.SetAsFirstSibling();
  shadowImage = &image;
  Follow();
}

void ImageShadow::Follow() {
  if (shadowImage == nullptr) return;
  Node& shadow = shadowImage->GetNode();
  shadow.localPosition = GetNode().localPosition + offset;
  shadow.localScale = GetNode().localScale;
}

void ImageShadow::LateUpdate(float /*dt*/) {
  Follow();
}

// A hidden picture casts no shadow.
void ImageShadow::OnEnable() {
  if (shadowImage != nullptr) shadowImage->GetNode().SetActive(true);
}

void ImageShadow::OnWidgetDisable() {
  if (shadowImage != nullptr) shadowImage->GetNode().SetActive(false);
}

void ImageShadow::OnDestroy() {
  // The shadow is a sibling, not a child, so it has to be destroyed explicitly.
  if (shadowImage != nullptr) shadowImage->GetNode().Destroy();
  shadowImage = nullptr;
}

}  // namespace engine
