/*
 * Groups pools by name beneath one root node; a pool is made on its first request and gets that
 * root as its parent. The controller owns the pools, so a pointer from GetPool lasts until its
 * pool is released by name, by ReleaseAll or with the controller.
 */
#include "framework/scene_pool_ctrl.h"

#include "engine/core/context.h"
#include "engine/core/node.h"

namespace pellmire {

ScenePoolCtrl::ScenePoolCtrl(std::string name, engine::Node* parent) : m_name(std::move(name)) {
  m_root = parent != nullptr ? &parent->CreateChild(m_name)
                             : &engine::Context::Current().CurrentScene().CreateNode(m_name);
  m_root->localPosition = {};
  // Pools watch this same node under their own addresses, so the entries do not replace one
  // another. Once the root is gone, pools made later put theirs at the top of the scene.
  PoolNodeGuard::Of(*m_root).Watch(this, [this] { m_root = nullptr; });
}

ScenePoolCtrl::~ScenePoolCtrl() {
  m_poolDic.clear();
  if (m_root != nullptr) PoolNodeGuard::Of(*m_root).Unwatch(this);
}

ScenePool* ScenePoolCtrl::GetPool(std::string_view name) {
  if (name.empty()) return nullptr;
  if (const auto found = m_poolDic.find(name); found != m_poolDic.end()) return found->second.get();
  auto pool = std::make_unique<ScenePool>(std::string(name), this, m_root);
  ScenePool* made = pool.get();
  m_poolDic.emplace(std::string(name), std::move(pool));
  return made;
}

void ScenePoolCtrl::ReleasePool(ScenePool* pool) {
  if (pool != nullptr) pool->Release();
}

void ScenePoolCtrl::ReleasePool(std::string_view name) {
  const auto found = m_poolDic.find(name);
  if (found == m_poolDic.end()) return;
  found->second->Release();
  m_poolDic.erase(found);
}

void ScenePoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic)
    pool->Release();
  m_poolDic.clear();
}

void ScenePoolCtrl::Destroy() {
  ReleaseAll();
  if (m_root == nullptr) return;
  PoolNodeGuard::Of(*m_root).Unwatch(this);
  m_root->Destroy();
  m_root = nullptr;
}

}  // namespace pellmire
