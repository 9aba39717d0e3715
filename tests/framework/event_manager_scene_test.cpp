/*
 * Registers a handler in the current world's bus, loads a scene and pushes the event, to show that
 * the load leaves registrations in place.
 */
#include <gtest/gtest.h>

#include "framework/event_manager.h"
#include "framework/uconst.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

struct MoneyListener {
  int heard = 0;
  void OnMoney(const void*, const Event&) { ++heard; }
};

TEST(EventBusLifetime, RegistrationsSurviveASceneLoad) {
  testing_support::TestWorld world;
  world.ctx.RegisterScene("Next", [](engine::Scene& scene) { scene.CreateNode("Empty"); });
  // The handler keeps a pointer to this object, so it has to outlive the push below.
  MoneyListener listener;
  EventManager::Instance().Register(UConst::Event_MoneyChange,
                                    EventHandler::Of<&MoneyListener::OnMoney>(&listener));
  world.ctx.LoadScene("Next");
  EventManager::Instance().PushEvent(UConst::Event_MoneyChange);
  EXPECT_EQ(listener.heard, 1);
}

}  // namespace
}  // namespace pellmire
