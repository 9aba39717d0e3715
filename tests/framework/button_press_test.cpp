/*
 * Checks two press helpers attached to a scene node, driven by calling their pointer handlers
 * directly, without real input. One raises notifications for press, hold and release, while the
 * other accepts a press only after a release. Both set a "down" flag that lasts until the end of
 * the frame, so the tests alternate handler calls with single fixed frames and compare flags and
 * notifications between them. Hiding the node or replacing its scene in the middle of a press must
 * leave no held state and no late write behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "framework/button_down.h"
#include "framework/button_press.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

// A control with a press helper whose three notifications write into one log.
class ButtonPressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    node = &world.ctx.CurrentScene().CreateNode("Control");
    press = &node->AddComponent<ButtonPress>();
    // The three listeners append to one log, so a test can check the order across notifications
    // and not just how often each was raised.
    press->OnDownEvent.AddListener([this] { log.push_back("down"); });
    press->m_voidEvent.AddListener([this] { log.push_back("hold"); });
    press->m_ExitEvent.AddListener([this] { log.push_back("exit"); });
  }

  testing_support::TestWorld world;
  engine::Node* node = nullptr;
  ButtonPress* press = nullptr;
  std::vector<std::string> log;
};

TEST_F(ButtonPressTest, PressRaisesDownWithBothFlagsSetAndIsDownLastsOneFrame) {
  world.Advance(engine::GameTime::kFixedStep);  // the control has started
  bool downSeen = false;
  bool pressSeen = false;
  press->OnDownEvent.AddListener([&] {
    downSeen = press->IsDown();
    pressSeen = press->IsPress();
  });
  press->OnPointerDown();
  EXPECT_TRUE(downSeen) << "the flags are set before the notification";
  EXPECT_TRUE(pressSeen);
  world.Advance(engine::GameTime::kFixedStep);
  EXPECT_FALSE(press->IsDown()) << "cleared at the end of the press's frame";
  EXPECT_TRUE(press->IsPress());
}

TEST_F(ButtonPressTest, HoldingForThreeFramesRaisesTheHoldInEachAndIsDownOnlyInTheFirst) {
  world.Advance(engine::GameTime::kFixedStep);
  std::vector<bool> downInHold;
  // Samples the flag inside each hold notification. The result true, false, false shows that the
  // hold of the first frame is raised before the end of that frame clears the flag.
  press->m_voidEvent.AddListener([&] { downInHold.push_back(press->IsDown()); });
  press->OnPointerDown();
  for (int frame = 0; frame < 3; ++frame)
    world.Advance(engine::GameTime::kFixedStep);
  press->OnPointerUp();
  // One more frame after the release would add a fourth "hold" to the log if the control still
  // counted as pressed.
  world.Advance(engine::GameTime::kFixedStep);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "hold", "hold", "exit"}));
  EXPECT_EQ(downInHold, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(press->IsPress());
}

TEST_F(ButtonPressTest, SlidingOffAndReleasingRaisesTheExitTwice) {
  world.Advance(engine::GameTime::kFixedStep);
  press->OnPointerDown();
  world.Advance(engine::GameTime::kFixedStep);
  // Sliding off raises the exit and ends the hold, so the next frame logs nothing. The later
  // release raises the exit again, so a listener must tolerate being called twice for one press.
  press->OnPointerExit();
  world.Advance(engine::GameTime::kFixedStep);
  press->OnPointerUp();
  world.Advance(engine::GameTime::kFixedStep);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "hold", "exit", "exit"}));
}

TEST_F(ButtonPressTest, FreshNotificationListsReplaceTheOldListeners) {
  world.Advance(engine::GameTime::kFixedStep);
  int fresh = 0;
  // Assigning a new list discards the listeners added in SetUp, which is why the log stays empty
  // while the new listener is called.
  press->OnDownEvent = VoidEvent();
  press->OnDownEvent.AddListener([&] { ++fresh; });
  press->OnPointerDown();
  EXPECT_EQ(fresh, 1);
  EXPECT_TRUE(log.empty());
}

TEST_F(ButtonPressTest, AControlHiddenWhileHeldLetsGoAndStaysQuietWhenShownAgain) {
  world.Advance(engine::GameTime::kFixedStep);
  press->OnPointerDown();
  world.Advance(engine::GameTime::kFixedStep);
  node->SetActive(false);
  // Hiding the node drops the press within the call itself, before another frame runs.
  EXPECT_FALSE(press->IsPress());
  node->SetActive(true);
  // Clears what was logged up to here, including anything raised by hiding, so that only
  // notifications after the control is shown again count.
  log.clear();
  for (int frame = 0; frame < 3; ++frame)
    world.Advance(engine::GameTime::kFixedStep);
  EXPECT_TRUE(log.empty()) << "no hold notifications without a finger";
}

TEST_F(ButtonPressTest, AControlGoneBeforeItsFrameEndsIsNotTouched) {
  world.Advance(engine::GameTime::kFixedStep);
  // Pressed between frames, then its scene is replaced at once: the clear
  // of isDown waits for the end of a frame the control never sees.
  press->OnPointerDown();
  world.ctx.RegisterScene("Other", [](engine::Scene&) {});
  world.ctx.LoadScene("Other");
  // The old scene is gone as soon as LoadScene returns, while the end-of-frame work from the press
  // is still outstanding.
  EXPECT_EQ(world.ctx.Find("Control"), nullptr);
  world.Advance(engine::GameTime::kFixedStep);  // the sanitizers see any stale write
  EXPECT_EQ(world.ctx.Find("Control"), nullptr);
}

class ButtonDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    node = &world.ctx.CurrentScene().CreateNode("Control");
    button = &node->AddComponent<ButtonDown>();
    button->onButtonDown.AddListener([this] { ++raised; });
    // Runs one frame so that the component has started before a test presses it.
    world.Advance(engine::GameTime::kFixedStep);
  }

  testing_support::TestWorld world;
  engine::Node* node = nullptr;
  ButtonDown* button = nullptr;
  int raised = 0;
};

// The up flag is the gate: a press sets the down flag only if the up flag is set, and then clears
// it. The event ignores the gate, so the count reaches 2 after the second press although the down
// flag stays false.
TEST_F(ButtonDownTest, OnlyAPressAfterAReleaseIsAcceptedButEveryPressIsRaised) {
  EXPECT_TRUE(button->isButtonUp);
  button->OnPointerDown();
  EXPECT_TRUE(button->isButtonDown);
  EXPECT_FALSE(button->isButtonUp);
  world.Advance(engine::GameTime::kFixedStep);
  EXPECT_FALSE(button->isButtonDown) << "cleared at the end of the frame";

  button->OnPointerDown();  // a second press without a release
  EXPECT_FALSE(button->isButtonDown);
  EXPECT_EQ(raised, 2);

  button->OnPointerUp();
  EXPECT_TRUE(button->isButtonUp);
  button->OnPointerDown();
  EXPECT_TRUE(button->isButtonDown);
  EXPECT_EQ(raised, 3);
}

TEST_F(ButtonDownTest, AControlHiddenWhileHeldAcceptsItsNextPress) {
  button->OnPointerDown();
  world.Advance(engine::GameTime::kFixedStep);
  // No release is delivered here. Hiding has to reopen the gate by itself, or the press after
  // showing the control again would be refused.
  node->SetActive(false);
  node->SetActive(true);
  button->OnPointerDown();
  EXPECT_TRUE(button->isButtonDown);
}

}  // namespace
}  // namespace pellmire
