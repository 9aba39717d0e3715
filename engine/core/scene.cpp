#include "engine/core/scene.h"

#include "engine/core/context.h"

namespace engine {

Scene::~Scene() {
  DestroyAll();
}

Node& Scene::CreateNode(std::string name) {
  roots_.push_back(std::make_unique<Node>(*ctx_, *this, std::move(name)));
  return *roots_.back();
}

Node* Scene::Find(std::string_view name) const {
  for (const auto& root : roots_) {
    if (root->Name() == name) return root.get();
  }
  return nullptr;
}

void Scene::DestroyAll() {
  // Index loop: an OnDestroy may still make a node (a singleton looked up on
  // the way out); it is torn down in the same pass.
  for (std::size_t i = 0; i < roots_.size(); ++i)
    roots_[i]->DestroyNow();
  roots_.clear();
}

}  // namespace engine
