/*
 * Fills an achievement's row with its name, count, bar and finished mark, as values for a view to
 * draw. Init binds the record and sets everything; UpdateCurCount later refreshes what moves for
 * that kind of goal, and both end in UpdateIsFinish.
 */
#include "ui/achievement_item.h"

#include <array>
#include <charconv>

#include "game/field/palette.h"
#include "game/progression/achievement_data.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

// "{count}" or "{count}/{target}" into `out`, which keeps its room.
void WriteNumbers(std::string& out, int count, int target, bool withTarget) {
  // Room enough for two ints of up to 11 characters each and the slash, 23 in all.
  std::array<char, 32> buffer{};
  char* const last = buffer.data() + buffer.size();
  char* end = std::to_chars(buffer.data(), last, count).ptr;
  if (withTarget && end != last) {
    *end = '/';
    end = std::to_chars(end + 1, last, target).ptr;
  }
  out.assign(buffer.data(), end);
}

}  // namespace

void AchievementItem::Init(const AchievementData* ad) {
  ad_ = ad;
  // A null record unbinds the row but leaves its texts and flags as they were.
  if (ad == nullptr) return;
  progressShown = false;
  iconShown = false;
  const DataManager& store = DataManager::Instance();
  nameText.text = ad->GetDesc(store);
  showCount = ad->ShownCount();
  switch (ad->achievementType) {
    case AchievementType::BallDamage:
      iconShown = true;
      icon = ad->ballType;
      progressShown = true;
      // Gives the ball's record a pointer to this row, so that the record can reach it when its
      // damage changes.
      if (const TempBallData* ball = store.GetTempBallData(ad->ballType))
        ball->achievementItem = this;
      break;
    case AchievementType::BreakBlackBricksCount:
      progressShown = true;
      break;
    default:
      break;
  }
  WriteCount();
  progressBar.fillAmount = ad->AchievementProgress();
  UpdateIsFinish();
}

// Needs a bound record and a current showCount; both callers see to that first.
void AchievementItem::WriteCount() {
  switch (ad_->achievementType) {
    case AchievementType::EachBallHaveCount:
      countText.text.clear();
      break;
    case AchievementType::PowerUps:
    case AchievementType::PrestigeTimes:
    case AchievementType::UnlockLasersCount:
      WriteNumbers(countText.text, showCount, ad_->targetCount, true);
      break;
    default:
      WriteNumbers(countText.text, showCount, ad_->targetCount, false);
      break;
  }
}

void AchievementItem::UpdateCurCount() {
  if (ad_ == nullptr) return;
  showCount = ad_->ShownCount();
  switch (ad_->achievementType) {
    case AchievementType::BallDamage:
    case AchievementType::BreakBlackBricksCount:
      WriteCount();
      progressBar.fillAmount = ad_->AchievementProgress();
      break;
    case AchievementType::ReachLevel:
      WriteCount();
      break;
    // The remaining kinds keep the count text from Init; only showCount and the mark follow.
    default:
      break;
  }
  UpdateIsFinish();
}

// Without a record the row counts as unfinished, with white text.
void AchievementItem::UpdateIsFinish() {
  const bool finished = ad_ != nullptr && ad_->isFinished;
  finishedShown = finished;
  countText.color = ColorOf(finished ? ColorToken::DoneText : ColorToken::White);
}

}  // namespace pellmire
