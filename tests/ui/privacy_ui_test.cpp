#include "ui/privacy_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/graphics/utf8.h"
#include "engine/widgets/rich_text.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_links.h"
#include "tests/ui/ui_fixture.h"
#include "ui/privacy_hyper_text.h"

namespace pellmire {
namespace {

// The consent dialog on the interface's canvas in Chinese, its linked words
// opening what the test records.
class PrivacyUiTest : public testing_ui::UiTest {
 protected:
  PrivacyUiTest() : UiTest(LanguageId::Chinese) {
    BuildUI();
    dialog = &BuildPrivacyUI(*ui->rootCanvas);
    dialog->hooks.openPrivacy = [this] { opened.push_back("privacy"); };
    dialog->hooks.openUserAgreement = [this] { opened.push_back("agreement"); };
    dialog->hooks.gameName = [] { return std::string("泥沼弹球"); };
    Frame();
  }

  // Taps the middle of the word where the shown text draws it; false when
  // the word is not drawn.
  bool TapWord(const std::string& word) {
    widgets().UpdateLayout();
    const std::string plain = engine::StripRichText(dialog->hyperText->text->text);
    const std::size_t at = plain.find(word);
    if (at == std::string::npos) return false;
    const auto rects = dialog->hyperText->text->ScreenRectsOf(
        static_cast<int>(engine::DecodeUtf8(plain.substr(0, at)).size()),
        static_cast<int>(engine::DecodeUtf8(word).size()));
    if (rects.empty()) return false;
    TapAt(rects.front().Center());
    return true;
  }

  PrivacyUI* dialog = nullptr;
  std::vector<std::string> opened;
};

TEST_F(PrivacyUiTest, TheLinkedWordsOpenTheirDocumentsAndTheButtonsAnswer) {
  int agreed = 0;
  int refused = 0;
  dialog->ShowPrivacyUI(
      "同意", "拒绝", [&] { ++agreed; }, [&] { ++refused; });
  Frame();
  const std::string& shown = dialog->hyperText->text->text;
  EXPECT_NE(shown.find("欢迎来到泥沼弹球"), std::string::npos) << shown;
  ASSERT_TRUE(TapWord("《用户协议》"));
  ASSERT_TRUE(TapWord("《隐私政策》"));
  EXPECT_EQ(opened, (std::vector<std::string>{"agreement", "privacy"}));
  TapOn(*dialog->cancelButton);
  EXPECT_EQ(refused, 1);
  EXPECT_TRUE(dialog->IsShow());
  TapOn(*dialog->okButton);
  EXPECT_EQ(agreed, 1);
  EXPECT_FALSE(dialog->IsShow());
}

TEST_F(PrivacyUiTest, AWordTheTextLacksGetsNoRegionAndTheTextStaysAsWritten) {
  dialog->privacyText = "请阅读《隐私政策》后开始。";
  dialog->ShowPrivacyUI("", "", nullptr, nullptr);
  Frame();
  // Only the word that stands in the text has a region.
  ASSERT_EQ(dialog->hyperText->links->Links().size(), 1u);
  EXPECT_EQ(dialog->hyperText->links->Links()[0].firstCodePoint, 3);
  EXPECT_EQ(engine::StripRichText(dialog->hyperText->text->text), "请阅读《隐私政策》后开始。");
  // A tap at the very start of the text opens nothing.
  widgets().UpdateLayout();
  TapAt(dialog->hyperText->text->ScreenRectsOf(0, 1).front().Center());
  EXPECT_TRUE(opened.empty());
  ASSERT_TRUE(TapWord("《隐私政策》"));
  EXPECT_EQ(opened, std::vector<std::string>{"privacy"});
}

TEST_F(PrivacyUiTest, AConsentTextWithoutTheGameNameIsShownUnchanged) {
  EXPECT_EQ(ReplaceGameName("没有名字。", "泥沼弹球"), "没有名字。");
  EXPECT_EQ(ReplaceGameName("GameName和GameName", "泥沼弹球"), "泥沼弹球和泥沼弹球");
  EXPECT_EQ(ReplaceGameName("GameName", ""), "");
  // The fixed button texts stay when the gate gives none.
  dialog->ShowPrivacyUI("同意", "拒绝", nullptr, nullptr);
  dialog->ShowPrivacyUI("", "", nullptr, nullptr);
  EXPECT_EQ(dialog->okText->text, "同意");
  EXPECT_EQ(dialog->cancelText->text, "拒绝");
}

}  // namespace
}  // namespace pellmire
