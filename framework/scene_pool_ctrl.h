#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/scene_pool.h"

namespace engine {
class Node;
}

namespace pellmire {

// A group of named scene pools under one root node.
class ScenePoolCtrl {
 public:
  // Makes the root node, named `name`, under parent (at the top of the
  // current scene without one), at local position zero.
  ScenePoolCtrl(std::string name, engine::Node* parent);
  ScenePoolCtrl(const ScenePoolCtrl&) = delete;
  ScenePoolCtrl& operator=(const ScenePoolCtrl&) = delete;
  ~ScenePoolCtrl();

  const std::string& Name() const { return m_name; }
  engine::Node* Root() const { return m_root; }

  // None for an empty name; otherwise the pool of that name, made under this
  // controller's root on the first request.
  ScenePool* GetPool(std::string_view name);
  bool HasPool(std::string_view name) const { return m_poolDic.contains(name); }
  std::size_t PoolCount() const { return m_poolDic.size(); }

  // Releases the pool; it stays registered.
  void ReleasePool(ScenePool* pool);
  // Releases the pool of that name and forgets it.
  void ReleasePool(std::string_view name);
  void ReleaseAll();
  // ReleaseAll, then destroys the root node.
  void Destroy();

 private:
  std::string m_name;
  engine::Node* m_root = nullptr;
  std::map<std::string, std::unique_ptr<ScenePool>, std::less<>> m_poolDic;
};

}  // namespace pellmire
