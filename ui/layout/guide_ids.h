#pragma once

namespace pellmire {

// The guide's pointer: the arrow at the target and the bubble with the
// step's text beside it.
struct GuideSlot {
  enum : int { Arrow, Bubble, Count };
};

struct GuideWidget {
  enum : int { Arrow, Bubble, Text, Count };
};

}  // namespace pellmire
