/*
 * Checks how the event types keep and call their listeners: a test adds listeners, Invoke runs
 * them in the order added, and what they recorded is compared afterwards. The listeners capture
 * the test's locals by reference, so an event must not be invoked once those locals are gone. The
 * same behaviour is tried with no argument, with plain values and with scene nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "framework/scene_events.h"
#include "tests/support/test_context.h"

namespace framework_test {
namespace {

using ::testing::ElementsAre;

TEST(SceneEvents, VoidEventCallsEveryListenerOnceInOrder) {
  pellmire::VoidEvent onPress;
  std::vector<std::string> calls;
  onPress.AddListener([&] { calls.push_back("first"); });
  onPress.AddListener([&] { calls.push_back("second"); });
  EXPECT_EQ(onPress.ListenerCount(), 2u);
  onPress.Invoke();
  EXPECT_THAT(calls, ElementsAre("first", "second"));

  onPress.RemoveAllListeners();
  onPress.Invoke();
  // The two entries are from the first Invoke; a third would mean that a removed listener was
  // still called.
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(onPress.ListenerCount(), 0u);
}

TEST(SceneEvents, ListenerAddedDuringAnInvokeIsCalledFromTheNextOne) {
  pellmire::VoidEvent onClose;
  int late = 0;
  onClose.AddListener([&] { onClose.AddListener([&] { ++late; }); });
  onClose.Invoke();
  EXPECT_EQ(late, 0);
  // This round calls the one listener added by the first Invoke and adds another that has to wait
  // in turn, so late is 1 and not 2.
  onClose.Invoke();
  EXPECT_EQ(late, 1);
}

// A list bound from a hook that was never filled gets an empty function: it is
// left out, so the press still reaches the listeners that are there.
TEST(SceneEvents, AnEmptyListenerIsLeftOut) {
  pellmire::IntEvent onPick;
  std::vector<int> got;
  onPick.AddListener({});
  onPick.AddListener([&](int i) { got.push_back(i); });
  EXPECT_EQ(onPick.ListenerCount(), 1u);
  EXPECT_NO_THROW(onPick.Invoke(7));
  EXPECT_THAT(got, ElementsAre(7));
}

TEST(SceneEvents, TypedEventsHandTheirArgumentsToEveryListener) {
  pellmire::BoolEvent onToggle;
  pellmire::FloatEvent onSlide;
  pellmire::IntEvent onPick;
  std::vector<std::string> got;
  onToggle.AddListener([&](bool on) { got.push_back(on ? "on" : "off"); });
  onSlide.AddListener([&](float v) { got.push_back(std::to_string(v)); });
  onPick.AddListener([&](int i) { got.push_back(std::to_string(i)); });
  onPick.AddListener([&](int i) { got.push_back(std::to_string(i * 10)); });
  onToggle.Invoke(false);
  onSlide.Invoke(0.5f);
  onPick.Invoke(3);
  // std::to_string writes a float with six decimals, so 0.5f becomes 0.500000; the 3 reaches both
  // int listeners, giving 3 and 30.
  EXPECT_THAT(got, ElementsAre("off", "0.500000", "3", "30"));
}

TEST(SceneEvents, TransformEventsHandOverSceneObjects) {
  testing_support::TestWorld world;
  engine::Node& ball = world.ctx.CurrentScene().CreateNode("ball");
  engine::Node& brick = world.ctx.CurrentScene().CreateNode("brick");
  pellmire::TransformEvent onOne;
  pellmire::TransformTransformEvent onTwo;
  std::vector<std::string> got;
  onOne.AddListener([&](engine::Node* n) { got.push_back(n->Name()); });
  onTwo.AddListener(
      [&](engine::Node* a, engine::Node* b) { got.push_back(a->Name() + b->Name()); });
  onOne.Invoke(&ball);
  onTwo.Invoke(&ball, &brick);
  // The joined names show the argument order too: swapped nodes would give brickball.
  EXPECT_THAT(got, ElementsAre("ball", "ballbrick"));
}

}  // namespace
}  // namespace framework_test
