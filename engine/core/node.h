#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/type_key.h"

namespace engine {

class Context;
class Scene;

// A scene object: name, tag, layer, activation, a place in the hierarchy, a
// position and scale, and the components it owns. Nodes are owned by their
// parent (or, at the top, by their scene); Destroy takes effect at the end of
// the frame so that callers mid-frame never hold a dangling node.
class Node {
 public:
  Node(Context& ctx, Scene& scene, std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node();

  Context& Ctx() const { return *ctx_; }
  Scene& GetScene() const { return *scene_; }

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // Own flag, and whether this node and every ancestor are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable / OnDisable on every component below whose state changes.
  void SetActive(bool active);

  // Hierarchy.
  Node* Parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
  Node& CreateChild(std::string name);
  // Moves this node under newParent (null: to the top of newParent's scene, or
  // of its own scene). Keeps its world position.
  void SetParent(Node* newParent);
  Node* FindChild(std::string_view name) const;
  // Order among the siblings (children of the parent, or roots of the scene);
  // interface drawing and hit testing follow it, later siblings on top.
  int SiblingIndex() const;
  // Moves this node to `index` among its siblings (clamped to the range).
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Positions: local to the parent, scaled by the parent's world scale.
  Vec3 localPosition{};
  Vec3 localScale{1, 1, 1};
  Vec3 Position() const;
  void SetPosition(Vec3 world);
  // Moves the node to a world x and y, keeping its world z, unless it is
  // there already (false then): as Position() and SetPosition() together,
  // with one walk up the parents.
  bool SetPositionXY(Vec2 world);
  Vec3 LossyScale() const;
  // The world position and scale in one walk, as Position() and LossyScale().
  struct Placement {
    Vec3 position;
    Vec3 scale;
  };
  Placement WorldPlacement() const;
  // Position() for a child of a parent at `parent` (the parent's
  // WorldPlacement()), the same to the last bit: for a caller reading many
  // children of one parent.
  Vec3 PositionIn(const Placement& parent) const {
    return parent.position + Scale(parent.scale, localPosition);
  }
  // SetPositionXY for a child of a parent at `parent` (the parent's
  // WorldPlacement()): for a caller moving many children of one parent.
  bool SetPositionXYIn(const Placement& parent, Vec2 world);

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Deferred to the end of the frame; the node and its subtree are gone after it.
  void Destroy();
  bool IsDestroyed() const { return destroyQueued_; }

 private:
  friend class Context;
  friend class Scene;

  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshActive(bool parentActive);
  void DestroyNow();  // OnDisable / OnDestroy below, then the owner drops it
  void SetSceneRecursive(Scene& scene);
  std::unique_ptr<Node> DetachFromOwner();
  std::vector<std::unique_ptr<Node>>& Siblings() const;

  Context* ctx_;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyQueued_ = false;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  // GetComponent's answers (a component or none), found by dynamic_cast once
  // per type and kept until a component is added; components leave only with
  // their node. A fixed ring, so a look-up never allocates: a type pushed out
  // is found again the slow way.
  struct KeptLookup {
    const void* type = nullptr;
    void* found = nullptr;
  };
  static constexpr std::size_t kKeptLookups = 6;
  mutable std::array<KeptLookup, kKeptLookups> lookups_{};
  mutable std::uint8_t nextLookup_ = 0;
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
T* Node::GetComponent() const {
  using Plain = std::remove_cv_t<T>;
  const void* const key = &kTypeKey<Plain>;
  for (const KeptLookup& kept : lookups_) {
    if (kept.type == key) return static_cast<Plain*>(kept.found);
  }
  Plain* typed = nullptr;
  for (const auto& component : components_) {
    if ((typed = dynamic_cast<Plain*>(component.get())) != nullptr) break;
  }
  lookups_[nextLookup_] = {key, typed};
  nextLookup_ = static_cast<std::uint8_t>((nextLookup_ + 1) % kKeptLookups);
  return typed;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* own = GetComponent<T>()) return own;
  for (const auto& child : children_) {
    if (auto* found = child->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <class T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (const auto& component : components_) {
    if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
  }
  for (const auto& child : children_)
    child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
