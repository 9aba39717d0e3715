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

// The message box's card: its text over a row of Cancel and OK, each button
// with its label. The card itself is the look's, of one fixed size.
struct MessageBoxWidget {
  enum : int { Content, Buttons, Cancel, CancelLabel, Ok, OkLabel, Count };
};

// A tip: its pill, which drifts up the screen, and its text.
struct MessageTipWidget {
  enum : int { Root, Content, Count };
};

// The busy panel's card: the turning spinner over its line.
struct LoadingPanelWidget {
  enum : int { Spinner, Tip, Count };
};

// The sponsor screen's card, under the look's title and close button: its
// message with the countdown.
struct SponsorScreenWidget {
  enum : int { Message, Count };
};

// The rising notice: the text each notice copies.
struct RisingTextWidget {
  enum : int { Text, Count };
};

// The thank-you letter's card: the letter over its get-reward button, and
// the two further buttons (a chat group, the store page) this build hides.
struct ThanksWidget {
  enum : int {
    Letter,
    GetReward,
    GetRewardLabel,
    ChatGroup,
    ChatGroupLabel,
    StorePage,
    StorePageLabel,
    Count
  };
};

}  // namespace pellmire
