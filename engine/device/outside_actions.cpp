/*
 * Turns a requested address into one a browser may open, carries out or merely records the
 * request, and remembers how it ended. OpenUrl sends the address through BrowserAddress, where an
 * empty answer means refusal, then either stops at recording or calls SDL; Share forks the same
 * way towards the clipboard. Each path ends in Keep, which stores the outcome and derives the
 * returned bool from it.
 */
#include "engine/device/outside_actions.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>

#include "engine/core/context.h"

namespace engine {

namespace {

constexpr std::string_view kMarketPrefix = "market://details?id=";
constexpr std::string_view kStoreWebPage = "https://play.google.com/store/apps/details?id=";

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // std::tolower is undefined for negative values, which bytes above 0x7f become where
           // char is signed.
           return std::tolower(static_cast<unsigned char>(a)) ==
                  std::tolower(static_cast<unsigned char>(b));
         });
}

bool IsPackageId(std::string_view id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '_';
  });
}

// A web address with no spaces or control characters, which a browser reads
// as one address and nothing more.
bool IsPlainWebAddress(std::string_view address) {
  const bool web = StartsWith(address, "https://") || StartsWith(address, "http://");
  return web && std::none_of(address.begin(), address.end(), [](char c) {
           // Compared unsigned so that UTF-8 bytes from 0x80 up pass instead of counting as
           // control characters.
           return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
         });
}

}  // namespace

OutsideActions& OutsideActions::Of(Context& ctx) { return ctx.GetService<OutsideActions>(); }

std::string BrowserAddress(std::string_view address) {
  if (IsPlainWebAddress(address)) return std::string(address);
  if (address.starts_with(kMarketPrefix)) {
    const std::string_view id = address.substr(kMarketPrefix.size());
    if (IsPackageId(id)) return std::string(kStoreWebPage) + std::string(id);
  }
  return {};
}

bool OutsideActions::Keep(std::string_view kind, std::string_view address,
                          std::string_view result) {
  actions_.push_back({std::string(kind), std::string(address), std::string(result)});
  // Success is read from the result word, so a new successful outcome must be added here or
  // callers get false.
  return result == "recorded" || result == "opened" || result == "copied";
}

bool OutsideActions::OpenUrl(std::string_view kind, std::string_view address) {
  // An address the build left empty does nothing visible.
  if (address.empty()) return Keep(kind, address, "empty");
  const std::string browser = BrowserAddress(address);
  if (browser.empty()) {
    spdlog::warn("not opening the {} address: only http, https and store addresses open", kind);
    return Keep(kind, address, "refused");
  }
  // Tested after the refusal, so a headless run reports refused addresses just as a window does.
  if (mode_ == Mode::Record) return Keep(kind, address, "recorded");
  if (SDL_OpenURL(browser.c_str()) != 0) {
    spdlog::warn("the browser did not open the {} address: {}", kind, SDL_GetError());
    return Keep(kind, address, "failed");
  }
  return Keep(kind, address, "opened");
}

bool OutsideActions::Share(std::string_view text) {
  if (mode_ == Mode::Record) return Keep("share", text, "recorded");
  // SDL needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  if (SDL_SetClipboardText(copy.c_str()) != 0) {
    spdlog::warn("the share text was not copied: {}", SDL_GetError());
    return Keep("share", text, "failed");
  }
  return Keep("share", text, "copied");
}

}  // namespace engine
