#pragma once

#include <filesystem>

#include "engine/core/context.h"
#include "engine/core/frame_system.h"
#include "shell/giftcode/gift_code_settings.h"

namespace pellmire {

// The gift-code settings of this launch, set by the app from the build
// settings and the environment before the game scene is made (by the test
// in tests).
class GiftCodeConfig : public engine::Service {
 public:
  explicit GiftCodeConfig(engine::Context& /*ctx*/) {}
  static GiftCodeConfig& Of(engine::Context& ctx) { return ctx.GetService<GiftCodeConfig>(); }

  GiftCodeSettings settings;
  // The device's shared storage, where the HYKB route keeps its device-id
  // file: on the desktop the game's data folder.
  std::filesystem::path storageDir;
};

}  // namespace pellmire
