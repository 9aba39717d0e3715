/*
 * A press of the listened-for key becomes a PNG of the current screen. The name is put together
 * from the channel, the screen size and the clock, reduced to a plain file name and joined to the
 * folder, and WriteScreenshot does the drawing. A picture that cannot be written is logged as a
 * warning and the game goes on.
 */
#include "app/screen_shot_key.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cctype>
#include <system_error>

#include "app/offscreen_shot.h"
#include "engine/core/context.h"
#include "engine/core/local_clock.h"
#include "engine/core/node.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/shortcut_keys.h"

namespace pellmire {

std::string PlainFileName(const std::string& name) {
  std::string plain = name;
  for (char& c : plain) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) == 0 && c != '-' && c != '_' && c != '.') c = '_';
  }
  // The loop lets dots through, so ".." would still name the parent directory. "a/../b" is already
  // harmless here as "a_.._b", and an empty name stays empty.
  if (!plain.empty() && std::all_of(plain.begin(), plain.end(), [](char c) { return c == '.'; })) {
    plain = "_";
  }
  return plain;
}

void ScreenShot::Awake() {
  Ctx().DontDestroyOnLoad(GetNode());
  engine::ShortcutKeys::Of(Ctx()).Listen(this, [this](char letter) {
    if (letter == kc) ScreenShotEvent();
  });
}

std::string ScreenShot::FileName() const {
  engine::Context& ctx = engine::Context::Current();
  const engine::CalendarTime now = engine::CalendarTimeOf(ctx.Clock().NowSecondsSinceYear1());
  const engine::PixelSize size = ctx.GetService<engine::Screen>().Size();
  // The numbers are not padded: 1080 by 1920 at 09:05:07 ends in "1080X1920_9_5_7".
  return prefix + std::string(ChannelName(channelType)) + "_" + std::to_string(size.width) + "X" +
         std::to_string(size.height) + "_" + std::to_string(now.hour) + "_" +
         std::to_string(now.minute) + "_" + std::to_string(now.second);
}

void ScreenShot::ScreenShotEvent() {
  ScreenShotEvent(FileName());
}

void ScreenShot::ScreenShotEvent(const std::string& fileName) {
  ++i;
  std::error_code made;
  // The error-code overload does not throw on failure; the write below then decides what is
  // reported.
  std::filesystem::create_directories(folder, made);
  last_ = folder / (PlainFileName(fileName) + ".png");
  std::string error;
  if (!WriteScreenshot(Ctx(), Ctx().GetService<engine::Screen>().Size(), last_.string(), &error)) {
    spdlog::warn("the screenshot {} was not written: {}", last_.string(), error);
    return;
  }
  spdlog::info("screenshot {}", last_.string());
}

}  // namespace pellmire
