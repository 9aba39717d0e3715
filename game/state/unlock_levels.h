#pragma once

namespace pellmire {

// The levels at which a first run introduces each system button: the guide
// step runs when the level is reached, and the main panel shows the button
// from that level on. Once level 101 was reached (or after a claim) every
// button shows.
inline constexpr int kPowerUpsUnlockLevel = 7;
inline constexpr int kAchievementsUnlockLevel = 11;
inline constexpr int kPrestigeUnlockLevel = 21;
inline constexpr int kBossUnlockLevel = 101;

}  // namespace pellmire
