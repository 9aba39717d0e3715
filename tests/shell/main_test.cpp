/*
 * Checks what Main does at start-up and afterwards: settling the channel and version label, making
 * and keeping the user id, holding the screen awake, counting launches and looking up games.
 * MainWorld prepares the platform and settings and then adds Main, which knows its channel at
 * once. The id and the screen hold come with the scene start, when the world first advances; tests
 * that fix the clock and the draw call InitUtid themselves instead. InitLumoGameData has to run
 * before the game list is used.
 */
#include "shell/startup/main.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "engine/core/node.h"
#include "engine/device/outside_actions.h"
#include "engine/device/platform_bridge.h"
#include "engine/device/screen_awake.h"
#include "shell/startup/shell_keys.h"
#include "tests/support/test_context.h"

namespace pellmire {
namespace {

// Main as the start-up scene makes it, on a phone that reports `reported`
// (nothing: the desktop), with the build's channel and label.
struct MainWorld {
  // The bridge and the settings are in place before Main is added, because Main asks for the
  // channel and builds its label while it is being created. Setting them afterwards would leave
  // the label built from the old values.
  explicit MainWorld(std::optional<std::string> reported = std::nullopt,
                     EChannelType buildChannel = EChannelType::None, std::string label = "1.0.3") {
    if (reported) {
      auto bridge = std::make_unique<engine::AppClassStandIn>(*reported);
      // Kept as a plain pointer before ownership moves to the platform, so that tests can still
      // read the recorded calls. It is valid only as long as the platform keeps this bridge.
      phone = bridge.get();
      engine::Platform::Of(world.ctx).Use(std::move(bridge));
    }
    ShellSettings& settings = ShellSettings::Of(world.ctx);
    settings.channel = buildChannel;
    settings.showVersion = std::move(label);
    main = &world.ctx.CurrentScene().CreateNode("Main").AddComponent<Main>();
  }
  testing_support::TestWorld world;
  engine::AppClassStandIn* phone = nullptr;
  Main* main = nullptr;
};

struct ChannelCase {
  const char* reported;
  EChannelType channel;
  const char* label;
};

// A matched name gives its channel and that channel's number as the suffix. A name that matches
// nothing gives None with the suffix 12.
constexpr ChannelCase kChannels[] = {
    {"GooglePlay", EChannelType::GooglePlay, "1.0.3_0"},
    {"HYKB", EChannelType::HYKB, "1.0.3_2"},
    {"CoolApk", EChannelType::CoolApk, "1.0.3_3"},
    {"Game4399", EChannelType::Game4399, "1.0.3_4"},
    {"WDJ", EChannelType::WDJ, "1.0.3_5"},
    {"TapTap", EChannelType::TapTap, "1.0.3_6"},
    {"Game7723", EChannelType::Game7723, "1.0.3_7"},
    {"CCZS", EChannelType::CCZS, "1.0.3_8"},
    {"TapIO", EChannelType::TapIO, "1.0.3_9"},
    {"MoMoYu", EChannelType::MoMoYu, "1.0.3_10"},
    {"DYOffical", EChannelType::DYOffical, "1.0.3_11"},
    // A phone never reports the Apple store; case and spelling must match.
    {"AppleStore", EChannelType::None, "1.0.3_12"},
    {"taptap", EChannelType::None, "1.0.3_12"},
    {"TapTap ", EChannelType::None, "1.0.3_12"},
    {"", EChannelType::None, "1.0.3_12"},
    {"None", EChannelType::None, "1.0.3_12"},
};

TEST(MainChannel, APhoneReportsTheChannelByItsExactStoreName) {
  for (const ChannelCase& c : kChannels) {
    // The build's channel is HYKB throughout, so the rows that expect None show that an unknown
    // report replaces the build's channel and does not fall back to it.
    MainWorld phone(std::string(c.reported), EChannelType::HYKB);
    EXPECT_EQ(phone.main->channelType, c.channel) << c.reported;
    EXPECT_EQ(phone.main->showVersion, c.label) << c.reported;
    // Stops before front() is called on an empty list.
    ASSERT_FALSE(phone.phone->Calls().empty());
    EXPECT_EQ(phone.phone->Calls().front().className, "com.lumogame.pellmire.App");
    EXPECT_EQ(phone.phone->Calls().front().method, "GetChannel");
  }
}

TEST(MainChannel, TheDesktopKeepsTheBuildsChannelAndNamesItsFirstLetter) {
  // On the desktop the suffix is the first letter of the channel's name and not a number: TapTap
  // turns 1.0.3 into 1.0.3_T.
  const std::map<EChannelType, std::string> labels = {
      {EChannelType::None, "1.0.3_N"},
      {EChannelType::TapTap, "1.0.3_T"},
      {EChannelType::AppleStore, "1.0.3_A"},
  };
  for (const auto& [channel, label] : labels) {
    MainWorld desktop(std::nullopt, channel);
    EXPECT_EQ(desktop.main->channelType, channel);
    EXPECT_EQ(desktop.main->showVersion, label);
    EXPECT_EQ(desktop.main->GetChannel(), "");
  }
}

TEST(MainChannel, AskingAgainBuildsTheLabelFromTheStartLabel) {
  MainWorld phone(std::string("TapTap"));
  // Main has already built the label once when it was created, so these are the second and third
  // times. Appending to showVersion would give 1.0.3_6_6_6; starting from startShowVersion each
  // time keeps a single suffix.
  phone.main->GetChannel();
  phone.main->GetChannel();
  EXPECT_EQ(phone.main->showVersion, "1.0.3_6");
  EXPECT_EQ(phone.main->startShowVersion, "1.0.3");
}

TEST(MainUtid, AnEmptySaveMakesTheIdFromTheLocalTimeAndADraw) {
  // The id is the time in milliseconds followed by the draw, joined as text without padding: 1500
  // and 7 give 15007, and 1500 and 123 give 1500123.
  for (const auto& [draw, id] : std::map<int, std::string>{{7, "15007"}, {123, "1500123"}}) {
    MainWorld made;
    made.main->localMillisSince1970 = [] { return std::int64_t{1500}; };
    made.main->utidDraw = [d = draw] { return d; };
    made.world.prefs->SetString(shell_keys::kUserTimeId, "");
    made.main->InitUtid();
    EXPECT_EQ(made.main->utid, id);
    EXPECT_EQ(made.world.prefs->GetString(shell_keys::kUserTimeId), id);
  }
}

TEST(MainUtid, ASavedIdIsKeptUntilItIsReset) {
  MainWorld saved;
  saved.world.prefs->SetString(shell_keys::kUserTimeId, "1234567");
  // This clock and draw would make the id 991, so seeing 1234567 after InitUtid proves that the
  // saved id won. ResetUtid then makes 991 from them and writes it over the saved one.
  saved.main->localMillisSince1970 = [] { return std::int64_t{99}; };
  saved.main->utidDraw = [] { return 1; };
  saved.main->InitUtid();
  saved.main->InitUtid();
  EXPECT_EQ(saved.main->utid, "1234567");
  saved.main->ResetUtid();
  EXPECT_EQ(saved.main->utid, "991");
  EXPECT_EQ(saved.world.prefs->GetString(shell_keys::kUserTimeId), "991");
}

TEST(MainUtid, TheSceneStartMakesOneIdOfDigitsAndKeepsIt) {
  MainWorld started;
  // Runs the scene start, which makes the id with the real clock and draw, as neither is replaced
  // here.
  started.world.Advance(0.02);
  const std::string first = started.main->utid;
  // A present-day count of milliseconds since 1970 already has 13 digits, and the draw is added
  // after it.
  EXPECT_GE(first.size(), 13u);
  EXPECT_EQ(first.find_first_not_of("0123456789"), std::string::npos) << first;
  started.main->InitUtid();
  EXPECT_EQ(started.main->utid, first);
}

// The game keeps the screen from sleeping while it runs and gives the
// system's setting back when the app quits.
TEST(MainScreen, TheScreenIsKeptAwakeFromTheStartUntilTheQuit) {
  MainWorld started;
  const engine::ScreenAwake& screen = engine::ScreenAwake::Of(started.world.ctx);
  EXPECT_FALSE(screen.Kept());
  started.world.Advance(0.02);
  EXPECT_TRUE(screen.Kept());
  started.world.ctx.SendApplicationQuit();
  EXPECT_FALSE(screen.Kept());
  // Kept is false both before the start and after the quit. EverKept stays true after the release,
  // which tells a hold that was given back from one that never happened.
  EXPECT_TRUE(screen.EverKept());
}

TEST(MainLaunches, TheCounterCountsFromAnAbsentValue) {
  MainWorld launches;
  // Nothing has been saved yet, so the missing value counts as 0 and the first launch gives 1.
  launches.main->SetEnterGameNumber();
  EXPECT_EQ(launches.main->EnterGameNumber(), 1);
  launches.main->SetEnterGameNumber();
  EXPECT_EQ(launches.main->EnterGameNumber(), 2);
  EXPECT_EQ(launches.world.prefs->GetInt(shell_keys::kEnterGameNumber), 2);
}

TEST(MainGameList, ThisGamesRowIsListedAndNamed) {
  MainWorld list;
  list.main->InitLumoGameData();
  const LumoGameData* own = list.main->GetCurLumoGameData();
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->gameType, EGameType::Pellmire);
  EXPECT_FALSE(own->GameName(LanguageId::English).empty());
  EXPECT_FALSE(own->GameName(LanguageId::Chinese).empty());
  EXPECT_NE(own->GameName(LanguageId::English), own->GameName(LanguageId::Chinese));
  // A game without a row gives null, so callers have to check the result before using it.
  EXPECT_EQ(list.main->GetLumoGameData(EGameType::StackBakery), nullptr);
}

TEST(MainGameList, TheAppleStoreListsOneMoreGameLast) {
  MainWorld apple(std::nullopt, EChannelType::AppleStore);
  MainWorld other(std::nullopt, EChannelType::TapTap);
  apple.main->InitLumoGameData();
  other.main->InitLumoGameData();
  // The lists differ by exactly one row, and the check on back() shows that the extra row is added
  // at the end.
  ASSERT_EQ(apple.main->lumoGameDataList.size(), other.main->lumoGameDataList.size() + 1);
  EXPECT_EQ(apple.main->lumoGameDataList.back().gameType, EGameType::StackBakery);
}

TEST(MainGameList, ARandomPickIsNeverThisGameAndNoneWhenNoOtherIsListed) {
  MainWorld list;
  list.main->InitLumoGameData();
  std::set<EGameType> picked;
  // Enough draws to see each other row at least once: with five equally likely rows, for example,
  // a given one would be missed with a chance of 0.8^200, about 4 in 10^20.
  for (int i = 0; i < 200; ++i) {
    const LumoGameData* row = list.main->GetRandomLumoGameData();
    ASSERT_NE(row, nullptr);
    picked.insert(row->gameType);
  }
  EXPECT_FALSE(picked.contains(EGameType::Pellmire));
  // The set holds distinct game types, so this equality also needs each row to have its own
  // gameType. The one left out is this game.
  EXPECT_EQ(picked.size(), list.main->lumoGameDataList.size() - 1);

  // Copied by value, because the pointer leads into the list that the next line replaces.
  const LumoGameData own = *list.main->GetCurLumoGameData();
  list.main->lumoGameDataList = {own};
  EXPECT_EQ(list.main->GetRandomLumoGameData(), nullptr);
  list.main->lumoGameDataList.clear();
  EXPECT_EQ(list.main->GetRandomLumoGameData(), nullptr);
}

TEST(MainGameList, AMissingOwnRowGivesAnEmptyNameAndOpensNothing) {
  MainWorld list;
  list.main->InitLumoGameData();
  // Removing the row from the public list is enough, since the look-ups search that list at the
  // time of the call.
  std::erase_if(list.main->lumoGameDataList,
                [](const LumoGameData& row) { return row.gameType == EGameType::Pellmire; });
  EXPECT_EQ(list.main->GetCurLumoGameData(), nullptr);
  EXPECT_EQ(list.main->CurGameName(), "");
  list.main->OpenCurGameOnMarket(false);
  EXPECT_TRUE(engine::OutsideActions::Of(list.world.ctx).Actions().empty());
}

TEST(MainGameList, AnAdCardPicksFromTheBuildsListAndNoneFromAnEmptyOne) {
  MainWorld list;
  list.main->InitLumoGameData();
  EXPECT_EQ(list.main->GetRandomAdGameData(), nullptr);
  // Each call draws again, but with a single entry the null check and the comparison below are
  // bound to get the same game.
  list.main->adGameList = {EGameType::TinyOrchard};
  ASSERT_NE(list.main->GetRandomAdGameData(), nullptr);
  EXPECT_EQ(list.main->GetRandomAdGameData()->gameType, EGameType::TinyOrchard);
  // The list names a game that has no row in lumoGameDataList on this channel, so the pick finds
  // no data and gives null, as it does for an empty list.
  list.main->adGameList = {EGameType::StackBakery};
  EXPECT_EQ(list.main->GetRandomAdGameData(), nullptr);
}

}  // namespace
}  // namespace pellmire
