#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/memory_prefs.h"
#include "engine/core/node.h"
#include "framework/event_manager.h"
#include "framework/save_keys.h"
#include "framework/uconst.h"
#include "game/state/data_manager.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"

namespace pellmire::store_testing {

// Counts the pushes of one event name on the bus.
class EventCounter {
 public:
  explicit EventCounter(std::string_view type) : type_(type) {
    EventManager::Instance().Register(type_, EventHandler::Of<&EventCounter::On>(this));
  }
  EventCounter(const EventCounter&) = delete;
  EventCounter& operator=(const EventCounter&) = delete;
  ~EventCounter() {
    if (EventManager::HasInstance()) {
      EventManager::Instance().UnRegister(type_, EventHandler::Of<&EventCounter::On>(this));
    }
  }
  int count = 0;

 private:
  void On(const void* /*sender*/, const Event& /*e*/) { ++count; }
  std::string type_;
};

// A headless world with the store on a node of its scene. The save can be
// seeded before Init and carried over to a fresh world ("a restart").
class StoreTest : public ::testing::Test {
 protected:
  StoreTest() : world_(std::make_unique<testing_support::TestWorld>()) {}

  engine::MemoryPrefs& Prefs() { return *world_->prefs; }
  testing_support::TestWorld& World() { return *world_; }

  // The store, made on first use and not yet started.
  DataManager& Store() { return MutableStore(); }

  // The store after Init, with the hooks a test filled before.
  DataManager& Started() {
    DataManager& store = Store();
    store.Init();
    return store;
  }

  // Quits the game and starts it again on the same save.
  DataManager& Restart() {
    const auto values = Prefs().Values();
    world_.reset();
    world_ = std::make_unique<testing_support::TestWorld>();
    for (const auto& [key, value] : values) {
      std::visit(
          [&, k = std::string_view(key)](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, int>) {
              Prefs().SetInt(k, v);
            } else if constexpr (std::is_same_v<V, float>) {
              Prefs().SetFloat(k, v);
            } else {
              Prefs().SetString(k, v);
            }
          },
          value);
    }
    return Started();
  }

  int IntKey(std::string_view key, int fallback = -12345) { return Prefs().GetInt(key, fallback); }
  std::string StringKey(std::string_view key) { return Prefs().GetString(key, "<absent>"); }

 private:
  std::unique_ptr<testing_support::TestWorld> world_;
};

}  // namespace pellmire::store_testing
