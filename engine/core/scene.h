#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace engine {

class Context;

// A loaded scene: a name and its top-level nodes.
class Scene {
 public:
  Scene(Context& ctx, std::string name) : ctx_(&ctx), name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& Name() const { return name_; }
  Node& CreateNode(std::string name);
  const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
  Node* Find(std::string_view name) const;  // a top-level node by name

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& root : roots_) {
      if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

 private:
  friend class Node;
  friend class Context;

  void DestroyAll();  // OnDisable / OnDestroy on everything, then drop it

  Context* ctx_;
  std::string name_;
  std::vector<std::unique_ptr<Node>> roots_;
};

}  // namespace engine
