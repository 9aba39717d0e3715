#pragma once

namespace pellmire {

// A trial dialog: the dim, the card with its title and one button.
struct TrialPanelSlot {
  enum : int { Card, Count };
};

struct TrialPanelWidget {
  enum : int { Backdrop, Card, Title, Ok, OkLabel, Count };
};

}  // namespace pellmire
