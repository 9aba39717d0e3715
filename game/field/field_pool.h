#pragma once

#include <deque>
#include <functional>

#include "framework/singleton.h"

namespace pellmire {

class BaseBall;
class PlasmaBall;

// Balls and plasma splashes are recycled, never made and destroyed in play: a
// scatter ball spawns a ball at almost every wall and a plasma ball a splash at
// every brick.
class FieldPool : public Singleton<FieldPool> {
 public:
  std::function<engine::Node&(engine::Node& parent)> baseBallTemplate;
  engine::Node* baseBallRoot = nullptr;
  std::function<engine::Node&(engine::Node& parent)> plasmaBallTemplate;
  engine::Node* plasmaBallRoot = nullptr;
  std::deque<BaseBall*> ballPool;
  std::deque<PlasmaBall*> plasmaBallPool;

  BaseBall& GetBaseBall(engine::Node* parent);
  void RecycleBaseBall(BaseBall* ball);
  PlasmaBall& GetPlasmaBall(engine::Node* parent);
  void RecyclePlasmaBall(PlasmaBall* splash);

  // How many objects were ever made (the pool's high-water mark).
  int ballsMade = 0;
  int splashesMade = 0;
};

}  // namespace pellmire
