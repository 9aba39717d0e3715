/*
 * Queues a save message for the player as a one-button box and words the one for a failed write.
 */
#include "app/save_notice.h"

#include "ui/ui_manager.h"

namespace pellmire {

void ShowSaveNotice(engine::Context& ctx, std::string text) {
  // The closure owns the text, as it runs after this call has returned.
  ctx.AtEndOfFrame([text = std::move(text)] {
    if (UIManager::HasInstance()) UIManager::Instance().ShowOneBtnBox(text, "OK", nullptr);
  });
}

std::string SaveNotWrittenNotice(const std::string& reason) {
  return "Your progress cannot be saved: " + reason +
         ". The game keeps it and saves it as soon as the disk takes it again.";
}

}  // namespace pellmire
