/*
 * Ties three pool controllers to one scene node, whose pointer is cleared by a callback left with
 * the node's guard.
 */
#include "framework/pool_manager.h"

#include "engine/core/log.h"

namespace pellmire {

void PoolManager::Init() {
  engine::Node* root = Ctx().Find("PoolManager");
  if (root == nullptr) {
    spdlog::error("the scene has no node named PoolManager; the scene pools are not made");
    return;
  }
  // Running Init again with the same node adds no second watch; a different node replaces the old
  // one.
  if (m_root != root) {
    if (m_root != nullptr) PoolNodeGuard::Of(*m_root).Unwatch(this);
    m_root = root;
    PoolNodeGuard::Of(*m_root).Watch(this, [this] { m_root = nullptr; });
  }
  if (!ModelControler) ModelControler = std::make_unique<ScenePoolCtrl>("Model", m_root);
  if (!EffectControler) EffectControler = std::make_unique<ScenePoolCtrl>("Effect", m_root);
  if (!UIControler) UIControler = std::make_unique<ScenePoolCtrl>("UI", m_root);
}

void PoolManager::Release() {
  for (auto* controller : {&ModelControler, &EffectControler, &UIControler}) {
    if (*controller) (*controller)->Destroy();
    controller->reset();
  }
}

void PoolManager::OnDestroy() {
  // The callback captures this, so it is withdrawn before the manager goes away.
  if (m_root != nullptr) PoolNodeGuard::Of(*m_root).Unwatch(this);
  m_root = nullptr;
}

}  // namespace pellmire
