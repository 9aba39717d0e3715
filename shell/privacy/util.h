#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Context;
}

namespace pellmire {

// The shell's small helpers. The link helpers open their address through the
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

  // True the first time it is asked on each local calendar day: the day is
  // kept under "lastEnterYear", "lastEnterMonth" and "lastEnterDay" (absent
  // reads as 0), and a call on another date saves today's and says true.
  static bool IsTodayFirstEnterGame(engine::Context& ctx);
  // True once on a device: "IsFirstEnterGame" is saved as 1 by the call that
  // finds it absent (or not above 0).
  static bool IsFirstEnterGame(engine::Context& ctx);
  // The MD5 of a file's bytes as 32 lowercase hex digits; empty on any error
  // (missing, a folder, unreadable).
  static std::string GetMD5HashFromFile(const std::filesystem::path& path);
};

}  // namespace pellmire
