#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Context;
class Node;
}  // namespace engine

namespace pellmire {

class ScenePool;
class ScenePoolCtrl;

// Rides on the nodes the pools hold (free objects, roots, parents) so that a
// pool learns when one of them is destroyed by someone else and never keeps a
// pointer to a node that is gone.
class PoolNodeGuard : public engine::Component {
 public:
  void Watch(const void* holder, std::function<void()> onDestroy);
  void Unwatch(const void* holder);

  // The guard of node, added on first use.
  static PoolNodeGuard& Of(engine::Node& node);

 protected:
  void OnDestroy() override;

 private:
  friend class ScenePool;

  ScenePool* freeIn_ = nullptr;  // the pool whose free list holds this node
  std::vector<std::pair<const void*, std::function<void()>>> watchers_;
};

// A named pool of scene objects: recycled objects wait, inactive, under the
// pool's root node until they are taken again. At most Size objects wait; a
// recycled object beyond that is destroyed.
class ScenePool {
 public:
  // With an empty name only the defaults are set (no controller, no parent).
  explicit ScenePool(std::string name = {}, ScenePoolCtrl* poolCtrl = nullptr,
                     engine::Node* rootParent = nullptr);
  ScenePool(const ScenePool&) = delete;
  ScenePool& operator=(const ScenePool&) = delete;
  // Lets go of the nodes without destroying them.
  ~ScenePool();

  const std::string& Name() const { return m_name; }
  int Size() const { return m_size; }
  void SetSize(int size) { m_size = size; }
  ScenePoolCtrl* PoolCtrl() const { return m_poolCtrl; }

  // Made on first read: an empty node under the pool's parent (at the top of
  // the current scene without one), at local position zero, named after the pool.
  engine::Node& Root();
  bool HasRoot() const { return m_root != nullptr; }

  // Ignores a missing object, one already waiting here and one being
  // destroyed. With the free list full the object is destroyed; otherwise it
  // is deactivated and moved under Root with its local position and scale.
  void Recycle(engine::Node* obj);
  // The object recycled longest ago, activated; none when the list is empty.
  // An object destroyed while it waited is skipped, never handed out.
  engine::Node* Get();
  // Destroys every free object and the root.
  void Release();

  std::size_t FreeCount() const { return m_freeList.size(); }

 private:
  friend class PoolNodeGuard;

  void Forget(engine::Node* obj);
  void WatchParent();

  engine::Context* ctx_;
  std::string m_name;
  int m_size = 10;
  std::vector<engine::Node*> m_freeList;
  ScenePoolCtrl* m_poolCtrl = nullptr;
  engine::Node* m_rootParent = nullptr;
  engine::Node* m_root = nullptr;
};

}  // namespace pellmire
