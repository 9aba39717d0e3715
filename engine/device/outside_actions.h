#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_system.h"

namespace engine {

class Context;

// One thing the game asked the world outside it to do.
struct OutsideAction {
  std::string kind;     // what asked: "privacy", "market", "share", ...
  std::string address;  // the address asked for (the text, for a share)
  std::string result;   // "recorded", "opened", "copied", "refused", "empty", "failed"
  bool operator==(const OutsideAction&) const = default;
};

// Every link, store page and share goes through here. In a window an
// address opens in the browser (http and https only; a store address
// "market://details?id=X" becomes the store's web page) and a share copies
// its text to the clipboard; anything else is refused and logged. Nothing is
// ever handed to a shell. Headless, nothing leaves the program: each action
// is recorded for the report. Either way every action is kept in order.
class OutsideActions : public Service {
 public:
  enum class Mode { Record, Desktop };

  explicit OutsideActions(Context& /*ctx*/) {}
  static OutsideActions& Of(Context& ctx);

  void SetMode(Mode mode) { mode_ = mode; }
  Mode GetMode() const { return mode_; }

  // Opens an address; true when it was opened (or, headless, recorded).
  bool OpenUrl(std::string_view kind, std::string_view address);
  // Hands a text to the player to pass on; true when copied (or recorded).
  bool Share(std::string_view text);

  const std::vector<OutsideAction>& Actions() const { return actions_; }

 private:
  bool Keep(std::string_view kind, std::string_view address, std::string_view result);

  Mode mode_ = Mode::Record;
  std::vector<OutsideAction> actions_;
};

// The browser address for an address the game asks to open: http and https
// as they are, a store address "market://details?id=X" (X of letters,
// digits, dots and underscores) as the store's web page; empty for anything
// else, which must not be opened.
std::string BrowserAddress(std::string_view address);

}  // namespace engine
