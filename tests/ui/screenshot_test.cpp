/*
 * Draws the message boxes, tips, rising text, loading panel and a sample card through a real
 * offscreen renderer, in three languages. SetUp attaches the renderer and builds the interface. A
 * test then opens its dialog, advances the clock, and calls Shoot, which draws, saves a PNG and
 * hands back the pixels. Text fit is judged from the widgets' layout rather than from the picture,
 * while some tests also count bright pixels where a text should be. The pictures are compared with
 * no stored reference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/graphics/image.h"
#include "engine/graphics/sdl/sdl_renderer.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/layout_element.h"
#include "engine/widgets/scroll_rect.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/ui_image.h"
#include "engine/widgets/widget_builders.h"
#include "game/field/palette.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/ui_fixture.h"
#include "ui/fly_text_panel.h"
#include "ui/loading_panel.h"
#include "ui/localization.h"
#include "ui/message_box_ui.h"
#include "ui/message_tip_ui.h"
#include "ui/panel_look.h"

namespace pellmire::testing_ui {
namespace {

// The name ends up in the PNG's file name and in the test's name, so it has to be unique and made
// of letters, digits or underscores, as GoogleTest requires.
struct LanguageCase {
  LanguageId language;
  const char* name;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// Without it a failing case is printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) {
  *os << c.name;
}

// Screenshots of the dialogs on a 720 x 1280 phone screen, drawn offscreen
// and written as PNG files (into PELLMIRE_SCREENSHOT_DIR when it is set, so
// that they can be looked at; into a temporary folder otherwise).
class Screenshot : public UiTest, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // GoogleTest sets the parameter before it constructs the fixture, so GetParam already works here
  // and the language is in place before any interface is built.
  Screenshot() : UiTest(GetParam().language) {}

  // A failed assertion or a skip in here keeps the test body from running, so the tests may use
  // renderer and ui without checking them. TearDown still runs.
  void SetUp() override {
    std::string error;
    renderer = engine::SdlRenderer::CreateOffscreen({720, 1280}, &error);
    ASSERT_NE(renderer, nullptr) << error;
    // A width of zero for a plain letter means that no text can be measured, and the fit and
    // brightness checks would say nothing about the dialogs.
    if (renderer->MeasureText("x", 32).width <= 0)
      GTEST_SKIP() << "the game's font is not installed";
    // Comes before BuildUI because BuildUI runs a frame at once, and that frame should already
    // have the renderer.
    widgets().SetRenderer(renderer.get());
    BuildUI();
  }
  // The renderer belongs to this class and is destroyed before the base fixture's world, so the
  // widget system has to let go of it first.
  void TearDown() override { widgets().SetRenderer(nullptr); }

  std::string Tr(std::string_view key) { return Localization::Instance().GetString(key); }

  // Draws a frame over a dark stand-in for the field and saves it.
  engine::Image Shoot(const std::string& what) {
    renderer->BeginFrame({0.05f, 0.06f, 0.1f, 1});
    renderer->FillRectGradient({0, 0, 720, 1280}, {0.1f, 0.12f, 0.2f, 1}, {0.03f, 0.03f, 0.06f, 1});
    // Six bricks 96 wide, 110 apart: the first spans x 40 to 136 and the last 590 to 686, all
    // within the 720 of the screen.
    for (int i = 0; i < 6; ++i) {
      renderer->FillRect({40.0f + 110 * static_cast<float>(i), 300, 96, 56},
                         {0.9f, 0.3f + 0.1f * static_cast<float>(i), 0.2f, 1}, 10);
    }
    // Drawn after the field, so that dims and panels lie over the bricks.
    widgets().DrawTo(*renderer);
    renderer->EndFrame();
    // A variable that is set but empty counts as unset, which keeps the files out of the current
    // directory.
    const char* kept = std::getenv("PELLMIRE_SCREENSHOT_DIR");
    const std::filesystem::path dir =
        kept != nullptr && *kept ? std::filesystem::path(kept) : temp.Path();
    // Gives names such as tips_Chinese.png. The language part keeps the three runs of a test from
    // overwriting each other in a shared folder.
    const std::filesystem::path file = dir / (what + "_" + GetParam().name + ".png");
    std::string error;
    // An ASSERT cannot be used here, since it returns without a value and this method returns an
    // image. A failed save is reported and the pixels are still read.
    EXPECT_TRUE(renderer->SavePng(file.string(), &error)) << error;
    EXPECT_TRUE(std::filesystem::exists(file));
    return renderer->ReadPixels();
  }

  // Every text that shows fits its box: nothing is cut off or spills.
  void ExpectTextsFit(engine::Node& root) {
    std::vector<engine::Text*> texts;
    root.GetComponentsInChildren<engine::Text>(texts);
    for (engine::Text* text : texts) {
      // An empty text has nothing to fit, and the last check below demands at least one line.
      if (text->text.empty()) continue;
      const engine::TextLayout& layout = text->CurrentLayout();
      EXPECT_FALSE(layout.overflows) << text->GetNode().Name() << ": " << text->text;
      EXPECT_FALSE(layout.truncated) << text->GetNode().Name();
      EXPECT_FALSE(layout.lines.empty()) << text->GetNode().Name();
    }
  }

  // Pixels inside a screen rectangle much brighter than the card behind them.
  static int InkedPixels(const engine::Image& frame, const engine::Rect& area) {
    // The three channels add up to at most 765, so the limit of 500 takes light text only: a grey
    // of 167 gives 501 and counts, a grey of 166 gives 498 and does not. The right and bottom
    // edges are left out.
    int inked = 0;
    for (int y = static_cast<int>(area.Top()); y < static_cast<int>(area.Bottom()); ++y) {
      for (int x = static_cast<int>(area.Left()); x < static_cast<int>(area.Right()); ++x) {
        const engine::Rgba8 p = frame.Pixel(x, y);
        if (p.r + p.g + p.b > 500) ++inked;
      }
    }
    return inked;
  }

  // Owned here; the widget system is given only the raw pointer.
  std::unique_ptr<engine::SdlRenderer> renderer;
  testing_support::TempDir temp;
};

TEST_P(Screenshot, TwoButtonMessageBox) {
  ui->ShowTwoBtnBox(Tr("rate_tip"), Tr("rate_ok"), Tr("rate_cancel"), nullptr, nullptr);
  Advance(0.4);
  const engine::Image frame = Shoot("message_box");
  ExpectTextsFit(ui->messageBoxUI->GetNode());
  // Brings the rectangles up to date before they are read. The clock has not moved since the shot,
  // so they describe the same moment as the pixels.
  widgets().UpdateLayout();
  EXPECT_GT(InkedPixels(frame, ui->messageBoxUI->contentText->GetRect().ScreenRect()), 200);
  EXPECT_GT(InkedPixels(frame, ui->messageBoxUI->okText->GetRect().ScreenRect()), 50);
  EXPECT_GT(InkedPixels(frame, ui->messageBoxUI->cancelText->GetRect().ScreenRect()), 50);
  // The dim covers the field: a bright brick is dark now.
  const engine::Rgba8 brick = frame.Pixel(60, 320);
  // The first brick covers x 40 to 136 and y 300 to 356 with a red of 0.9, about 230 of 255. The
  // sampled point lies inside it, so a value under 130 means that something dark was drawn on top.
  EXPECT_LT(brick.r, 130);
}

TEST_P(Screenshot, OneButtonMessageBoxWithALongText) {
  // Two tips are joined by a line break to make a body longer than either of them.
  ui->ShowOneBtnBox(Tr("prestigeTip") + "\n" + Tr("powerUpTip"), Tr("btnOK"), nullptr);
  Advance(0.4);
  Shoot("message_box_long");
  ExpectTextsFit(ui->messageBoxUI->GetNode());
}

TEST_P(Screenshot, QueuedTips) {
  ui->ShowFlyTip(Tr("noMoneyTip"), 2);
  ui->ShowFlyTip(Tr("maxBallCountTip"), 2);
  // The second tip starts about 0.3 s after the first, so both are up at 0.7 s and neither has
  // used up its 2 s.
  Advance(0.7);
  const engine::Image frame = Shoot("tips");
  for (MessageTipUI* tip : ui->FreeTipPanels())
    ADD_FAILURE() << "freed too early: " << tip;
  std::vector<MessageTipUI*> tips;
  ui->rootCanvas->GetComponentsInChildren<MessageTipUI>(tips);
  ASSERT_EQ(tips.size(), 2u);
  widgets().UpdateLayout();
  for (MessageTipUI* tip : tips) {
    ExpectTextsFit(tip->GetNode());
    EXPECT_GT(InkedPixels(frame, tip->content->GetRect().ScreenRect()), 100);
  }
}

TEST_P(Screenshot, RisingText) {
  FlyTextPanel& panel = BuildFlyTextPanel(*ui->rootCanvas);
  Frame();
  panel.ShowText(Tr("noMoneyTip"));
  Advance(0.6);
  Shoot("rising_text");
  ExpectTextsFit(panel.GetNode());
}

TEST_P(Screenshot, LoadingPanel) {
  // Every language but English takes the Chinese caption, so the ChineseT run shows the same
  // characters as the Chinese one.
  ui->loadingPanel->Show(Localization::Instance().curLanguage == LanguageId::English
                             ? std::string("Redeeming…")
                             : std::string("兑换中……"));
  Advance(0.4);
  Shoot("loading");
  ExpectTextsFit(ui->loadingPanel->GetNode());
}

// The panels' look with the toolkit's controls: a titled card with a close
// button, a switch, a text field, a list that scrolls and a price bar.
TEST_P(Screenshot, PanelLookWithControls) {
  look::Frame frame =
      look::PanelFrame(*ui->rootCanvas, "Sample", {940, 1300}, Tr("title_setting"), true);
  engine::Node& card = frame.card->GetNode();
  engine::ToggleParts toggle =
      engine::MakeToggle(card, "Trail", Tr("trail_on"), {760, 90}, 46, {0.9f, 0.92f, 1, 1},
                         ColorOf(ColorToken::ButtonGreen), ColorOf(ColorToken::BodyText));
  toggle.toggle->SetIsOnWithoutNotify(true);
  toggle.box->GetRect().SetAnchoredPosition({0, 0});
  toggle.toggle->GetRect().SetAnchoredPosition({0, 420});
  engine::InputParts input =
      engine::MakeInputField(card, "Code", Tr("giftCodeBtn"), {760, 110}, 44,
                             {0.08f, 0.09f, 0.15f, 1}, ColorOf(ColorToken::BodyText));
  input.field->GetRect().SetAnchoredPosition({0, 290});
  engine::ScrollParts list = engine::MakeVerticalScrollList(card, "List", {760, 520}, 14);
  list.scroll->GetRect().SetAnchoredPosition({0, -70});
  const std::string names[] = {Tr("power"),    Tr("speed"),       Tr("sound_on"),
                               Tr("music_on"), Tr("giftCodeBtn"), Tr("trail_on")};
  // Six rows of 110 need at least 660 units, more than the list's height of 520, so the content
  // has to scroll.
  for (int i = 0; i < 6; ++i) {
    engine::UIImage& row =
        engine::MakeImage(list.content->GetNode(), "Row", {0.3f, 0.34f, 0.5f, 1}, {760, 110}, 24);
    row.GetNode().AddComponent<engine::LayoutElement>().preferredHeight = 110;
    // The label mixes colour and size markup with bare angle brackets, so one row shows both kinds
    // of text.
    engine::Text& label = engine::MakeText(
        row.GetNode(), "Label", "<color=#6EF64C>" + names[i] + "</color>  12 >> <size=34>15</size>",
        44, ColorOf(ColorToken::BodyText), {700, 100}, engine::TextAnchor::MiddleLeft);
    label.GetRect().Stretch(30, 0, 30, 0);
  }
  engine::UIImage& bar = engine::MakeImage(card, "PriceBar", {0.2f, 0.22f, 0.3f, 1}, {760, 60}, 30);
  bar.GetRect().SetAnchoredPosition({0, -440});
  engine::UIImage& fill =
      engine::MakeImage(bar.GetNode(), "Fill", ColorOf(ColorToken::ButtonGreen), {760, 60}, 30);
  fill.type = engine::UIImage::Type::Filled;
  fill.fillAmount = 0.6f;
  engine::ButtonParts ok =
      look::TextButton(card, "OK", Tr("btnOK"), ColorOf(ColorToken::ButtonGreen));
  ok.background->GetRect().SetAnchoredPosition({0, -560});
  BasePanelUI& panel = frame.panel->AddComponent<MessageTipUI>();  // any panel
  // This panel is put together by hand, so its root and close button are assigned before the first
  // frame and before Show.
  panel.rootRect = frame.root;
  panel.closeBtn = frame.closeButton.button;
  Frame();
  panel.Show();
  Advance(0.4);
  Shoot("panel_look");
  ExpectTextsFit(*frame.root);
}

// Runs each test of the fixture once per language; the generator gives names such as
// Languages/Screenshot.QueuedTips/English.
INSTANTIATE_TEST_SUITE_P(Languages, Screenshot,
                         ::testing::Values(LanguageCase{LanguageId::English, "English"},
                                           LanguageCase{LanguageId::Chinese, "Chinese"},
                                           LanguageCase{LanguageId::ChineseTraditional,
                                                        "ChineseT"}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace pellmire::testing_ui
