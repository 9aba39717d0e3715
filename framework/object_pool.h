#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"

namespace pellmire::Core {

// The free instances that ObjectPool keeps, one list per type. It lives in the
// engine context like every service, so each world starts with empty lists.
class ObjectPoolStore : public engine::Service {
 public:
  explicit ObjectPoolStore(engine::Context& /*ctx*/) {}

  template <class T>
  std::vector<std::unique_ptr<T>>* Find() {
    const auto found = lists_.find(std::type_index(typeid(T)));
    return found == lists_.end() ? nullptr : &static_cast<List<T>&>(*found->second).free;
  }
  template <class T>
  std::vector<std::unique_ptr<T>>& Get() {
    auto& slot = lists_[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<List<T>>();
    return static_cast<List<T>&>(*slot).free;
  }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class T>
  struct List : ListBase {
    std::vector<std::unique_ptr<T>> free;
  };

  std::unordered_map<std::type_index, std::unique_ptr<ListBase>> lists_;
};

// Reuse of plain objects by type. Take hands out the instance returned last
// (or a new, default-made one), Return keeps an instance for the next Take,
// without limit. Works on the current engine context.
class ObjectPool {
 public:
  template <class T>
  static std::unique_ptr<T> Take() {
    if (auto* free = Store().Find<T>(); free != nullptr && !free->empty()) {
      std::unique_ptr<T> obj = std::move(free->back());
      free->pop_back();
      return obj;
    }
    return std::make_unique<T>();
  }

  template <class T>
  static void Return(std::unique_ptr<T> obj) {
    if (obj == nullptr) return;
    Store().Get<T>().push_back(std::move(obj));
  }

  template <class T>
  static void ReleaseAll() {
    if (auto* free = Store().Find<T>()) free->clear();
  }

  template <class T>
  static std::size_t FreeCount() {
    const auto* free = Store().Find<T>();
    return free == nullptr ? 0 : free->size();
  }

  // A pooled list, emptied.
  static std::unique_ptr<std::vector<std::int64_t>> TakeListLong();
  static std::unique_ptr<std::vector<std::int32_t>> TakeListInt();

 private:
  static ObjectPoolStore& Store() {
    return engine::Context::Current().GetService<ObjectPoolStore>();
  }
};

}  // namespace pellmire::Core
