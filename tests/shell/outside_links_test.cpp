/*
 * Checks which address or text the shell hands to the outside world on each channel. Most tests
 * build a LinkWorld, call Main or one of the static Util functions, and compare the newest entry
 * that OutsideActions recorded for that context. The table kByChannel holds the expected
 * addresses, while TheLinks and kRow supply the inputs they are picked from. The last test also
 * installs a platform bridge, and there the share must reach the bridge and leave the record
 * empty.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/node.h"
#include "engine/device/outside_actions.h"
#include "engine/device/platform_bridge.h"
#include "shell/privacy/util.h"
#include "shell/startup/main.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

// The build's addresses, each told apart by its path.
ShellLinks TheLinks() {
  ShellLinks links;
  links.privacyChinese = "https://docs.example/privacy-zh";
  links.privacyInternational = "https://docs.example/privacy-en";
  links.userAgreement = "https://docs.example/agreement";
  links.qqGroup = "https://docs.example/qq";
  links.bilibili = "https://docs.example/bb";
  links.xiaohongshu = "https://docs.example/xhs";
  links.developerHykb = "https://docs.example/dev-hykb";
  links.developerGooglePlay = "https://docs.example/dev-gp";
  links.developerTapTap = "https://docs.example/dev-tap";
  return links;
}

// A desktop build of the channel, headless: each action is recorded.
struct LinkWorld {
  // The channel and the links are written before Main is added, so Main never runs with default
  // settings.
  explicit LinkWorld(EChannelType channel) {
    ShellSettings& settings = ShellSettings::Of(world.ctx);
    settings.channel = channel;
    settings.links = TheLinks();
    main = &world.ctx.CurrentScene().CreateNode("Main").AddComponent<Main>();
  }
  std::string Last() {
    const auto& actions = engine::OutsideActions::Of(world.ctx).Actions();
    return actions.empty() ? "" : actions.back().kind + " " + actions.back().address;
  }
  testing_support::TestWorld world;
  Main* main = nullptr;
};

// Each store has its own address (gp, tap, cool, kb), so a mix-up between two stores shows in the
// comparison.
const LumoGameData kRow = Main::CreateLumoGameData(
    "名", "介绍", "Name", "About", "id1", "https://store.example/gp", "https://store.example/tap",
    "https://store.example/cool", "https://store.example/kb", "icon", EGameType::TinyOrchard,
    "com.example.orchard");

struct ChannelLinks {
  EChannelType channel;
  const char* market;    // isKB false
  const char* marketKb;  // isKB true
  const char* privacy;
  const char* moreGame;
};

// The isKB flag changes nothing on GooglePlay (gp both times) or HYKB (kb both times). Elsewhere
// it switches to kb, from cool on CoolApk and from tap on the others. Only GooglePlay and
// AppleStore get the international privacy page, and only GooglePlay and HYKB have a developer
// page other than dev-tap.
constexpr ChannelLinks kByChannel[] = {
    {EChannelType::GooglePlay, "https://store.example/gp", "https://store.example/gp",
     "https://docs.example/privacy-en", "https://docs.example/dev-gp"},
    {EChannelType::AppleStore, "https://store.example/tap", "https://store.example/kb",
     "https://docs.example/privacy-en", "https://docs.example/dev-tap"},
    {EChannelType::HYKB, "https://store.example/kb", "https://store.example/kb",
     "https://docs.example/privacy-zh", "https://docs.example/dev-hykb"},
    {EChannelType::CoolApk, "https://store.example/cool", "https://store.example/kb",
     "https://docs.example/privacy-zh", "https://docs.example/dev-tap"},
    {EChannelType::TapTap, "https://store.example/tap", "https://store.example/kb",
     "https://docs.example/privacy-zh", "https://docs.example/dev-tap"},
    {EChannelType::Game4399, "https://store.example/tap", "https://store.example/kb",
     "https://docs.example/privacy-zh", "https://docs.example/dev-tap"},
    {EChannelType::None, "https://store.example/tap", "https://store.example/kb",
     "https://docs.example/privacy-zh", "https://docs.example/dev-tap"},
};

TEST(OutsideLinks, EachLinkOpensTheAddressOfItsChannel) {
  for (const ChannelLinks& c : kByChannel) {
    // A new world for each channel starts with an empty record, so no entry of the previous
    // channel can satisfy a check. The channel's name goes into each message because a failed
    // EXPECT does not stop the loop.
    LinkWorld links(c.channel);
    const std::string channel(ChannelName(c.channel));
    links.main->OpenGameOnMarket(&kRow, false);
    EXPECT_EQ(links.Last(), std::string("market ") + c.market) << channel;
    links.main->OpenGameOnMarket(&kRow, true);
    EXPECT_EQ(links.Last(), std::string("market ") + c.marketKb) << channel;
    links.main->OpenPrivacy();
    EXPECT_EQ(links.Last(), std::string("privacy ") + c.privacy) << channel;
    links.main->OpenUserAgreement();
    EXPECT_EQ(links.Last(), "userAgreement https://docs.example/agreement") << channel;
    Util::MoreGame();
    EXPECT_EQ(links.Last(), std::string("moreGame ") + c.moreGame) << channel;
    Util::JoinQQ();
    EXPECT_EQ(links.Last(), "qqGroup https://docs.example/qq") << channel;
    Util::FollowBB();
    EXPECT_EQ(links.Last(), "bilibili https://docs.example/bb") << channel;
    Util::FollowXiaoHongShu();
    EXPECT_EQ(links.Last(), "xiaohongshu https://docs.example/xhs") << channel;
    Util::OpenOnMarket("com.lumogame.pellmire");
    EXPECT_EQ(links.Last(), "market market://details?id=com.lumogame.pellmire") << channel;
  }
}

TEST(OutsideLinks, AnEmptyCoolApkPageOpensNothingAndFallsBackToNoOtherStore) {
  LinkWorld links(EChannelType::CoolApk);
  // A changed copy, since kRow is shared by the tests. Its gp, tap and kb addresses stay filled,
  // so a fallback would have something to open.
  LumoGameData row = kRow;
  row.android_COOL_URL.clear();
  links.main->OpenGameOnMarket(&row, false);
  const auto& actions = engine::OutsideActions::Of(links.world.ctx).Actions();
  // The attempt itself is recorded, with the result "empty". Exactly one entry means that no
  // second store was tried, and the ASSERT guards the index below.
  ASSERT_EQ(actions.size(), 1u);
  EXPECT_EQ(actions[0].result, "empty");
}

TEST(OutsideLinks, ThisGamesPageOpensForTheRatingPrompts) {
  LinkWorld links(EChannelType::GooglePlay);
  // The expected address is neither in kRow nor in the links of LinkWorld, so it has to come from
  // the game's own data, which is set up first.
  links.main->InitLumoGameData();
  links.main->OpenCurGameOnMarket(false);
  EXPECT_EQ(links.Last(),
            "market https://play.google.com/store/apps/details?id=com.lumogame.pellmire");
}

TEST(OutsideLinks, AShareGoesToThePhonesSheetOrIsRecordedOnTheDesktop) {
  LinkWorld desktop(EChannelType::None);
  desktop.main->AndroidNativeShare("come and play");
  EXPECT_EQ(desktop.Last(), "share come and play");

  testing_support::TestWorld world;
  auto bridge = std::make_unique<engine::AppClassStandIn>("TapTap");
  // The reference is taken before the unique_ptr is moved away. Moving it hands over ownership but
  // leaves the object where it is, so its calls can still be read.
  engine::AppClassStandIn& phone = *bridge;
  // The bridge is in place before Main is added, so that the channel call, which precedes the
  // share, reaches it too.
  engine::Platform::Of(world.ctx).Use(std::move(bridge));
  Main& main = world.ctx.CurrentScene().CreateNode("Main").AddComponent<Main>();
  main.AndroidNativeShare("come and play");
  ASSERT_EQ(phone.Calls().size(), 2u);  // the channel, then the share
  EXPECT_EQ(phone.Calls()[1].method, "Share");
  EXPECT_EQ(phone.Calls()[1].args, std::vector<std::string>{"come and play"});
  EXPECT_TRUE(engine::OutsideActions::Of(world.ctx).Actions().empty());
}

}  // namespace
}  // namespace pellmire
