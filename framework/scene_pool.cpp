/*
 * Parks idle scene nodes for reuse, oldest first, and follows nodes that are destroyed from
 * outside. Recycle puts a node, inactive, under a root made on demand, and Get takes it out again.
 * A parked node's guard names its pool in freeIn_, so its destruction removes it from the free
 * list; roots and parents carry watcher callbacks that null the pool's pointers instead.
 */
#include "framework/scene_pool.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/node.h"

namespace pellmire {

void PoolNodeGuard::Watch(const void* holder, std::function<void()> onDestroy) {
  // One entry per holder: watching again replaces the earlier callback.
  Unwatch(holder);
  watchers_.emplace_back(holder, std::move(onDestroy));
}

void PoolNodeGuard::Unwatch(const void* holder) {
  std::erase_if(watchers_, [holder](const auto& w) { return w.first == holder; });
}

PoolNodeGuard& PoolNodeGuard::Of(engine::Node& node) {
  if (auto* guard = node.GetComponent<PoolNodeGuard>()) return *guard;
  return node.AddComponent<PoolNodeGuard>();
}

void PoolNodeGuard::OnDestroy() {
  if (ScenePool* pool = std::exchange(freeIn_, nullptr)) pool->Forget(&GetNode());
  // Moved to a local first, so that a callback calling Watch or Unwatch on this guard cannot
  // disturb the loop.
  const auto watchers = std::move(watchers_);
  watchers_.clear();
  for (const auto& [holder, onDestroy] : watchers)
    onDestroy();
}

ScenePool::ScenePool(std::string name, ScenePoolCtrl* poolCtrl, engine::Node* rootParent)
    : ctx_(&engine::Context::Current()) {
  if (name.empty()) return;
  m_name = std::move(name);
  m_poolCtrl = poolCtrl;
  m_rootParent = rootParent;
  WatchParent();
}

ScenePool::~ScenePool() {
  // The nodes outlive the pool, so their guards must drop their links to it; otherwise a later
  // destruction would call into a dead pool.
  for (engine::Node* obj : m_freeList)
    PoolNodeGuard::Of(*obj).freeIn_ = nullptr;
  if (m_root != nullptr) PoolNodeGuard::Of(*m_root).Unwatch(this);
  if (m_rootParent != nullptr) PoolNodeGuard::Of(*m_rootParent).Unwatch(this);
}

void ScenePool::WatchParent() {
  if (m_rootParent == nullptr) return;
  PoolNodeGuard::Of(*m_rootParent).Watch(this, [this] { m_rootParent = nullptr; });
}

engine::Node& ScenePool::Root() {
  if (m_root == nullptr) {
    m_root = m_rootParent != nullptr ? &m_rootParent->CreateChild(m_name)
                                     : &ctx_->CurrentScene().CreateNode(m_name);
    m_root->localPosition = {};
    PoolNodeGuard::Of(*m_root).Watch(this, [this] { m_root = nullptr; });
  }
  return *m_root;
}

void ScenePool::Recycle(engine::Node* obj) {
  if (obj == nullptr || obj->IsDestroyed()) return;
  if (std::find(m_freeList.begin(), m_freeList.end(), obj) != m_freeList.end()) return;
  PoolNodeGuard& guard = PoolNodeGuard::Of(*obj);
  if (guard.freeIn_ != nullptr) guard.freeIn_->Forget(obj);  // waiting in another pool
  // With the default size of 10, an eleventh node is destroyed instead of parked.
  if (static_cast<int>(m_freeList.size()) >= m_size) {
    obj->Destroy();
    return;
  }
  obj->SetActive(false);
  // Read before SetParent and written back after it, so the node keeps these local values whatever
  // the move does to them.
  const engine::Vec3 position = obj->localPosition;
  const engine::Vec3 scale = obj->localScale;
  obj->SetParent(&Root());
  obj->localPosition = position;
  obj->localScale = scale;
  guard.freeIn_ = this;
  m_freeList.push_back(obj);
}

engine::Node* ScenePool::Get() {
  while (!m_freeList.empty()) {
    engine::Node* obj = m_freeList.front();
    m_freeList.erase(m_freeList.begin());
    PoolNodeGuard::Of(*obj).freeIn_ = nullptr;
    // Destroyed while it waited: it is gone at the end of the frame, so a
    // caller must not get it.
    if (obj->IsDestroyed()) continue;
    obj->SetActive(true);
    return obj;
  }
  return nullptr;
}

void ScenePool::Release() {
  for (engine::Node* obj : m_freeList) {
    // Cleared before Destroy, so that the guard cannot call Forget and erase from the list this
    // loop is walking.
    PoolNodeGuard::Of(*obj).freeIn_ = nullptr;
    obj->Destroy();
  }
  m_freeList.clear();
  if (m_root != nullptr) {
    PoolNodeGuard::Of(*m_root).Unwatch(this);
    m_root->Destroy();
    m_root = nullptr;
  }
}

void ScenePool::Forget(engine::Node* obj) {
  std::erase(m_freeList, obj);
}

}  // namespace pellmire
