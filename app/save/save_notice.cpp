/*
 * Words a save problem for the player and queues it as a one-button box, looking for the interface
 * only when the queued call runs.
 */
#include "app/save/save_notice.h"

#include "ui/ui_manager.h"

namespace pellmire {

void ShowSaveNotice(engine::Context& ctx, std::string text) {
  ctx.AtEndOfFrame([text = std::move(text)] {
    if (UIManager::HasInstance()) UIManager::Instance().ShowOneBtnBox(text, "OK", nullptr);
  });
}

// `words` lands mid-sentence, so it should bring no full stop: "disk full" gives "Your progress
// cannot be saved: disk full. The game keeps it...".
std::string SaveNoticeText(engine::PrefsStore::SaveProblem problem, const std::string& words) {
  switch (problem) {
    case engine::PrefsStore::SaveProblem::NotWritten:
      return "Your progress cannot be saved: " + words +
             ". The game keeps it and saves it as soon as the disk takes it again.";
    case engine::PrefsStore::SaveProblem::MovedAside:
      return "Your saved progress could not be read: " + words + ".";
  }
  return words;
}

}  // namespace pellmire
