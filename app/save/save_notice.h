#pragma once

#include <string>

#include "engine/core/context.h"

namespace pellmire {

// Tells the player something about the save in the message box, at the end of
// the frame: a notice may come from inside a write anywhere in the frame, and
// at the first frames from before the interface exists. Nothing is shown when
// the scene has no interface.
void ShowSaveNotice(engine::Context& ctx, std::string text);

// The words of the box for what the store tells.
std::string SaveNoticeText(engine::PrefsStore::SaveProblem problem, const std::string& words);

}  // namespace pellmire
