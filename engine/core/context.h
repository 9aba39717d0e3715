#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/frame_system.h"
#include "engine/core/game_time.h"
#include "engine/core/local_clock.h"
#include "engine/core/prefs_store.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scheduler.h"
#include "engine/core/type_key.h"

namespace engine {
// One running game world: clock, delayed calls, random source, preferences,
// scenes and services. Nothing of the game lives in process-wide statics; a
// test makes its own Context and starts from a clean world. The most recently
// made live context is the current one, which Singleton<T> reads; contexts may
// end in any order.
//
// Frame order: input -> fixed steps (physics, then contact dispatch) -> due
// delayed calls -> Update / LateUpdate -> tweens -> draw -> end-of-frame calls
// -> deferred destroys and scene loads.
class Context {
 public:
  explicit Context(std::uint64_t seed = 1);
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  ~Context();

  static Context& Current();
  static bool HasCurrent();

  GameTime& Time() { return time_; }
  const GameTime& Time() const { return time_; }
  Scheduler& Calls() { return scheduler_; }
  Random& Rand() { return random_; }
  // The seed the context was made with, for the few sources that draw apart
  // from the game (sound variation) and must not shift the game's own draws.
  std::uint64_t Seed() const { return seed_; }
  LocalClock& Clock() { return localClock_; }

  // Preferences. A context without a store uses an empty one that keeps
  // values in memory only.
  PrefsStore& Prefs();
  void SetPrefs(std::unique_ptr<PrefsStore> prefs) { prefs_ = std::move(prefs); }

  // Scenes. LoadScene replaces the current scene by the registered builder's;
  // inside a frame, or while a scene is being built, the switch happens at the
  // end of the (next) frame; an unknown name leaves the scene as it is. Nodes
  // moved to the persistent scene survive every load.
  void RegisterScene(std::string name, std::function<void(Scene&)> builder);
  void LoadScene(std::string_view name);
  Scene& CurrentScene() { return *current_; }
  Scene& PersistentScene() { return *persistent_; }
  void DontDestroyOnLoad(Node& node);
  Node* Find(std::string_view name) const;

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    if (auto* found = current_->FindObjectOfType<T>(includeInactive)) return found;
    return persistent_->FindObjectOfType<T>(includeInactive);
  }

  // Delayed calls on the game clock.
  InvokeHandle Invoke(const void* owner, double delaySeconds, std::function<void()> fn) {
    return scheduler_.Invoke(owner, time_.Now(), delaySeconds, std::move(fn));
  }
  void AtEndOfFrame(std::function<void()> fn) { endOfFrame_.push_back(std::move(fn)); }

  // Runs one frame of dt seconds.
  void Frame(double dt);
  // Runs the starts of the objects made since the last frame, outside any
  // frame: the clock and the frame count stay. A scene load they ask for
  // happens when they are done, and its objects start with the next frame.
  // A headless run's start-up scene passes this way, taking no frame.
  void StartScene();
  bool InFrame() const { return inFrame_; }

  // Counts the changes to which nodes and components take calls: a node
  // (de)activated, moved to another parent or destroyed, a component enabled,
  // disabled or destroyed. A reader that found something live need not look
  // again while the count stands (the physics' contact calls, several to a
  // pair).
  std::uint64_t LivenessChanges() const { return livenessChanges_; }
  void NoteLivenessChange() { ++livenessChanges_; }

  // App events from the platform, delivered to every active component.
  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();

  // Services: made on first use with T(Context&), destroyed after the scenes.
  template <class T>
  T& GetService() {
    const void* const key = &kTypeKey<T>;
    if (auto found = serviceIndex_.find(key); found != serviceIndex_.end()) {
      return static_cast<T&>(*services_[found->second]);
    }
    auto made = std::make_unique<T>(*this);
    T& ref = *made;
    serviceIndex_.emplace(key, services_.size());
    services_.push_back(std::move(made));
    return ref;
  }
  template <class T>
  T* FindService() const {
    const auto found = serviceIndex_.find(&kTypeKey<T>);
    return found == serviceIndex_.end() ? nullptr : static_cast<T*>(services_[found->second].get());
  }

  // The instance slots that Singleton<T> keeps, one per class, by an address
  // that stands for the class (hashed as a plain pointer: the look-up runs
  // several times for every ball hit).
  Component*& SingletonSlot(const void* classKey) { return singletons_[classKey]; }

 private:
  friend class Component;
  friend class Node;

  // Component bookkeeping driven by the lifecycle.
  void QueueStart(Component& component) { pendingStarts_.push_back(&component); }
  void RegisterUpdates(Component& component) { updatables_.push_back(&component); }
  // Leaves a hole that the next update pass closes, so a walk of the list in
  // progress never shifts.
  void UnregisterUpdates(Component& component);
  void ForgetComponent(Component& component);
  // A destroyed node or component: its delayed calls and everything the
  // services hold on it go.
  void ForgetOwner(const void* owner);
  void QueueDestroy(Node& node) { destroyQueue_.push_back(&node); }
  void UnqueueDestroy(const Node& node);

  void RunPendingStarts();
  void RunUpdates(bool late, float dt);
  void RunEndOfFrame();
  void ProcessDestroys();
  void LoadSceneNow(const std::string& name);
  template <class Fn>
  void ForEachActiveComponent(Fn&& fn);

  GameTime time_;
  Scheduler scheduler_;
  std::uint64_t seed_;
  Random random_;
  LocalClock localClock_;
  std::unique_ptr<PrefsStore> prefs_;

  std::vector<std::unique_ptr<Service>> services_;
  std::unordered_map<const void*, std::size_t> serviceIndex_;
  std::unordered_map<const void*, Component*> singletons_;

  std::unordered_map<std::string, std::function<void(Scene&)>> sceneBuilders_;
  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> current_;
  std::string pendingScene_;

  std::vector<Component*> pendingStarts_;
  std::vector<Component*> updatables_;
  std::vector<Node*> destroyQueue_;
  std::vector<std::function<void()>> endOfFrame_;
  bool inFrame_ = false;
  std::uint64_t livenessChanges_ = 0;
  bool buildingScene_ = false;
};

}  // namespace engine
