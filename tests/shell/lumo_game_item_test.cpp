/*
 * Checks the promotion cards (LumoGameItem) and game buttons (LumoGameButton): the name and mark
 * they show, when they hide themselves, and where a press leads. Make has to run first, because it
 * sets the language, channel and promoted games, fills Main's game list and builds the canvas that
 * the widgets are placed on. Each widget is assembled on an inactive node and then activated,
 * which makes it fill itself in. Presses go through the widget system, and their effect is read
 * from the recorded outside actions or from hykbOpened.
 */
#include "shell/gamelist/lumo_game_item.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/node.h"
#include "engine/device/outside_actions.h"
#include "engine/widgets/button.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "engine/widgets/widget_system.h"
#include "framework/uconst.h"
#include "shell/startup/main.h"
#include "tests/support/pointer_press.h"
#include "tests/support/test_context.h"
#include "ui/language_id.h"
#include "ui/localization_config.h"
#include "ui/ui_builders.h"
#include "ui/ui_manager.h"

namespace pellmire {
namespace {

// A GooglePlay build's shell and interface in `language`, with the icons of
// the games named in `icons`; cards and buttons are made on its canvas.
class GameCardTest : public ::testing::Test {
 protected:
  void Make(LanguageId language, std::vector<EGameType> promoted) {
    LocalizationConfig::Of(world.ctx).commandLineLanguage = language;
    engine::WidgetSystem::Of(world.ctx).SetScreenSize({1080, 1920});
    // Filled in before Main is added, since Main takes its channel from these settings when it is
    // created.
    ShellSettings& settings = ShellSettings::Of(world.ctx);
    settings.channel = EChannelType::GooglePlay;
    settings.adGameList = std::move(promoted);
    Main& main = world.ctx.CurrentScene().CreateNode("Main").AddComponent<Main>();
    main.InitLumoGameData();
    ui = &BuildUIRoot(world.ctx.CurrentScene());
    // Only these two games get a picture. A card for another game finds no icon and hides, which
    // the DeepSeaSorter check depends on.
    for (const char* icon : {"icon_tiny_orchard", "icon_lantern_crossing"}) {
      engine::Sprite sprite;
      sprite.name = icon;
      engine::SpriteLibrary::Of(world.ctx).Register(std::string(UConst::LumoGameIconPath) + icon,
                                                    std::move(sprite));
    }
  }

  // Builds a complete card and returns it after it has been shown. An adType of None leaves the
  // game to a draw from the promoted list. With isKb set, a press outside Chinese goes to
  // openOnHykbApp, which is recorded here instead of leaving the app.
  LumoGameItem& Card(EGameType adType, bool isKb) {
    engine::Node& node = engine::MakeRect(*ui->rootCanvas, "Card", {600, 200}).GetNode();
    // The node stays inactive while the parts are attached, so the card does not react to being
    // shown until its game, button and texts are set. Activating it earlier would run it with
    // those pointers unset.
    node.SetActive(false);
    engine::Button& button = node.AddComponent<engine::Button>();
    node.AddComponent<engine::UIImage>();
    LumoGameItem& card = node.AddComponent<LumoGameItem>();
    card.adType = adType;
    card.isKb = isKb;
    card.btn = &button;
    card.icon = &engine::MakeImage(node, "Icon", {1, 1, 1, 1}, {150, 150});
    card.name = &engine::MakeText(node, "Name", "", 30, {1, 1, 1, 1}, {300, 50});
    card.introduce = &engine::MakeText(node, "Introduce", "", 24, {1, 1, 1, 1}, {300, 50});
    card.adText = &engine::MakeText(node, "Ad", "", 20, {1, 1, 1, 1}, {80, 40});
    card.openOnHykbApp = [this](EGameType type) { hykbOpened.push_back(type); };
    node.SetActive(true);
    // Lets a little time pass so that work done in the first frame is finished before the caller
    // reads or presses the card.
    world.Advance(0.04);
    return card;
  }

  // Presses the centre of the widget's rectangle. The layout is updated first because ScreenRect
  // would otherwise be read before the newly made widget has its final place.
  void PressOn(const engine::Component& widget) {
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    testing_support::PressAt(
        world, widget.GetNode().GetComponent<engine::RectTransform>()->ScreenRect().Center());
  }
  const std::vector<engine::OutsideAction>& Outside() {
    return engine::OutsideActions::Of(world.ctx).Actions();
  }

  testing_support::TestWorld world;
  UIManager* ui = nullptr;
  std::vector<EGameType> hykbOpened;
};

TEST_F(GameCardTest, ACardShowsItsGameAndItsPressOpensTheStorePage) {
  Make(LanguageId::Chinese, {});
  LumoGameItem& card = Card(EGameType::TinyOrchard, true);
  ASSERT_TRUE(card.GetNode().ActiveSelf());
  EXPECT_EQ(card.name->text, "小小果园");
  EXPECT_EQ(card.adText->text, "广告");
  PressOn(card);
  // An assertion that stops the test, since the next check indexes the first action.
  ASSERT_EQ(Outside().size(), 1u);
  EXPECT_EQ(Outside()[0].address,
            "https://play.google.com/store/apps/details?id=com.lumogame.tinyorchard");
  EXPECT_TRUE(hykbOpened.empty()) << "in Chinese the card opens the channel's store page";
}

// The three Chinese languages show the Chinese name and mark; every other
// language the English ones.
struct CardLanguage {
  LanguageId language;
  const char* name;
  const char* mark;
};
class GameCardLanguageTest : public GameCardTest,
                             public ::testing::WithParamInterface<CardLanguage> {};

TEST_P(GameCardLanguageTest, EachChineseLanguageShowsTheChineseNameAndMark) {
  Make(GetParam().language, {});
  LumoGameItem& card = Card(EGameType::TinyOrchard, false);
  EXPECT_EQ(card.name->text, GetParam().name);
  EXPECT_EQ(card.adText->text, GetParam().mark);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GameCardLanguageTest,
    ::testing::Values(CardLanguage{LanguageId::Chinese, "小小果园", "广告"},
                      CardLanguage{LanguageId::ChineseSimplified, "小小果园", "广告"},
                      CardLanguage{LanguageId::ChineseTraditional, "小小果园", "广告"},
                      CardLanguage{LanguageId::English, "Tiny Orchard", "AD"},
                      CardLanguage{LanguageId::Japanese, "Tiny Orchard", "AD"}),
    [](const ::testing::TestParamInfo<CardLanguage>& info) {
      // GoogleTest accepts only letters, digits and underscores in these names and needs them
      // unique, so LanguageName must give a distinct plain word for each language listed.
      return std::string(LanguageName(info.param.language));
    });

// A card left to chance draws its game again every time it is shown.
TEST_F(GameCardTest, ARandomCardDrawsAgainEachTimeItIsShown) {
  Make(LanguageId::English, {EGameType::LanternCrossing, EGameType::TinyOrchard});
  LumoGameItem& card = Card(EGameType::None, false);
  // Collects the games seen over 20 showings. If the two games are equally likely, the chance that
  // one of them never appears is 2 * (1/2)^20, about 1 in 524,000, so the check below practically
  // never fails by bad luck.
  std::set<EGameType> shown;
  for (int i = 0; i < 20; ++i) {
    ASSERT_NE(card.data, nullptr);
    shown.insert(card.data->gameType);
    EXPECT_EQ(card.name->text,
              card.data->gameType == EGameType::TinyOrchard ? "Tiny Orchard" : "Lantern Crossing");
    // Hiding and showing the node is what triggers the new draw. No time is advanced, so the card
    // must have its new data and name by the time SetActive returns.
    card.GetNode().SetActive(false);
    card.GetNode().SetActive(true);
  }
  EXPECT_EQ(shown, (std::set<EGameType>{EGameType::LanternCrossing, EGameType::TinyOrchard}));
}

TEST_F(GameCardTest, InEnglishAHykbCardOpensTheStoreApp) {
  Make(LanguageId::English, {});
  LumoGameItem& card = Card(EGameType::TinyOrchard, true);
  EXPECT_EQ(card.name->text, "Tiny Orchard");
  EXPECT_EQ(card.adText->text, "AD");
  PressOn(card);
  EXPECT_EQ(hykbOpened, std::vector<EGameType>{EGameType::TinyOrchard});
  // The same kind of card opens the store page in Chinese; here the press must take the other
  // route alone and leave no outside action.
  EXPECT_TRUE(Outside().empty());
}

TEST_F(GameCardTest, ACardWithoutAGameOrAPictureHidesItself) {
  Make(LanguageId::English, {});
  // Card activates the node itself, so an inactive node afterwards means that the card switched
  // itself off. The three cases fail at different steps: no game to draw, a game without a
  // registered icon, and a game that is missing from the list on this channel.
  EXPECT_FALSE(Card(EGameType::None, false).GetNode().ActiveSelf()) << "nothing promoted";
  EXPECT_FALSE(Card(EGameType::DeepSeaSorter, false).GetNode().ActiveSelf()) << "no icon";
  EXPECT_FALSE(Card(EGameType::StackBakery, false).GetNode().ActiveSelf()) << "not listed";
}

TEST_F(GameCardTest, ARandomCardShowsOnlyPromotedGames) {
  Make(LanguageId::English, {EGameType::LanternCrossing});
  // Each pass makes a new card with its own draw, and LanternCrossing is the only promoted game,
  // so a draw from the whole game list would soon show another one.
  for (int i = 0; i < 5; ++i) {
    LumoGameItem& card = Card(EGameType::None, false);
    ASSERT_NE(card.data, nullptr);
    EXPECT_EQ(card.data->gameType, EGameType::LanternCrossing);
  }
}

TEST_F(GameCardTest, AButtonShowsTheChineseNameAndHidesForAGameNotListed) {
  Make(LanguageId::English, {});
  // Assembles a button in the same order as Card: inactive, parts attached, then shown. The
  // explicit return type matters, because a deduced one would drop the reference and try to copy
  // the component.
  const auto button = [this](EGameType type) -> LumoGameButton& {
    engine::Node& node = engine::MakeRect(*ui->rootCanvas, "GameButton", {300, 300}).GetNode();
    node.SetActive(false);
    LumoGameButton& game = node.AddComponent<LumoGameButton>();
    game.gameType = type;
    game.gameBtn = &node.AddComponent<engine::Button>();
    node.AddComponent<engine::UIImage>();
    game.nameText = &engine::MakeText(node, "Name", "", 30, {1, 1, 1, 1}, {300, 50});
    node.SetActive(true);
    world.Advance(0.04);
    return game;
  };
  LumoGameButton& listed = button(EGameType::LanternCrossing);
  EXPECT_TRUE(listed.GetNode().ActiveSelf());
  // The language is English, yet the Chinese name is expected: unlike a card, the button does not
  // follow the chosen language.
  EXPECT_EQ(listed.nameText->text, "灯笼渡口");
  PressOn(listed);
  ASSERT_EQ(Outside().size(), 1u);
  EXPECT_EQ(Outside()[0].kind, "market");
  // StackBakery is not in the list on this channel, so the button finds no row and hides itself.
  EXPECT_FALSE(button(EGameType::StackBakery).GetNode().ActiveSelf());
}

}  // namespace
}  // namespace pellmire
