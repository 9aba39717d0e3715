#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/scene.h"

namespace engine {

Node::Node(Context& ctx, Scene& scene, std::string name)
    : ctx_(&ctx), scene_(&scene), name_(std::move(name)) {}

Node::~Node() {
  if (destroyQueued_) ctx_->UnqueueDestroy(*this);
}

Node& Node::CreateChild(std::string name) {
  auto child = std::make_unique<Node>(*ctx_, *scene_, std::move(name));
  child->parent_ = this;
  child->activeInHierarchy_ = activeInHierarchy_;
  Node& ref = *child;
  children_.push_back(std::move(child));
  return ref;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
  }
  return nullptr;
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

void Node::RefreshActive(bool parentActive) {
  const bool nowActive = parentActive && activeSelf_;
  if (nowActive == activeInHierarchy_) return;
  activeInHierarchy_ = nowActive;
  // Index loops: a callback may add components or children; those added while
  // we walk get their own notifications from AttachComponent / CreateChild.
  const std::size_t componentCount = components_.size();
  for (std::size_t i = 0; i < componentCount && i < components_.size(); ++i) {
    if (nowActive != activeInHierarchy_) return;  // a callback flipped us back
    if (nowActive) {
      components_[i]->Activate();
    } else {
      components_[i]->Deactivate();
    }
  }
  const std::size_t childCount = children_.size();
  for (std::size_t i = 0; i < childCount && i < children_.size(); ++i) {
    children_[i]->RefreshActive(activeInHierarchy_);
  }
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
  component->node_ = this;
  Component& ref = *component;
  components_.push_back(std::move(component));
  // A look-up that found nothing may find the new one.
  lookups_.fill({});
  if (activeInHierarchy_) ref.Activate();
}

Vec3 Node::LossyScale() const {
  return parent_ == nullptr ? localScale : Scale(parent_->LossyScale(), localScale);
}

Vec3 Node::Position() const {
  if (parent_ == nullptr) return localPosition;
  return parent_->Position() + Scale(parent_->LossyScale(), localPosition);
}

void Node::SetPosition(Vec3 world) {
  if (parent_ == nullptr) {
    localPosition = world;
    return;
  }
  const Vec3 origin = parent_->Position();
  const Vec3 scale = parent_->LossyScale();
  const auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  localPosition = {divide(world.x - origin.x, scale.x), divide(world.y - origin.y, scale.y),
                   divide(world.z - origin.z, scale.z)};
}

void Node::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  for (auto& child : children_)
    child->SetSceneRecursive(scene);
}

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
  return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int Node::SiblingIndex() const {
  const auto& siblings = Siblings();
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  const int from = SiblingIndex();
  if (from < 0) return;
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  const auto first = siblings.begin();
  if (from < to) {
    std::rotate(first + from, first + from + 1, first + to + 1);
  } else {
    std::rotate(first + to, first + from, first + from + 1);
  }
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

std::unique_ptr<Node> Node::DetachFromOwner() {
  auto& siblings = Siblings();
  const auto it = std::find_if(siblings.begin(), siblings.end(),
                               [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  return self;
}

void Node::SetParent(Node* newParent) {
  if (newParent == parent_) return;
  const Vec3 world = Position();
  std::unique_ptr<Node> self = DetachFromOwner();
  parent_ = newParent;
  if (newParent != nullptr) {
    SetSceneRecursive(*newParent->scene_);
    newParent->children_.push_back(std::move(self));
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  SetPosition(world);
  RefreshActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

void Node::Destroy() {
  if (destroyQueued_) return;
  destroyQueued_ = true;
  ctx_->QueueDestroy(*this);
}

void Node::DestroyNow() {
  // Disable first, like a deactivation, then tell every component it is going.
  RefreshActive(false);
  // Index loops: an OnDestroy may still add children or components here.
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->DestroyNow();
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.destroyed_) {
      component.destroyed_ = true;
      // OnDestroy pairs with Awake: a component that never woke (its node
      // was never active) has set nothing up to tear down.
      if (component.awoken_) component.OnDestroy();
    }
    ctx_->ForgetComponent(component);
  }
  ctx_->ForgetOwner(this);
}

}  // namespace engine
