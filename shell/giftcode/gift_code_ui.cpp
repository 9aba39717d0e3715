/*
 * Runs the gift-code panel from opening to submission. Show stores the callback and sets the
 * texts, the button listeners lead to Hide or Submit, and Submit trims the typed text, checks its
 * length and passes it with the stored callback to GiftCodeManager. A code of the wrong length
 * gets a tip and an emptied field instead.
 */
#include "shell/giftcode/gift_code_ui.h"

#include "engine/graphics/utf8.h"
#include "engine/widgets/button.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/text.h"
#include "ui/language_id.h"
#include "ui/localization.h"
#include "ui/ui_manager.h"

namespace pellmire {

namespace {

constexpr std::size_t kShortestCode = 10;
constexpr std::size_t kLongestCode = 15;
constexpr float kTipSeconds = 2;

bool IsChinese() {
  // Without a Localization instance the panel falls back to English.
  if (!Localization::HasInstance()) return false;
  const LanguageId language = Localization::Instance().curLanguage;
  return language == LanguageId::Chinese || language == LanguageId::ChineseSimplified ||
         language == LanguageId::ChineseTraditional;
}

// The white space an input method may leave around a pasted code: ASCII
// blanks, the no-break space and the ideographic space.
std::size_t BlankAt(std::string_view text, std::size_t at, bool backwards) {
  const std::string_view rest = backwards ? text.substr(0, at) : text.substr(at);
  for (const std::string_view blank : {" ", "\t", "\n", "\r", "\v", "\f", "\u00A0", "\u3000"}) {
    // The size is in bytes, because the last two blanks take more than one; stepping by 1 would
    // cut them apart.
    if (backwards ? rest.ends_with(blank) : rest.starts_with(blank)) return blank.size();
  }
  return 0;
}

}  // namespace

std::string TrimGiftCode(std::string_view text) {
  std::size_t begin = 0;
  while (const std::size_t n = BlankAt(text, begin, false))
    begin += n;
  std::size_t end = text.size();
  // Text of blanks alone leaves begin at the end already, so this loop is skipped and the result
  // is empty.
  while (end > begin) {
    const std::size_t n = BlankAt(text, end, true);
    if (n == 0) break;
    end -= n;
  }
  return std::string(text.substr(begin, end - begin));
}

bool IsGiftCodeLength(std::string_view code) {
  // Counting decoded characters lets one that takes several bytes count once.
  const std::size_t length = engine::DecodeUtf8(code).size();
  return length >= kShortestCode && length <= kLongestCode;
}

void GiftCodeUI::Show(GiftCodeCallBack cb) {
  if (inputField != nullptr) inputField->SetTextWithoutNotify("");
  BasePanelUI::Show();
  gcCallBack = std::move(cb);
  const bool chinese = IsChinese();
  if (okText != nullptr) okText->text = chinese ? "确定" : "OK";
  if (tipText != nullptr) tipText->text = chinese ? "请输入兑换码" : "Please Enter The Code";
}

std::string GiftCodeUI::CodeErrorTip() const {
  return IsChinese() ? "请输入正确的兑换码" : "Please Enter The Correct Code";
}

void GiftCodeUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (backBtn != nullptr) backBtn->onClick.AddListener([this] { Hide(); });
  if (okBtn != nullptr) okBtn->onClick.AddListener([this] { Submit(); });
}

void GiftCodeUI::Submit() {
  const std::string code = TrimGiftCode(inputField != nullptr ? inputField->GetText() : "");
  if (!IsGiftCodeLength(code)) {
    UIManager::Instance().ShowFlyTip(CodeErrorTip(), kTipSeconds);
    if (inputField != nullptr) inputField->SetText("");
    return;
  }
  // The callback is not moved out, as the open panel may submit another code.
  GiftCodeManager::Instance().UseGiftCode(code, gcCallBack);
}

}  // namespace pellmire
