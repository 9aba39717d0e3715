#pragma once

namespace pellmire {

// The offline earnings dialog: the dim, the card with its title, the time
// label and the sum, the video's button and the get button.
struct OfflinePanelSlot {
  enum : int { Card, Count };
};

struct OfflinePanelWidget {
  enum : int { Backdrop, Card, Title, Time, Tip, Ad, AdLabel, AdVideo, Get, GetLabel, Count };
};

}  // namespace pellmire
