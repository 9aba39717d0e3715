#pragma once

namespace engine {

class Context;
class Node;

// A behaviour attached to a node. The engine calls, in this order over its life:
// Awake (once, when first active), OnEnable, Start (once, before its first
// frame while active), Update/LateUpdate (only after WantUpdates, and never
// before Start), OnDisable, OnDestroy (at the end of the frame the node was
// destroyed in; only for a component that had its Awake).
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  Node& GetNode() const { return *node_; }
  Context& Ctx() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Physics and app notifications; the engine delivers them to active components.
  virtual void OnCollisionEnter2D(Node& /*other*/) {}
  virtual void OnTriggerEnter2D(Node& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Most components run on delayed calls; only those that need a frame hook
  // (held presses, tweens, shadows) ask for Update and LateUpdate.
  void WantUpdates();

 private:
  friend class Node;
  friend class Context;

  // Lifecycle plumbing, driven by Node and Context.
  void Activate();    // node became active in hierarchy
  void Deactivate();  // node became inactive in hierarchy
  void RunStart();
  // Keeps the context's update list to the components that want updates and
  // are active and enabled now.
  void SyncUpdateListing();

  Node* node_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool wantsUpdates_ = false;
  bool listedForUpdates_ = false;
  bool destroyed_ = false;
};

}  // namespace engine
