#include "game/field/field_pool.h"

#include "engine/core/node.h"
#include "game/field/base_ball.h"
#include "game/field/plasma_ball.h"

namespace pellmire {

namespace {

// Takes the first parked object, or makes one from the template under the pool.
template <class T>
T& TakeOrMake(std::deque<T*>& pool, const std::function<engine::Node&(engine::Node&)>& make,
              engine::Node& owner, int& made) {
  if (!pool.empty()) {
    T* object = pool.front();
    pool.pop_front();
    object->pooled = false;
    return *object;
  }
  ++made;
  return *make(owner).template GetComponent<T>();
}

template <class T>
void Park(std::deque<T*>& pool, T* object, engine::Node* root) {
  // A destroyed or already parked object is left alone.
  if (object == nullptr || object->GetNode().IsDestroyed() || object->pooled) return;
  object->GetNode().SetParent(root);
  object->GetNode().SetActive(false);
  object->pooled = true;
  pool.push_back(object);
}

}  // namespace

BaseBall& FieldPool::GetBaseBall(engine::Node* parent) {
  BaseBall& ball = TakeOrMake(ballPool, baseBallTemplate, GetNode(), ballsMade);
  ball.GetNode().SetActive(true);
  ball.GetNode().SetParent(parent);
  return ball;
}

void FieldPool::RecycleBaseBall(BaseBall* ball) {
  if (ball != nullptr && !ball->pooled) {
    // Parked dynamic: a ball frozen by a boss would come back static.
    ball->FreezesBall(false);
    ball->isClickFrenzyBall = false;
    ball->isExtraBall = false;
  }
  Park(ballPool, ball, baseBallRoot);
}

PlasmaBall& FieldPool::GetPlasmaBall(engine::Node* parent) {
  PlasmaBall& splash = TakeOrMake(plasmaBallPool, plasmaBallTemplate, GetNode(), splashesMade);
  splash.GetNode().SetActive(true);
  splash.GetNode().SetParent(parent);
  return splash;
}

void FieldPool::RecyclePlasmaBall(PlasmaBall* splash) {
  Park(plasmaBallPool, splash, plasmaBallRoot);
}

}  // namespace pellmire
