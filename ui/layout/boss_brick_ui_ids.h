#pragma once

namespace pellmire {

// The boss overlay's slots on the screen: the boss brick itself, the field
// under it (the disable offers) and the field over it (the countdown and
// the tip).
struct BossBrickSlot {
  enum : int { Brick, Below, Above, Count };
};

// A half- or double-damage badge: its figure and the pictures of its two
// kinds, greyed once disabled.
struct BossBadgePart {
  static constexpr int Button = 0;
  static constexpr int Figure = 1;
  static constexpr int Icon1 = 2;
  static constexpr int Icon2 = 3;
  static constexpr int Disabled = 4;
  static constexpr int Count = 5;
};

// A timed skill: its picture under the cooldown's fill, the seconds of a
// running action, the mask once disabled.
struct BossSkillPart {
  static constexpr int Button = 0;
  static constexpr int Icon = 1;
  static constexpr int Bar = 2;
  static constexpr int Seconds = 3;
  static constexpr int Mask = 4;
  static constexpr int Count = 5;
};

// A disable offer: what it disables and its price on the currency's colour.
struct BossOfferPart {
  static constexpr int Button = 0;
  static constexpr int Desc = 1;
  static constexpr int CostBg = 2;
  static constexpr int Cost = 3;
  static constexpr int Count = 4;
};

// The widgets of the boss overlay, by the id its layout table gives them.
struct BossBrickWidget {
  static constexpr int kSkillSlots = 3;
  static constexpr int kOfferSlots = 4;
  enum : int {
    Overlay,
    Icon,
    Name,
    HpBack,
    HpBar,
    HpText,
    Half,
    Double = Half + BossBadgePart::Count,
    Skill = Double + BossBadgePart::Count,
    Offers = Skill + kSkillSlots * BossSkillPart::Count,
    Offer,
    Above = Offer + kOfferSlots * BossOfferPart::Count,
    TimeLimit,
    TimeText,
    Tip,
    TipText,
    Count
  };
};

}  // namespace pellmire
