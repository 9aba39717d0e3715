#pragma once

namespace pellmire {

// The three reward offers over the play area's left edge, one slot each, in
// this order from the top.
struct AdRewardBtnSlot {
  enum : int { Money, Gold, SkillPoint, Count };
};

// An offer button: its face (the button), the reward's picture with a video
// mark in its corner (the reward is paid for watching one) and the seconds
// left; three of them, one after the other in the slots' order.
struct AdRewardBtnPart {
  enum : int { Button, Icon, Video, Time, Count };
};

struct AdRewardBtnWidget {
  static constexpr int kPerButton = AdRewardBtnPart::Count;
  // The first widget (the button) of a slot's offer.
  static constexpr int First(int slot) { return slot * kPerButton; }
  static constexpr int Count = AdRewardBtnSlot::Count * kPerButton;
};

// The reward dialog: the dim, the card with what the video gives, and its
// Cancel and OK.
struct AdRewardDialogSlot {
  enum : int { Card, Count };
};

struct AdRewardDialogWidget {
  enum : int { Backdrop, Card, Content, Cancel, CancelLabel, Ok, OkLabel, Count };
};

}  // namespace pellmire
