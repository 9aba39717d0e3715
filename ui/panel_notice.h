#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "framework/singleton.h"

namespace pellmire {

// Where the panels send their rising notices. A refusal ("noMoneyTip",
// "maxBallCountTip", "maxLevelTip") shows the key's text and plays Error1.
// The scene assembly points `showFlyText` at the rising-text panel; the last
// few texts are kept for the report and the tests.
class PanelNotice : public Singleton<PanelNotice> {
 public:
  static constexpr std::size_t kKeptTexts = 8;

  std::function<void(const std::string& text)> showFlyText;
  std::deque<std::string> recentTexts;
  int refusalCount = 0;

  void ShowText(const std::string& text);
  void Refuse(std::string_view key);
};

// The text of a string-table key in the current language.
std::string UiString(std::string_view key);

}  // namespace pellmire
