#include "engine/core/context.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/memory_prefs.h"

namespace engine {

namespace {
// Live contexts, oldest first; the newest is the current one. A list rather
// than a saved "previous" pointer, so that contexts may end in any order
// without leaving a pointer to a dead one behind.
thread_local std::vector<Context*> liveContexts;

template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
  list.erase(std::remove(list.begin(), list.end(), value), list.end());
}
}  // namespace

Context::Context(std::uint64_t seed)
    : seed_(seed),
      random_(seed),
      persistent_(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      current_(std::make_unique<Scene>(*this, "")) {
  liveContexts.push_back(this);
}

Context::~Context() {
  // Scenes first (their components may still use services), then services.
  current_->DestroyAll();
  persistent_->DestroyAll();
  current_.reset();
  persistent_.reset();
  while (!services_.empty())
    services_.pop_back();
  EraseValue(liveContexts, this);
}

Context& Context::Current() {
  return *liveContexts.back();
}
bool Context::HasCurrent() {
  return !liveContexts.empty();
}

PrefsStore& Context::Prefs() {
  if (!prefs_) prefs_ = std::make_unique<MemoryPrefs>();
  return *prefs_;
}

void Context::RegisterScene(std::string name, std::function<void(Scene&)> builder) {
  sceneBuilders_.insert_or_assign(std::move(name), std::move(builder));
}

void Context::LoadScene(std::string_view name) {
  // Inside a frame, or asked for by an object of a scene still being built
  // (whose builder goes on using that scene), the switch waits for the end of
  // the frame.
  if (inFrame_ || buildingScene_) {
    pendingScene_ = std::string(name);
    return;
  }
  LoadSceneNow(std::string(name));
}

void Context::LoadSceneNow(const std::string& name) {
  const auto builder = sceneBuilders_.find(name);
  if (builder == sceneBuilders_.end()) {
    spdlog::error("no scene named '{}' is registered", name);
    return;
  }
  current_->DestroyAll();
  current_ = std::make_unique<Scene>(*this, name);
  buildingScene_ = true;
  builder->second(*current_);
  buildingScene_ = false;
}

void Context::DontDestroyOnLoad(Node& node) {
  Node* root = &node;
  while (root->Parent() != nullptr)
    root = root->Parent();
  if (&root->GetScene() == persistent_.get()) return;
  std::unique_ptr<Node> owned = root->DetachFromOwner();
  owned->SetSceneRecursive(*persistent_);
  persistent_->roots_.push_back(std::move(owned));
}

Node* Context::Find(std::string_view name) const {
  if (Node* found = current_->Find(name)) return found;
  return persistent_->Find(name);
}

void Context::Frame(double dt) {
  inFrame_ = true;
  time_.BeginFrame(dt);
  // Index loops: a hook may make another service, which joins the list.
  for (std::size_t i = 0; i < services_.size(); ++i)
    services_[i]->PollInput();
  RunPendingStarts();
  while (time_.TakeFixedStep()) {
    for (std::size_t i = 0; i < services_.size(); ++i)
      services_[i]->FixedStep(GameTime::kFixedStep);
  }
  scheduler_.RunDue(time_.Now());
  RunUpdates(false, time_.DeltaTime());
  RunUpdates(true, time_.DeltaTime());
  for (std::size_t i = 0; i < services_.size(); ++i)
    services_[i]->Tween(time_.DeltaTime());
  for (std::size_t i = 0; i < services_.size(); ++i)
    services_[i]->Draw();
  RunEndOfFrame();
  ProcessDestroys();
  time_.EndFrame();
  inFrame_ = false;
  if (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void Context::StartScene() {
  // As in a frame, a load asked for during the starts waits for their end.
  inFrame_ = true;
  RunPendingStarts();
  inFrame_ = false;
  if (!pendingScene_.empty()) {
    const std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    LoadSceneNow(name);
  }
}

void Context::RunPendingStarts() {
  // Starts may add components, whose own Starts then run in the same pass.
  while (!pendingStarts_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStarts_);
    for (Component* component : batch) {
      if (component != nullptr) component->RunStart();
    }
  }
}

void Context::UnregisterUpdates(Component& component) {
  std::replace(updatables_.begin(), updatables_.end(), &component,
               static_cast<Component*>(nullptr));
}

void Context::RunUpdates(bool late, float dt) {
  const std::size_t count = updatables_.size();
  for (std::size_t i = 0; i < count && i < updatables_.size(); ++i) {
    Component* component = updatables_[i];
    // A component made during this frame has its Start at the next frame's
    // beginning, and never an Update before it.
    if (component == nullptr || !component->started_ || !component->IsActiveAndEnabled()) {
      continue;
    }
    if (late) {
      component->LateUpdate(dt);
    } else {
      component->Update(dt);
    }
  }
  // Close the holes left by components that stopped taking part.
  if (late) std::erase(updatables_, nullptr);
}

void Context::RunEndOfFrame() {
  // Calls queued by an end-of-frame call wait for the next frame's end.
  std::vector<std::function<void()>> calls;
  calls.swap(endOfFrame_);
  for (auto& call : calls)
    call();
}

void Context::ProcessDestroys() {
  while (!destroyQueue_.empty()) {
    Node* node = destroyQueue_.front();
    destroyQueue_.erase(destroyQueue_.begin());
    node->DestroyNow();
    // Dropping the owner's pointer frees the subtree; queued descendants
    // take themselves off the queue in their destructors.
    std::unique_ptr<Node> doomed = node->DetachFromOwner();
  }
}

void Context::UnqueueDestroy(const Node& node) {
  destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), &node),
                      destroyQueue_.end());
}

void Context::ForgetComponent(Component& component) {
  std::replace(pendingStarts_.begin(), pendingStarts_.end(), &component,
               static_cast<Component*>(nullptr));
  // Destroys run after the updates of the frame, so erasing here never
  // disturbs a walk of the list.
  UnregisterUpdates(component);
  for (auto& [type, slot] : singletons_) {
    if (slot == &component) slot = nullptr;
  }
  ForgetOwner(&component);
}

void Context::ForgetOwner(const void* owner) {
  scheduler_.CancelAll(owner);
  for (std::size_t i = 0; i < services_.size(); ++i)
    services_[i]->ForgetOwner(owner);
}

template <class Fn>
void Context::ForEachActiveComponent(Fn&& fn) {
  std::vector<Component*> targets;
  for (Scene* scene : {current_.get(), persistent_.get()}) {
    for (const auto& root : scene->Roots())
      root->GetComponentsInChildren<Component>(targets);
  }
  for (Component* component : targets) {
    if (component->IsActiveAndEnabled()) fn(*component);
  }
}

void Context::SendApplicationPause(bool paused) {
  ForEachActiveComponent([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Context::SendApplicationFocus(bool focused) {
  ForEachActiveComponent([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Context::SendApplicationQuit() {
  ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

}  // namespace engine
