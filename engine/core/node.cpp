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
  ctx_->NoteLivenessChange();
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

namespace {

// The world position and scale of a node, in one walk from its root down.
// Each level does what Position() and LossyScale() always did, in the same
// order (position of the parent plus the parent's world scale times the own
// position; the parent's world scale times the own scale), so the numbers are
// the same to the last bit; walked once instead of once per level above.
using WorldPlace = Node::Placement;

WorldPlace PlaceOf(const Node& node) {
  const Node* parent = node.Parent();
  if (parent == nullptr) return {node.localPosition, node.localScale};
  if (parent->Parent() == nullptr) {
    return {parent->localPosition + Scale(parent->localScale, node.localPosition),
            Scale(parent->localScale, node.localScale)};
  }
  constexpr int kDepth = 32;
  const Node* chain[kDepth];
  int depth = 0;
  const Node* top = &node;
  while (top->Parent() != nullptr && depth < kDepth) {
    chain[depth++] = top;
    top = top->Parent();
  }
  WorldPlace place{top->localPosition, top->localScale};
  if (top->Parent() != nullptr) {
    // Deeper than the chain holds: the rest above, the same way.
    const WorldPlace above = PlaceOf(*top->Parent());
    place = {above.position + Scale(above.scale, top->localPosition),
             Scale(above.scale, top->localScale)};
  }
  while (depth > 0) {
    const Node* n = chain[--depth];
    place.position = place.position + Scale(place.scale, n->localPosition);
    place.scale = Scale(place.scale, n->localScale);
  }
  return place;
}

// The local position that puts a child of a parent at this world place; an
// axis the parent scales to zero gives 0.
Vec3 LocalPositionIn(const WorldPlace& parent, Vec3 world) {
  const auto divide = [](float v, float s) { return s != 0 ? v / s : 0.0f; };
  return {divide(world.x - parent.position.x, parent.scale.x),
          divide(world.y - parent.position.y, parent.scale.y),
          divide(world.z - parent.position.z, parent.scale.z)};
}

}  // namespace

Node::Placement Node::WorldPlacement() const {
  return PlaceOf(*this);
}

Vec3 Node::LossyScale() const {
  return PlaceOf(*this).scale;
}

Vec3 Node::Position() const {
  return PlaceOf(*this).position;
}

void Node::SetPosition(Vec3 world) {
  if (parent_ == nullptr) {
    localPosition = world;
    return;
  }
  localPosition = LocalPositionIn(PlaceOf(*parent_), world);
}

bool Node::SetPositionXY(Vec2 world) {
  if (parent_ == nullptr) {
    if (localPosition.x == world.x && localPosition.y == world.y) return false;
    localPosition = {world.x, world.y, localPosition.z};
    return true;
  }
  return SetPositionXYIn(PlaceOf(*parent_), world);
}

bool Node::SetPositionXYIn(const Placement& parent, Vec2 world) {
  const Vec3 now = PositionIn(parent);
  if (now.x == world.x && now.y == world.y) return false;
  localPosition = LocalPositionIn(parent, {world.x, world.y, now.z});
  return true;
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
  ctx_->NoteLivenessChange();  // under a parent being destroyed, or out of one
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
  ctx_->NoteLivenessChange();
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
      ctx_->NoteLivenessChange();
      // OnDestroy pairs with Awake: a component that never woke (its node
      // was never active) has set nothing up to tear down.
      if (component.awoken_) component.OnDestroy();
    }
    ctx_->ForgetComponent(component);
  }
  ctx_->ForgetOwner(this);
}

}  // namespace engine
