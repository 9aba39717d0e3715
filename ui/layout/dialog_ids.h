#pragma once

namespace pellmire {

// The frame every dialog panel of the main panel shares: the dimmed screen,
// the card, its title and its close button. A dialog's own ids continue
// after these.
struct DialogSlot {
  enum : int { Card, Count };
};

struct DialogWidget {
  enum : int { Backdrop, Card, Title, Close, Count };
};

}  // namespace pellmire
