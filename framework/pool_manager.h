#pragma once

#include <memory>

#include "framework/scene_pool_ctrl.h"
#include "framework/singleton.h"

namespace pellmire {

// The three standard pool controllers, under the scene node "PoolManager".
class PoolManager : public Singleton<PoolManager> {
 public:
  // Finds the scene node "PoolManager" (an error line and nothing more when
  // there is none) and makes the controllers "Model", "Effect" and "UI" under
  // it, each only if it does not exist yet.
  void Init();
  // Destroys the three controllers and forgets them.
  void Release();

  engine::Node* Root() const { return m_root; }

  std::unique_ptr<ScenePoolCtrl> ModelControler;
  std::unique_ptr<ScenePoolCtrl> EffectControler;
  std::unique_ptr<ScenePoolCtrl> UIControler;

 protected:
  void OnDestroy() override;

 private:
  engine::Node* m_root = nullptr;
};

}  // namespace pellmire
