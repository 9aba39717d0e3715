// The pictures on the buttons of the main screen and the settings panel, in
// the assembled scene: each button shows the picture of what it does, and a
// finger on the picture presses the button under it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/node_path.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/text.h"
#include "engine/widgets/ui_image.h"
#include "framework/sound_manager.h"
#include "shell/ads/top_on_stand_in.h"
#include "tests/app/offer_fixture.h"
#include "ui/game_icons.h"
#include "ui/setting_panel.h"

namespace pellmire {
namespace {

// On a portrait and a landscape screen.
class ButtonPicturesTest : public OfferTest,
                           public ::testing::WithParamInterface<engine::PixelSize> {
 protected:
  // The level is written to the preferences before StartAt, and the screen size is set after it.
  // The frames run at the end use the new size, so positions read later belong to the screen under
  // test.
  void StartOn(int level) {
    Prefs().SetInt("gameLevel", level);
    StartAt(level);
    engine::WidgetSystem::Of(world.ctx).SetScreenSize(GetParam());
    world.Advance(0.1);
  }

  // Lays the widgets out before looking, because ScreenRectOf only reads what is there; callers
  // therefore look a picture up before measuring it. The result is null when there is no Icon
  // node, when it or a parent is inactive, or when it carries no UIImage, so a hidden picture
  // counts as a missing one.
  const engine::UIImage* Picture(const std::string& buttonPath) {
    engine::WidgetSystem::Of(world.ctx).UpdateLayout();
    const engine::Node* node = FindNodeByPath(world.ctx, buttonPath + "/Icon");
    return node != nullptr && node->ActiveInHierarchy() ? node->GetComponent<engine::UIImage>()
                                                        : nullptr;
  }
  // A path that leads nowhere gives a default Rect instead of a failure, so a caller has to check
  // the size itself. A node that does exist must have a RectTransform, since the pointer is used
  // without a check.
  engine::Rect ScreenRectOf(const std::string& path) {
    const engine::Node* node = FindNodeByPath(world.ctx, path);
    return node == nullptr ? engine::Rect{}
                           : node->GetComponent<engine::RectTransform>()->ScreenRect();
  }
  // A finger's press at the centre of the picture of the button at `buttonPath`.
  void PressPicture(const std::string& buttonPath) {
    // The point is read once, before the finger goes down, so the release lands on the same spot
    // even if the button moves or scales in the frame between.
    const engine::Rect at = ScreenRectOf(buttonPath + "/Icon");
    auto& pointer = world.ctx.GetService<engine::PointerInput>();
    pointer.Push({engine::PointerEvent::Phase::Down, at.Center()});
    // Time runs between the two pushes so that press and release do not arrive in the same frame.
    world.Advance(0.02);
    pointer.Push({engine::PointerEvent::Phase::Up, at.Center()});
    world.Advance(0.02);
  }
  // The picture stands inside its button and apart from the button's label.
  void ExpectPictureBesideItsLabel(const std::string& buttonPath) {
    const engine::Rect button = ScreenRectOf(buttonPath);
    const engine::Rect picture = ScreenRectOf(buttonPath + "/Icon");
    EXPECT_GT(picture.width, 0) << buttonPath;
    // The intersection equals the picture only when the whole picture lies within the button. With
    // a button from 0 to 100, a picture from 10 to 40 comes back unchanged, while one from 90 to
    // 120 is cut to 90 to 100 and fails.
    EXPECT_TRUE(button.Intersect(picture) == picture) << buttonPath << ": the picture leaves it";
    engine::Node* label = FindNodeByPath(world.ctx, buttonPath + "/Label");
    // A button without a label has nothing more to check once its picture is known to lie inside
    // it.
    if (label == nullptr) return;
    engine::Text& text = *label->GetComponent<engine::Text>();
    const engine::TextLayout& laid = text.CurrentLayout();
    const engine::Rect box = text.GetRect().ScreenRect();
    // Converts the layout's measures to screen pixels by comparing the width on screen with the
    // width expected from size and canvas scale. A text 200 wide at a canvas scale of 1.5 should
    // take 300; if it takes 330 on screen, the lines are stretched by 1.1.
    const float toScreen = box.width / (text.GetRect().Size().x * text.GetRect().CanvasScale());
    // The drawn lines are compared, not the label's whole box, because the box may reach under the
    // picture where no words stand.
    for (const engine::LaidOutLine& line : laid.lines) {
      const engine::Rect drawn{box.x + line.left * toScreen, box.y + line.top * toScreen,
                               line.width * toScreen, line.height * toScreen};
      const engine::Rect both = drawn.Intersect(picture);
      // An overlap of up to one pixel in either direction is let pass, so edges that merely touch
      // do not fail: 0.6 by 20 passes, 2 by 20 does not.
      EXPECT_FALSE(both.width > 1 && both.height > 1)
          << buttonPath << ": the picture covers \"" << text.text << "\"";
    }
  }
};

// The panel is given as a pointer to a field of MainPanel, so the table can be built before the
// scene starts; the loop resolves it through `panel` when the button's turn comes.
struct SystemButtonCase {
  int index;
  const char* icon;  // group/name
  BasePanelUI* MainPanel::*opens;
};

TEST_P(ButtonPicturesTest, EachSystemButtonShowsItsPanelsPictureAndAPressOnItOpensThePanel) {
  const std::array<SystemButtonCase, 6> cases = {{
      {0, "system/Upgrade", &MainPanel::upgradesPanel},
      {1, "currencies/PowerUpCharge", &MainPanel::powerUpPanel},
      {2, "system/Trophy", &MainPanel::achievementPanel},
      {3, "currencies/BlackBrick", &MainPanel::prestigePanel},
      {4, "system/Boss", &MainPanel::bossPanel},
      {5, "system/Settings", &MainPanel::settingPanel},
  }};
  StartOn(1000);
  {
    for (const SystemButtonCase& c : cases) {
      SCOPED_TRACE(c.icon);
      const std::string path = "MainPanelCanvas/Root/SystemButton[" + std::to_string(c.index) + "]";
      const engine::UIImage* picture = Picture(path);
      ASSERT_NE(picture, nullptr) << "no picture on the button";
      const std::string icon = c.icon;
      // The part before the slash is the icon's group and the rest its name:
      // "currencies/BlackBrick" becomes IconPath("currencies", "BlackBrick").
      const std::size_t slash = icon.find('/');
      EXPECT_EQ(picture->sprite,
                GameIcon(world.ctx, IconPath(icon.substr(0, slash), icon.substr(slash + 1))));
      // Checked apart from the equality above, which would also hold if the button and the icon
      // lookup both gave null.
      EXPECT_NE(picture->sprite, nullptr);
      ExpectPictureBesideItsLabel(path);
      BasePanelUI& opened = *(panel->*c.opens);
      // The panel must be closed beforehand, or finding it open after the press would prove
      // nothing.
      ASSERT_FALSE(opened.IsShow());
      PressPicture(path);
      world.Advance(0.4);
      EXPECT_TRUE(opened.IsShow()) << "a press on the picture did not open its panel";
      // Closed again, with time to go, so that this panel is out of the way when the next button
      // is pressed.
      opened.Hide();
      world.Advance(0.4);
    }
  }
}

TEST_P(ButtonPicturesTest, AnOfferShowsItsRewardsPictureWithAVideoMarkAndAPressOnItOpensTheDialog) {
  struct OfferCase {
    AdRewardType type;
    const char* icon;
  };
  StartOn(50);
  for (const OfferCase c :
       {OfferCase{AdRewardType::Money, "Money"}, OfferCase{AdRewardType::Gold, "Gold"},
        OfferCase{AdRewardType::SkillPoint, "SkillPoint"}}) {
    SCOPED_TRACE(c.icon);
    // The offer is put up directly, so the test does not depend on when the game would make one.
    Offers().ButtonOf(c.type)->Show(c.type);
    world.Advance(0.1);
    const std::string path = OfferPath(c.type);
    const engine::UIImage* picture = Picture(path);
    ASSERT_NE(picture, nullptr) << "no picture on the offer";
    EXPECT_EQ(picture->sprite, GameIcon(world.ctx, IconPath("currencies", c.icon)));
    EXPECT_NE(picture->sprite, nullptr);
    const engine::Node* video = FindNodeByPath(world.ctx, path + "/Video");
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(video->ActiveInHierarchy());
    EXPECT_EQ(video->GetComponent<engine::UIImage>()->sprite,
              GameIcon(world.ctx, IconPath("offers", "Video")));
    // Nothing but the countdown is written on the offer: the picture names the reward.
    const engine::Node* time = FindNodeByPath(world.ctx, path + "/Time");
    ASSERT_NE(time, nullptr);
    EXPECT_EQ(time->GetComponent<engine::Text>()->text, "0:30");
    const engine::Rect timeRect = ScreenRectOf(path + "/Time");
    const engine::Rect both = timeRect.Intersect(ScreenRectOf(path + "/Icon"));
    EXPECT_FALSE(both.width > 1 && both.height > 1) << "the picture covers the countdown";
    ASSERT_FALSE(Offers().IsShow());
    PressPicture(path);
    world.Advance(0.4);
    EXPECT_TRUE(Offers().IsShow()) << "a press on the picture did not open the reward dialog";
    // Cancelling closes the dialog without taking the reward; the next offer's check that no
    // dialog is open relies on it.
    ASSERT_TRUE(Press(kOfferCancelPath));
    world.Advance(0.4);
  }
}

// Controls count from 0, in the same order as the icon table of the test below.
std::string ControlPath(int control) {
  return "SettingCanvas/Root/Card/Control[" + std::to_string(control) + "]";
}

TEST_P(ButtonPicturesTest, EverySettingsControlShowsAPictureAndTheSoundsFollowsTheSwitch) {
  // In the grid's order: sound, music, trails, rate, Bilibili, player group,
  // support video, Afdian, more games, privacy, agreement, gift code, wipe.
  const std::array<const char*, 13> icons = {
      "system/Sound", "system/Music", "system/Trail", "system/Star", "system/Link",
      "system/Link",  "offers/Video", "system/Heart", "system/Link", "system/Lock",
      "system/Info",  "system/Gift",  "system/Trash"};
  StartOn(10);
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[5]"));
  world.Advance(0.4);
  for (std::size_t control = 0; control < icons.size(); ++control) {
    const std::string path = ControlPath(static_cast<int>(control));
    SCOPED_TRACE(path);
    const engine::UIImage* picture = Picture(path);
    ASSERT_NE(picture, nullptr);
    const std::string icon = icons[control];
    const std::size_t slash = icon.find('/');
    EXPECT_EQ(picture->sprite,
              GameIcon(world.ctx, IconPath(icon.substr(0, slash), icon.substr(slash + 1))));
    EXPECT_NE(picture->sprite, nullptr);
    ExpectPictureBesideItsLabel(path);
  }
  // The switch's state is read, not assumed, so the test holds from either start. If the sound was
  // on, the first press must give "Mute" and the second "Sound" again; if it was off, the other
  // way round.
  const bool wasOn = SoundManager::Instance().SoundOpen();
  PressPicture(ControlPath(0));
  world.Advance(0.1);
  ASSERT_NE(SoundManager::Instance().SoundOpen(), wasOn) << "a press on the picture missed";
  EXPECT_EQ(Picture(ControlPath(0))->sprite,
            GameIcon(world.ctx, IconPath("system", wasOn ? "Mute" : "Sound")));
  PressPicture(ControlPath(0));
  world.Advance(0.1);
  EXPECT_EQ(Picture(ControlPath(0))->sprite,
            GameIcon(world.ctx, IconPath("system", wasOn ? "Sound" : "Mute")));
}

// The upgrades panel's rows show their ball's own picture, not a disc of
// its colour.
TEST_P(ButtonPicturesTest, EachUpgradeRowShowsItsBallsPicture) {
  // Set before StartOn so the scene starts with one ball of each of the six kinds. Picture returns
  // null for an inactive row, so all six rows have to be up.
  Prefs().SetInt("showBallIndex", 6);
  for (int kind = 1; kind <= 6; ++kind)
    Prefs().SetInt("ballCount" + std::to_string(kind), 1);
  StartOn(10);
  ASSERT_TRUE(Press("MainPanelCanvas/Root/SystemButton[0]"));
  world.Advance(0.4);
  // Counted so that a shortened or empty list of shop balls fails at the end, where the loop alone
  // would pass without checking anything.
  int rows = 0;
  for (const BallType kind : kShopBallTypes) {
    const std::string path =
        "UpgradesCanvas/Root/Card/Row[" + std::to_string(ToInt(kind) - 1) + "]";
    SCOPED_TRACE(path);
    const engine::UIImage* picture = Picture(path);
    ASSERT_NE(picture, nullptr);
    ++rows;
    EXPECT_EQ(picture->sprite, GameIcon(world.ctx, BallIconPath(kind)));
    EXPECT_NE(picture->sprite, nullptr);
    ExpectPictureBesideItsLabel(path);
  }
  EXPECT_EQ(rows, 6);
}

// The buttons that play a video in the power-up, prestige and offline
// panels carry the same video mark as the reward offers, beside their words,
// and a finger on the mark plays the video.
TEST_P(ButtonPicturesTest, EachVideoButtonShowsTheVideoMarkAndAPressOnItPlaysAVideo) {
  // An empty `opening` marks the panel that comes up by itself at the start; the other cases list
  // their presses in the order they must happen.
  struct VideoButtonCase {
    const char* path;
    std::vector<const char*> opening;  // presses that bring the button up
  };
  const std::array<VideoButtonCase, 4> cases = {{
      {"PowerUpCanvas/Root/Card/AddDurOffer/Button", {"MainPanelCanvas/Root/SystemButton[1]"}},
      {"PowerUpCanvas/Root/Card/DemonCoreOffer/Button", {"MainPanelCanvas/Root/SystemButton[1]"}},
      {"PrestigeCanvas/Root/DialogDim/DialogCard/AdBtn",
       {"MainPanelCanvas/Root/SystemButton[3]", "PrestigeCanvas/Root/Card/ClaimButton"}},
      {"OfflineCanvas/Root/Card/AdBtn", {}},
  }};
  // The clock is held at this second, so the offline start written as kNow - 2100 stays 2100 s
  // back however long the scene runs.
  constexpr std::int64_t kNow = 63900000000;
  for (const VideoButtonCase& c : cases) {
    SCOPED_TRACE(c.path);
    // A fresh scene for each: a video played changes what the panels offer.
    world.ctx.Clock().SetStandIn([] { return kNow; });
    Prefs().SetInt("goldCount", 7);
    Prefs().SetInt("ballCount1", 1);
    Prefs().SetInt("powerLevel1", 12);
    // Away for 35 minutes only where the offline panel is wanted: elsewhere
    // it would stand over the panel under test.
    if (c.opening.empty()) Prefs().SetString("offlineStartTime", std::to_string(kNow - 2100));
    // No thank-you letter in place of a video: each press here wants one.
    StartAt(57, std::nullopt, /*thankShowAdCount=*/1000);
    engine::WidgetSystem::Of(world.ctx).SetScreenSize(GetParam());
    world.Advance(0.1);
    for (const char* press : c.opening) {
      ASSERT_TRUE(Press(press)) << press;
      world.Advance(0.4);
    }
    world.Advance(TopOnStandIn::kLoadSeconds + 0.1);
    const engine::Node* button = FindNodeByPath(world.ctx, c.path);
    ASSERT_TRUE(button != nullptr && button->ActiveInHierarchy()) << "the button is not up";
    const engine::UIImage* mark = Picture(c.path);
    // Records the failure and goes on to the next case, where an ASSERT would end the test and
    // leave the remaining buttons unchecked.
    if (mark == nullptr) {
      ADD_FAILURE() << "no video mark on the button";
      continue;
    }
    EXPECT_EQ(mark->sprite, GameIcon(world.ctx, IconPath("offers", "Video")));
    EXPECT_NE(mark->sprite, nullptr);
    ExpectPictureBesideItsLabel(c.path);
    // All outcomes are added up, so a video counts however it ended. Only the difference matters:
    // counts left by earlier cases do no harm, and a press that played two videos fails as well as
    // one that played none.
    int before = 0;
    for (const int count : TopOnStandIn::Instance().outcomeCounts)
      before += count;
    PressPicture(c.path);
    world.Advance(0.1);
    int after = 0;
    for (const int count : TopOnStandIn::Instance().outcomeCounts)
      after += count;
    EXPECT_EQ(after, before + 1) << "a press on the mark played no video";
    world.Advance(2);
  }
}

// Each test above runs once per screen size, upright and lying.
INSTANTIATE_TEST_SUITE_P(Screens, ButtonPicturesTest,
                         ::testing::Values(engine::PixelSize{540, 960},
                                           engine::PixelSize{1280, 720}),
                         [](const auto& info) {
                           // Gives suffixes such as 540x960; GoogleTest accepts only letters,
                           // digits and underscores here, and each name must be unique.
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace pellmire
