#pragma once

#include <string>

namespace pellmire {

// The shell's small link helpers. Each opens its address through the
// outside actions (a browser on the desktop, a record headless); an address
// the build left empty opens nothing.
struct Util {
  // The store's details page of a package, "market://details?id=<bundleId>".
  static void OpenOnMarket(const std::string& bundleId);
  // The join link of the studio's chat group.
  static void JoinQQ();
  static void FollowBB();
  static void FollowXiaoHongShu();
  // The studio's developer page: HYKB's on HYKB, Google Play's on
  // GooglePlay, TapTap's on every other channel.
  static void MoreGame();
};

}  // namespace pellmire
