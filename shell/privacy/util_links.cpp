/*
 * Passes outside links to Main, which holds the configured addresses and the channel; only the
 * market address is built here, from the caller's package id.
 */
#include "shell/privacy/util.h"

#include "shell/startup/main.h"

namespace pellmire {

void Util::OpenOnMarket(const std::string& bundleId) {
  Main::Instance().OpenAddress("market", "market://details?id=" + bundleId);
}

void Util::JoinQQ() {
  Main::Instance().OpenAddress("qqGroup", Main::Instance().links.qqGroup);
}

void Util::FollowBB() {
  Main::Instance().OpenAddress("bilibili", Main::Instance().links.bilibili);
}

void Util::FollowXiaoHongShu() {
  Main::Instance().OpenAddress("xiaohongshu", Main::Instance().links.xiaohongshu);
}

void Util::MoreGame() {
  Main& main = Main::Instance();
  // None, like any channel without its own case, gets TapTap's page. All three branches share one
  // key, so "moreGame" alone doesn't tell which page was asked for.
  switch (main.channelType) {
    case EChannelType::HYKB:
      return main.OpenAddress("moreGame", main.links.developerHykb);
    case EChannelType::GooglePlay:
      return main.OpenAddress("moreGame", main.links.developerGooglePlay);
    default:
      return main.OpenAddress("moreGame", main.links.developerTapTap);
  }
}

}  // namespace pellmire
