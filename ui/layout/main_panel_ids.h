#pragma once

namespace pellmire {

// The places of the main panel that its geometry (MainPanelLayout) gives
// from the screen: the play area decides them, so they are computed, and the
// layout table places everything inside them.
struct MainPanelSlot {
  enum : int {
    Level,
    Money,
    BlackBricks,
    BallCount,
    Badge,         // 5 copies: the running power-ups
    BallRow,       // 6 copies: the ball shop
    SystemButton,  // 6 copies, in MainPanelLayout::SystemButton order
    ExitBoss,
    Banner,
    BallInfo,  // the popup of the held ball row
    Count
  };
};

// The widgets of the main panel, by the id its layout table gives them.
struct MainPanelWidget {
  enum : int {
    LevelText,
    MoneyText,
    BlackBrickText,
    BallCountText,
    Badge,
    BadgeIcon,
    BadgeName,
    BadgeTime,
    Row,
    RowIcon,
    RowName,
    RowCount,
    RowPriceBack,
    RowPrice,
    SystemButton,
    SystemButtonLabel,
    SystemButtonIcon,  // after the label: the label stays the button's first child
    ExitBoss,
    ExitBossLabel,
    Banner,
    BannerText,
    Info,
    InfoName,
    InfoDesc,
    InfoAtt1,
    InfoAtt2,
    InfoAtt3,
    Count
  };
};

}  // namespace pellmire
