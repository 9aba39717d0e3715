// The trial dialog in the assembled scene: its button, pressed where it is
// drawn, closes it.
#include <gtest/gtest.h>

#include "tests/app/offer_fixture.h"
#include "ui/trial_panel.h"

namespace pellmire {
namespace {

using TrialPanelTest = OfferTest;

TEST_F(TrialPanelTest, ItsButtonPressedWhereItIsDrawnClosesIt) {
  StartAt(1);
  TrialPanel* trial = world.ctx.FindObjectOfType<TrialPanel>();
  ASSERT_NE(trial, nullptr);
  trial->Show();
  world.Advance(0.4);
  ASSERT_TRUE(trial->IsShow());
  ASSERT_TRUE(Press("TrialCanvas/Root/Card/OkBtn"));
  EXPECT_EQ(trial->presses, 1);
  EXPECT_FALSE(trial->IsShow());
}

}  // namespace
}  // namespace pellmire
