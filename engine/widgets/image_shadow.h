#pragma once

#include "engine/core/math.h"
#include "engine/widgets/ui_behaviour.h"

namespace engine {

class UIImage;

// A drop shadow for an interface picture: when it starts it makes a sibling
// node "<name>_shadow" with the same picture drawn the same way, in
// `shadowColor`, at the picture's place plus `offset` (canvas units, y up),
// first among its siblings so that it draws behind them. Late in every frame
// the shadow follows the picture's position and scale (not its size); it is
// shown and hidden with the picture and destroyed with it.
class ImageShadow : public UIBehaviour {
 public:
  Vec3 offset{3, 3, 0};
  Color shadowColor{0, 0, 0, 0.3f};
  UIImage* curImage = nullptr;
  UIImage* shadowImage = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void LateUpdate(float dt) override;
  void OnWidgetDisable() override;
  void OnDestroy() override;

 private:
  void Follow();
};

}  // namespace engine
