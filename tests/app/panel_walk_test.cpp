// Every panel and dialog of the game, walked on three screens in the three
// languages over saves that bring out every row and state: each text fits
// its box, no word or figure is split across lines, no text is drawn below
// the readable minimum, no two texts of a panel overlap, nothing runs off the
// screen, every button is large enough for a finger, every text stands out
// from what is drawn behind it. The panels are found in the PanelRegistry, so
// a new panel is walked as soon as its builder registers it.
#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/offscreen_shot.h"
#include "app/scene_assembly.h"
#include "engine/core/node.h"
#include "engine/graphics/color_contrast.h"
#include "engine/graphics/font_library.h"
#include "engine/graphics/pointer_input.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_system.h"
#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/ball_formulas.h"
#include "game/state/big_number.h"
#include "game/state/data_manager.h"
#include "game/state/game_types.h"
#include "shell/ads/ad_settings.h"
#include "shell/ads/sponsor_screen.h"
#include "shell/gamelist/studio_games.h"
#include "shell/giftcode/gift_code_ui.h"
#include "shell/startup/shell_settings.h"
#include "shell/startup/startup_scene.h"
#include "shell/store/anti_addiction_refusal.h"
#include "shell/store/hykb_update_check.h"
#include "shell/store/kb_update_panel.h"
#include "tests/support/test_context.h"
#include "tests/support/writable_state.h"
#include "ui/ad_reward_btn.h"
#include "ui/ad_reward_panel.h"
#include "ui/boss_panel.h"
#include "ui/guide_manager.h"
#include "ui/layout/layout_node.h"
#include "ui/loading_panel.h"
#include "ui/localization.h"
#include "ui/localization_config.h"
#include "ui/main_panel.h"
#include "ui/main_panel_ball_item.h"
#include "ui/main_panel_layout.h"
#include "ui/panel_registry.h"
#include "ui/prestige_panel.h"
#include "ui/privacy_ui.h"
#include "ui/thanks_ui.h"
#include "ui/ui_manager.h"
#include "ui/upgrade_panel_item.h"
#include "ui/upgrades_panel.h"

namespace pellmire {
namespace {

using engine::PixelSize;
using engine::Rect;
using Phase = engine::PointerEvent::Phase;

struct LanguageCase {
  LanguageId id;
  const char* name;
};
struct ScreenCase {
  PixelSize size;
  const char* name;
};

void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}
void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

// --- Saves that bring out the rows and states ------------------------------

std::string Indexed(const char* key, int index) {
  return key + std::to_string(index);
}

// Balls of every kind, and a prestige bonus so that a cleared level shows
// its banner.
void EveryKind(engine::MemoryPrefs& prefs, int count) {
  for (const BallType kind : kShopBallTypes)
    prefs.SetInt(Indexed("ballCount", ToInt(kind)), count);
  prefs.SetInt("showBallIndex", static_cast<int>(kShopBallTypes.size()));
  prefs.SetInt(Indexed("prestigeLevel", static_cast<int>(PrestigeType::LevelCompleteReward)), 3);
}

// Every upgrade `below` levels short of its highest (0: at it), the speed
// limit's skill bought, every system button and the lasers unlocked.
void LongPlayed(engine::MemoryPrefs& prefs, int below) {
  EveryKind(prefs, 5);  // 30 balls: the shop is full
  for (const BallType kind : kShopBallTypes) {
    const int k = ToInt(kind);
    prefs.SetInt(Indexed("powerLevel", k), ball_formulas::BallMaxPowerLevel(kind) - below);
    prefs.SetInt(Indexed("speedLevel", k), ball_formulas::BallMaxSpeedLevel(kind, true) - below);
    prefs.SetInt(Indexed("rangeLevel", k), 8 - below);
    prefs.SetInt(Indexed("ebLevel", k), 8 - below);
  }
  prefs.SetInt("isGetSkill43", 1);  // tree 3, skill 4: the speed limit
  // The power-ups' longest texts: "30X2+60", a doubled demon core of level
  // 99999, two rows used this run and both offers taken or gone.
  prefs.SetInt("isGetSkill44", 1);
  prefs.SetInt("puaddDur", 1);
  prefs.SetInt("puaDEDx2", below == 0 ? 1 : -1);
  prefs.SetInt("pusCount", 2);
  prefs.SetInt("pus0", 1);
  prefs.SetInt("pus2", 1);
  // The prestige rows a level short of the top or sold out (the ball limit
  // stays, so that the shop is full), and gold figures of nine digits.
  for (const PrestigeType type :
       {PrestigeType::LevelCompleteReward, PrestigeType::BallSpeed, PrestigeType::BallPower}) {
    const int top = type == PrestigeType::BallSpeed ? 3 : 1000;
    prefs.SetInt(Indexed("prestigeLevel", static_cast<int>(type)), top - below);
  }
  prefs.SetInt("goldCount", 999999999);
  prefs.SetInt("cuGoldCount", 999999999 - below);
  prefs.SetInt(Indexed("prestigeLevel", static_cast<int>(PrestigeType::UnlockVausLaser)), 4);
  prefs.SetInt("reach101", 1);
  prefs.SetInt("gameLevel", 99999);
  prefs.SetInt("clickDamage", 999999);
  prefs.SetInt("laserLevel", 99999);
  prefs.SetString("money", "999.99ab");
  prefs.SetString("money2", "123.45aa");
  // The boss screens' longest figures: a boss level of five digits, its
  // price in black bricks and nine-digit skill points.
  prefs.SetInt("bossLevel", 99999 - below);
  prefs.SetInt("skillPointCount", 999999999 - below);
}

struct Save {
  const char* name;
  std::function<void(engine::MemoryPrefs&)> write;
  bool everyRow;  // every ball row and every upgrade shows
};

const std::vector<Save>& Saves() {
  static const std::vector<Save> saves = {
      {"first start", [](engine::MemoryPrefs&) {}, false},
      // A level before the rate prompt, two balls of each kind.
      {"two of each",
       [](engine::MemoryPrefs& prefs) {
         EveryKind(prefs, 2);
         prefs.SetInt("gameLevel", 119);
         prefs.SetInt(Indexed("prestigeLevel", static_cast<int>(PrestigeType::UnlockVausLaser)), 1);
         prefs.SetString("money", "12.5M");
         prefs.SetInt("pusCount", 3);  // every power-up can be used, both offers show
       },
       true},
      {"one level short of the top", [](engine::MemoryPrefs& prefs) { LongPlayed(prefs, 1); },
       true},
      {"every upgrade at the top", [](engine::MemoryPrefs& prefs) { LongPlayed(prefs, 0); }, true},
  };
  return saves;
}

// --- What the player sees ---------------------------------------------------

// One line of a text as drawn, in screen pixels.
struct DrawnLine {
  Rect rect;
  const engine::Text* text;
};

std::string Describe(const engine::Text& text) {
  std::string path = text.GetNode().Name();
  for (const engine::Node* n = text.GetNode().Parent(); n != nullptr; n = n->Parent())
    path = n->Name() + "/" + path;
  return path + " \"" + text.text + "\"";
}

std::string Describe(const Rect& r) {
  return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" +
         std::to_string(static_cast<int>(r.height));
}

bool Inside(const Rect& r, PixelSize screen) {
  constexpr float kSlack = 1;  // rounding of the rasterized edges
  return r.x >= -kSlack && r.y >= -kSlack &&
         r.Right() <= static_cast<float>(screen.width) + kSlack &&
         r.Bottom() <= static_cast<float>(screen.height) + kSlack;
}

// Two rectangles that share more than a sliver of a pixel.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = a.Intersect(b);
  return both.width > 1 && both.height > 1;
}

// The least contrast of a text against what is behind it.
constexpr float kLeastContrast = 4.5f;

// What a text is drawn on, at the top and at the bottom of a gradient: the
// plain pictures it sits in, blended from the first opaque one up (or from
// the colour a frame is cleared with).
struct Behind {
  engine::Color top;
  engine::Color bottom;
};
Behind BehindText(const engine::Text& text) {
  std::vector<const engine::UIImage*> layers;
  for (const engine::Node* n = text.GetNode().Parent(); n != nullptr; n = n->Parent()) {
    const auto* image = n->GetComponent<engine::UIImage>();
    if (image == nullptr || !image->Enabled() || image->sprite != nullptr || image->color.a <= 0)
      continue;
    layers.push_back(image);
    if (image->color.a >= 0.99f) break;
  }
  Behind behind{ColorOf(ColorToken::Background), ColorOf(ColorToken::Background)};
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const engine::UIImage& image = **it;
    behind.top = engine::BlendOver(image.color, behind.top);
    behind.bottom = engine::BlendOver(image.gradientBottom.value_or(image.color), behind.bottom);
  }
  return behind;
}

std::string Describe(const engine::Color& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class PanelWalk : public ::testing::TestWithParam<std::tuple<LanguageCase, ScreenCase>> {
 protected:
  LanguageId Language() const { return std::get<0>(GetParam()).id; }
  PixelSize Screen() const { return std::get<1>(GetParam()).size; }
  std::string CaseName() const {
    return std::string(std::get<0>(GetParam()).name) + "_" + std::get<1>(GetParam()).name;
  }

  void StartWith(const Save& save) {
    world = std::make_unique<testing_support::TestWorld>();
    engine::Context& ctx = world->ctx;
    LocalizationConfig::Of(ctx).commandLineLanguage = Language();
    // As in a window: the stand-in ad network plays the sponsor screen.
    AdSettings::Of(ctx).sponsorScreen = true;
    save.write(*world->prefs);
    ctx.GetService<engine::Screen>().SetSize(Screen());
    ctx.RegisterScene(kGameSceneName, AssembleGameScene);
    ctx.LoadScene(kGameSceneName);
    world->Advance(0.3);
    panel = ctx.FindObjectOfType<MainPanel>();
    upgrades = ctx.FindObjectOfType<UpgradesPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(upgrades, nullptr);
    ASSERT_TRUE(panel->IsShow());
    saveName = save.name;
  }

  engine::WidgetSystem& Widgets() { return engine::WidgetSystem::Of(world->ctx); }

  void Press(engine::Vec2 at) {
    auto& pointer = world->ctx.GetService<engine::PointerInput>();
    pointer.Push({Phase::Down, at});
    world->Advance(0.02);
    pointer.Push({Phase::Up, at});
    world->Advance(0.02);
  }

  // The shown buttons named `name` under a registered panel's root.
  std::vector<engine::Button*> ButtonsNamed(const char* panelName, const std::string& name) {
    std::vector<engine::Button*> found;
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      if (entry.name != panelName) continue;
      std::vector<engine::Button*> buttons;
      entry.root->GetComponentsInChildren<engine::Button>(buttons);
      for (engine::Button* button : buttons) {
        if (button->GetNode().Name() == name && button->GetNode().ActiveInHierarchy())
          found.push_back(button);
      }
    }
    return found;
  }
  void PressButton(const engine::Button& button) { Press(button.GetRect().ScreenRect().Center()); }
  void PressEvery(const char* panelName, const std::string& name) {
    for (engine::Button* button : ButtonsNamed(panelName, name))
      PressButton(*button);
  }

  // The prestige panel: its rows, the claim dialog with each of the three
  // benefits (drawn anew at every opening) or with no gold to claim, and
  // the claim refused during a boss fight.
  void WalkPrestige() {
    const Rect button = panel->layout.systemButtons[MainPanelLayout::kPrestige];
    if (button.Empty()) return;
    Press(button.Center());
    world->Advance(0.4);
    auto* prestige = world->ctx.FindObjectOfType<PrestigePanel>();
    ASSERT_NE(prestige, nullptr);
    ASSERT_TRUE(prestige->IsShow());
    CheckShownPanels("prestige");
    const bool gold = MutableStore().RunGold() > 0;
    std::set<PrestigeAdType> seen;
    for (int tries = 0; tries < 60 && seen.size() < (gold ? 3U : 1U); ++tries) {
      PressEvery("Prestige", "ClaimButton");
      ASSERT_TRUE(prestige->dialogShown);
      const PrestigeAdType shown = gold ? prestige->prestigeAdType : PrestigeAdType::None;
      if (seen.insert(shown).second) CheckShownPanels("claim dialog " + std::string(Name(shown)));
      PressEvery("Prestige", "CancelBtn");
      ASSERT_FALSE(prestige->dialogShown);
    }
    EXPECT_EQ(seen.size(), gold ? 3U : 1U) << "the dialogs drawn: " << seen.size();
    // The boss panel's fight button is walked with the boss panel; here the
    // fight is started by the field's own rule.
    // A boss far above the level, so that the saves' strongest balls do not
    // win the fight while the walk presses.
    GamePlayManager& field = MutableField();
    DataManager& store = MutableStore();
    const int bossLevel = store.Bosses().Level();
    store.UpdateCurBossLevel(1000);
    ASSERT_TRUE(field.ShowBossBrick());
    store.UpdateCurBossLevel(bossLevel);
    PressEvery("Prestige", "ClaimButton");
    EXPECT_FALSE(prestige->dialogShown);
    world->Advance(0.4);
    CheckShownPanels("claim refused in a boss fight");
    field.ExitBossFight();
    PressEvery("Prestige", "Close");
    EXPECT_FALSE(prestige->IsShow());
    world->Advance(3);  // the tip is gone
  }

  // The boss panel: the first skill selected, then every skill in turn (each
  // description), a learn pressed (learned or refused), the fight's price
  // (affordable on the long-played saves, not on the others) and a fight
  // bought or refused; a fight's result, won and lost.
  void WalkBoss() {
    const Rect button = panel->layout.systemButtons[MainPanelLayout::kSkills];
    if (button.Empty()) return;
    Press(button.Center());
    world->Advance(0.4);
    auto* boss = world->ctx.FindObjectOfType<BossPanel>();
    ASSERT_NE(boss, nullptr);
    ASSERT_TRUE(boss->IsShow());
    CheckShownPanels("boss, first skill selected");
    const auto items = ButtonsNamed("Boss", "Item");
    ASSERT_EQ(items.size(), 24U);
    for (std::size_t i = 0; i < items.size(); ++i) {
      PressButton(*items[i]);
      CheckShownPanels("boss, skill " + std::to_string(i) + " selected");
    }
    PressButton(*items.front());
    PressEvery("Boss", "BuyButton");
    world->Advance(0.35);
    CheckShownPanels("boss, learn pressed");
    PressEvery("Boss", "FightButton");
    world->Advance(0.4);
    CheckShownPanels("boss, fight pressed");
    if (boss->IsShow()) PressEvery("Boss", "Close");
    EXPECT_FALSE(boss->IsShow());
    GamePlayManager& field = MutableField();
    if (field.bossFight.InFight()) {
      // The fight the button bought: a badge held shows its tip, each offer
      // pressed (bought or refused), then the main panel's exit.
      const auto badges = ButtonsNamed("BossBrick", "Badge");
      if (!badges.empty()) {
        auto& pointer = world->ctx.GetService<engine::PointerInput>();
        const engine::Vec2 at = badges.front()->GetRect().ScreenRect().Center();
        pointer.Push({Phase::Down, at});
        world->Advance(0.04);
        CheckShownPanels("boss fight, a badge held");
        pointer.Push({Phase::Up, at});
        world->Advance(0.02);
      }
      PressEvery("BossBrick", "Offer");
      world->Advance(0.4);
      CheckShownPanels("boss fight, offers pressed");
      PressEvery("MainPanel", "ExitBoss");
      EXPECT_FALSE(field.bossFight.InFight());
    }
    WalkBossFights();
    world->Advance(3);  // the tips are gone
  }

  // Every boss's overlay at a boss level of long numbers, as it starts and
  // 11 s in (a skill acting, its seconds shown), then a fight lost and one
  // won with their result screens.
  void WalkBossFights() {
    GamePlayManager& field = MutableField();
    DataManager& store = MutableStore();
    const int bossLevel = store.Bosses().Level();
    constexpr int kFirst = 99985;  // a BlockHero, the first of the sixteen
    for (int k = 0; k < 16; ++k) {
      store.UpdateCurBossLevel(kFirst + k);
      ASSERT_TRUE(field.ShowBossBrick()) << store.Bosses().Level();
      const std::string boss(Name(field.bossFight.data.bossType));
      world->Advance(0.1);
      CheckShownPanels("boss fight " + boss);
      world->Advance(11);
      CheckShownPanels("boss fight " + boss + " 11 s in");
      if (k < 14) {
        field.ExitBossFight();
        continue;
      }
      // The last two end on the screen of their result.
      field.HideBossBrick(k == 15, false);
      world->Advance(0.4);
      CheckShownPanels(k == 15 ? "boss fight won" : "boss fight lost");
      PressEvery("BossResult", "OKBtn");
      world->Advance(0.1);
      EXPECT_EQ(field.bossFight.phase, BossFightPhase::None);
    }
    store.UpdateCurBossLevel(bossLevel);
  }

  static bool IsShown(const RegisteredPanel& entry) {
    if (entry.root == nullptr || !entry.root->ActiveInHierarchy()) return false;
    return entry.panel == nullptr || entry.panel->IsShow();
  }

  // Checks every panel on the screen now.
  void CheckShownPanels(const std::string& stage) {
    Widgets().UpdateLayout();
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      if (!IsShown(entry)) continue;
      SCOPED_TRACE(CaseName() + ", " + saveName + ", " + stage + ": " + entry.name);
      if (CheckPanel(*entry.root)) walked.insert(entry.name);
    }
    MaybeShoot(stage);
  }

  // The checks of one panel; true when it showed any text.
  bool CheckPanel(engine::Node& root) {
    const int readable =
        engine::FontLibrary::RoundSize(layout::kReadableMinimum * PanelCanvasScale(Screen()));
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren<engine::Text>(texts);
    std::vector<DrawnLine> drawn;
    for (engine::Text* text : texts) {
      if (!text->GetNode().ActiveInHierarchy() || text->text.empty() || text->color.a <= 0)
        continue;
      const engine::TextLayout& laid = text->CurrentLayout();
      const Behind behind = BehindText(*text);
      for (const engine::Color back : {behind.top, behind.bottom}) {
        const engine::Color ink = engine::BlendOver(text->color, back);
        EXPECT_GE(engine::ContrastRatio(ink, back), kLeastContrast)
            << Describe(*text) << " in " << Describe(ink) << " on " << Describe(back);
      }
      EXPECT_FALSE(laid.overflows) << Describe(*text) << " does not fit its box";
      EXPECT_FALSE(laid.truncated) << Describe(*text) << " lost lines";
      EXPECT_FALSE(laid.lines.empty()) << Describe(*text);
      const std::vector<char32_t> plain = engine::DecodeUtf8(
          text->supportRichText ? engine::StripRichText(text->text) : text->text);
      const engine::RectTransform& rect = text->GetRect();
      const Rect box = rect.ScreenRect();
      const float toScreen =
          rect.Size().x > 0 ? box.width / (rect.Size().x * rect.CanvasScale()) : 0.0f;
      for (std::size_t k = 0; k < laid.lines.size(); ++k) {
        const engine::LaidOutLine& line = laid.lines[k];
        const auto first = static_cast<std::size_t>(line.firstCodePoint);
        if (k > 0 && first > 0 && first < plain.size()) {
          EXPECT_TRUE(plain[first - 1] == U'\n' ||
                      engine::CanBreakBetween(plain[first - 1], plain[first]))
              << Describe(*text) << " is split inside a word at line " << k;
        }
        for (const engine::LaidOutRun& run : line.runs) {
          EXPECT_GE(run.pixelSize, readable)
              << Describe(*text) << ": \"" << run.text << "\" is drawn at " << run.pixelSize
              << " px, below the readable " << readable << " px";
        }
        if (line.width <= 0) continue;
        const Rect at{box.x + line.left * toScreen, box.y + line.top * toScreen,
                      line.width * toScreen, line.height * toScreen};
        EXPECT_TRUE(Inside(at, Screen()))
            << Describe(*text) << " runs off the screen at " << Describe(at);
        drawn.push_back({at, text});
      }
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      for (std::size_t j = i + 1; j < drawn.size(); ++j) {
        if (drawn[i].text == drawn[j].text) continue;
        EXPECT_FALSE(Overlap(drawn[i].rect, drawn[j].rect))
            << Describe(*drawn[i].text) << " at " << Describe(drawn[i].rect) << " overlaps "
            << Describe(*drawn[j].text) << " at " << Describe(drawn[j].rect);
      }
    }
    std::vector<engine::UIImage*> pictures;
    root.GetComponentsInChildren<engine::UIImage>(pictures);
    for (const engine::UIImage* picture : pictures) {
      if (!picture->GetNode().ActiveInHierarchy() || picture->color.a <= 0) continue;
      const Rect r = picture->GetRect().ScreenRect();
      EXPECT_TRUE(Inside(r, Screen()))
          << picture->GetNode().Name() << " runs off the screen at " << Describe(r);
    }
    const float smallest = layout::kSmallestButton * PanelCanvasScale(Screen());
    std::vector<engine::Button*> buttons;
    root.GetComponentsInChildren<engine::Button>(buttons);
    for (const engine::Button* button : buttons) {
      if (!button->GetNode().ActiveInHierarchy()) continue;
      const Rect r = button->GetRect().ScreenRect();
      EXPECT_GE(std::min(r.width, r.height), smallest - 0.5f)
          << button->GetNode().Name() << " is too small for a finger: " << Describe(r);
    }
    return !drawn.empty();
  }

  // The labels of the system buttons are drawn at one size: a long label
  // gets the room to stand beside the others, not a smaller type.
  void ExpectSystemButtonLabelsOfOneSize() {
    Widgets().UpdateLayout();
    float smallest = 0;
    float largest = 0;
    for (engine::Button* button : ButtonsNamed("MainPanel", "SystemButton")) {
      engine::Text* label = button->GetNode().Children().front()->GetComponent<engine::Text>();
      ASSERT_NE(label, nullptr);
      const float size = label->CurrentLayout().fontSize;
      smallest = smallest == 0 ? size : std::min(smallest, size);
      largest = std::max(largest, size);
    }
    EXPECT_LE(largest - smallest, 1)
        << saveName << ": system button labels from " << smallest << " to " << largest << " units";
  }

  // With PELLMIRE_SCREENSHOT_DIR set, a picture of each stage to look at.
  void MaybeShoot(const std::string& stage) {
    const char* dir = std::getenv("PELLMIRE_SCREENSHOT_DIR");
    if (dir == nullptr || *dir == 0) return;
    std::string file = CaseName() + "_" + saveName + "_" + stage + ".png";
    for (char& c : file) {
      if (c == ' ') c = '-';
    }
    std::string error;
    EXPECT_TRUE(
        WriteScreenshot(world->ctx, Screen(), (std::filesystem::path(dir) / file).string(), &error))
        << error;
  }

  std::unique_ptr<testing_support::TestWorld> world;
  MainPanel* panel = nullptr;
  UpgradesPanel* upgrades = nullptr;
  std::string saveName;
  std::set<std::string> walked;
};

TEST_P(PanelWalk, EveryPanelInEveryStateFitsTheScreen) {
  std::set<std::string> registered;
  for (const Save& save : Saves()) {
    StartWith(save);
    if (HasFatalFailure()) return;
    if (Widgets().Fonts().Atlas(28) == nullptr) GTEST_SKIP() << "the game's font is not installed";
    if (save.everyRow) {
      for (const MainPanelBallItem* row : panel->ballItemList)
        ASSERT_TRUE(row->Shown()) << save.name;
    }
    CheckShownPanels("main panel");
    ExpectSystemButtonLabelsOfOneSize();

    // The ball popup while the first row is held.
    const engine::Vec2 firstRow = panel->layout.ballRows[0].Center();
    world->ctx.GetService<engine::PointerInput>().Push({Phase::Down, firstRow});
    world->Advance(0.02);
    CheckShownPanels("ball popup");
    world->ctx.GetService<engine::PointerInput>().Push({Phase::Up, firstRow});
    world->Advance(0.02);

    // A level cleared: the banner, and at level 120 the rate prompt.
    MutableField().hooks.mainPanelShowLevelCompleteReward(
        MutableStore().prestigeLevelCompleteCashBonus);
    MutableStore().UpdateCurLevel(MutableStore().curLevel + 1);
    world->Advance(0.4);
    if (save.everyRow) {
      EXPECT_TRUE(panel->levelCompleteRewardShown) << save.name;
    }
    CheckShownPanels("level cleared");
    for (engine::Button* ok : ButtonsNamed("MessageBox", "OKBtn"))
      PressButton(*ok);

    // A buy: a new ball, or the refusal of a full shop or an empty purse.
    Press(firstRow);
    world->Advance(0.35);
    CheckShownPanels("buy");

    // The upgrades panel, its deletes waiting for the second press, a
    // refused upgrade.
    Press(panel->layout.systemButtons[MainPanelLayout::kUpgrades].Center());
    ASSERT_TRUE(upgrades->IsShow());
    world->Advance(0.4);
    if (save.everyRow) {
      for (const UpgradePanelItem* row : upgrades->ballsUpgradeItems)
        ASSERT_TRUE(row->ContentShown()) << save.name;
    }
    CheckShownPanels("upgrades");
    for (engine::Button* remove : ButtonsNamed("Upgrades", "Delete"))
      PressButton(*remove);
    CheckShownPanels("upgrades, deletes armed");
    const auto upgradeButtons = ButtonsNamed("Upgrades", "UpgradeButton");
    if (!upgradeButtons.empty()) PressButton(*upgradeButtons.front());
    world->Advance(0.35);
    CheckShownPanels("upgrade pressed");
    for (engine::Button* close : ButtonsNamed("Upgrades", "Close"))
      PressButton(*close);
    EXPECT_FALSE(upgrades->IsShow());

    // The panels the other system buttons open.
    for (int i = 0; i < MainPanelLayout::kCount; ++i) {
      if (i == MainPanelLayout::kUpgrades) continue;
      const Rect button = panel->layout.systemButtons[static_cast<std::size_t>(i)];
      if (button.Empty()) continue;
      Press(button.Center());
      world->Advance(0.4);
      CheckShownPanels("system button " + std::to_string(i));
      if (i == MainPanelLayout::kSetting) {
        // The switches' other labels ("Sound: Off"), then back as they were.
        for (int round = 0; round < 2; ++round) {
          const auto controls = ButtonsNamed("Settings", "Control");
          for (std::size_t k = 0; k < 3 && k < controls.size(); ++k)
            PressButton(*controls[k]);
          world->Advance(0.1);
          if (round == 0) CheckShownPanels("settings switched");
        }
      }
      for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
        if (IsShown(entry) && entry.panel != nullptr && entry.panel != panel) entry.panel->Hide();
      }
      world->Advance(0.02);
    }
    // Each guide step whose button is out, at its button.
    for (const GuideType step : {GuideType::ClickBrick, GuideType::PowerUp, GuideType::Achievement,
                                 GuideType::Prestige, GuideType::Boss}) {
      GuideManager& guide = GuideManager::Instance();
      if (guide.GetGuidePosTsf(step).Empty()) continue;
      guide.ShowGuide(step);
      world->Advance(0.04);
      CheckShownPanels("guide " + std::string(Name(step)));
      guide.HideGuide(step);
    }
    WalkPrestige();
    if (HasFatalFailure()) return;
    WalkBoss();
    if (HasFatalFailure()) return;

    // The reward offers, all three counting down, and the dialog each opens:
    // the long money amount of a long-played save among them.
    AdRewardPanel* offers = world->ctx.FindObjectOfType<AdRewardPanel>();
    ASSERT_NE(offers, nullptr);
    constexpr AdRewardType kOffers[] = {AdRewardType::Money, AdRewardType::Gold,
                                        AdRewardType::SkillPoint};
    for (const AdRewardType type : kOffers)
      offers->ButtonOf(type)->Show(type);
    world->Advance(0.04);
    CheckShownPanels("offers");
    for (const AdRewardType type : kOffers) {
      const auto shown = ButtonsNamed("AdRewardBtns", std::string(Name(type)) + "Offer");
      ASSERT_EQ(shown.size(), 1U) << Name(type);
      PressButton(*shown.front());
      world->Advance(0.4);
      ASSERT_TRUE(offers->IsShow()) << Name(type);
      EXPECT_EQ(offers->rewardType, type);
      CheckShownPanels("offer dialog " + std::string(Name(type)));
      for (engine::Button* cancel : ButtonsNamed("AdReward", "CancelBtn"))
        PressButton(*cancel);
      EXPECT_FALSE(offers->IsShow()) << Name(type);
    }

    // The dialogs of the interface service.
    UIManager& ui = UIManager::Instance();
    Localization& strings = Localization::Instance();
    ui.ShowOneBtnBox(strings.GetString("prestigeTip") + "\n" + strings.GetString("powerUpTip"),
                     strings.GetString("btnOK"), nullptr);
    world->Advance(0.4);
    CheckShownPanels("long message");
    for (engine::Button* ok : ButtonsNamed("MessageBox", "OKBtn"))
      PressButton(*ok);
    // The anti-addiction refusal, the store's own words.
    ui.ShowOneBtnBox(kRefusalText, kRefusalButton, nullptr);
    world->Advance(0.4);
    CheckShownPanels("anti-addiction refusal");
    for (engine::Button* ok : ButtonsNamed("MessageBox", "OKBtn"))
      PressButton(*ok);
    for (const char* key : {"noMoneyTip", "maxBallCountTip", "maxLevelTip"})
      ui.ShowFlyTip(strings.GetString(key), 2);
    world->Advance(0.7);
    CheckShownPanels("tips");
    world->Advance(3);
    ui.loadingPanel->Show(strings.GetString("giftCodeBtn"));
    world->Advance(0.4);
    CheckShownPanels("loading");
    ui.loadingPanel->Hide();
    // The gift-code panel: empty with its hint, then with the longest code
    // it sends typed in.
    auto& giftCodes = static_cast<GiftCodeUI&>(*ui.giftCodeUI);
    giftCodes.Show(GiftCodeCallBack{});
    world->Advance(0.4);
    CheckShownPanels("gift code");
    giftCodes.inputField->SetText("WWWWWWWWWWWWWWW");
    world->Advance(0.1);
    CheckShownPanels("gift code typed");
    giftCodes.Hide();
    // The thank-you letter: the Chinese letter for both Chinese tables, the
    // English one for English.
    int letterGrants = 0;
    ui.thanksUI->Show([&letterGrants] { ++letterGrants; });
    world->Advance(0.4);
    CheckShownPanels("letter");
    for (engine::Button* get : ButtonsNamed("ThanksUI", "GetRewardBtn"))
      PressButton(*get);
    EXPECT_EQ(letterGrants, 1);
    EXPECT_FALSE(ui.thanksUI->IsShow());

    // The sponsor screen of a video, counting down and then watched.
    auto* sponsor = world->ctx.FindObjectOfType<SponsorScreen>(true);
    ASSERT_NE(sponsor, nullptr);
    bool watched = false;
    sponsor->Play([&watched](bool toEnd) { watched = toEnd; });
    world->Advance(0.4);
    CheckShownPanels("sponsor screen");
    world->Advance(SponsorScreen::kCountdownSeconds);
    CheckShownPanels("sponsor screen watched");
    PressButton(*sponsor->closeButton);
    EXPECT_TRUE(watched);
    EXPECT_FALSE(sponsor->IsShow());

    // The store's update prompt, on the launcher's overlay, with its longest text.
    if (auto* check = world->ctx.FindObjectOfType<HykbUpdateCheck>(true)) {
      check->uiRoot->SetActive(true);
      check->kbUpdatePanel->Show(CheckUpdateData{"100", CheckUpdateResultData{}}, nullptr, nullptr);
      world->Advance(0.4);
      CheckShownPanels("update prompt");
      check->kbUpdatePanel->Hide();
      check->uiRoot->SetActive(false);
      world->Advance(0.02);
    }
    // The consent dialog of a first start, as the start-up scene builds it,
    // naming the game in the language of the tables.
    PrivacyUI& consent = BuildPrivacyUI(*ui.rootCanvas);
    consent.hooks.gameName = [] {
      const LumoGameData own = StudioGames(false).front();
      return own.GameName();
    };
    world->Advance(0.02);
    consent.ShowPrivacyUI("同意", "拒绝", nullptr, nullptr);
    world->Advance(0.4);
    CheckShownPanels("consent");
    for (engine::Button* agree : ButtonsNamed("PrivacyUI", "OKBtn"))
      PressButton(*agree);
    EXPECT_FALSE(consent.IsShow());

    // Any panel registered and not walked yet: shown as it is.
    for (const RegisteredPanel& entry : PanelRegistry::Of(world->ctx).Panels()) {
      registered.insert(entry.name);
      if (walked.count(entry.name) > 0 || entry.panel == nullptr) continue;
      entry.panel->Show();
      world->Advance(0.4);
      CheckShownPanels("shown alone: " + entry.name);
      entry.panel->Hide();
      world->Advance(0.02);
    }
  }
  for (const std::string& name : registered)
    EXPECT_TRUE(walked.count(name) > 0) << name << " was never seen with a text on the screen";
}

// The start-up scene's dialogs as that scene builds them, on its own canvas:
// the consent dialog of a first start, before the game scene exists.
TEST_P(PanelWalk, TheStartUpDialogsFitTheScreen) {
  world = std::make_unique<testing_support::TestWorld>();
  engine::Context& ctx = world->ctx;
  LocalizationConfig::Of(ctx).commandLineLanguage = Language();
  ctx.GetService<engine::Screen>().SetSize(Screen());
  ShellSettings& settings = ShellSettings::Of(ctx);
  settings.channel = EChannelType::None;
  settings.consent = ConsentMode::Ask;
  settings.lead = StartupLead::Logo;
  settings.mainScene = kGameSceneName;
  ctx.RegisterScene(kGameSceneName, AssembleGameScene);
  ctx.RegisterScene(std::string(kStartupSceneName), AssembleStartupScene);
  ctx.LoadScene(kStartupSceneName);
  world->Advance(0.4);
  if (Widgets().Fonts().Atlas(28) == nullptr) GTEST_SKIP() << "the game's font is not installed";
  saveName = "first start";
  auto* consent = ctx.FindObjectOfType<PrivacyUI>();
  ASSERT_NE(consent, nullptr);
  ASSERT_TRUE(consent->IsShow());
  CheckShownPanels("start-up consent");
  EXPECT_EQ(walked.count("PrivacyUI"), 1U);
  // Agreeing closes it: its button is where a press finds it.
  for (engine::Button* agree : ButtonsNamed("PrivacyUI", "OKBtn"))
    PressButton(*agree);
  EXPECT_FALSE(consent->IsShow());
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndScreens, PanelWalk,
    ::testing::Combine(::testing::Values(LanguageCase{LanguageId::English, "English"},
                                         LanguageCase{LanguageId::Chinese, "Chinese"},
                                         LanguageCase{LanguageId::ChineseTraditional, "ChineseT"}),
                       ::testing::Values(ScreenCase{{540, 960}, "540x960"},
                                         ScreenCase{{1080, 1920}, "1080x1920"},
                                         ScreenCase{{1280, 720}, "1280x720"},
                                         ScreenCase{{960, 540}, "960x540"})),
    [](const ::testing::TestParamInfo<PanelWalk::ParamType>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

}  // namespace
}  // namespace pellmire
