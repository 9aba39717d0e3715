// The ball catalogue, the counts of the balls the player owns and the live
// record of each kind.
#include <algorithm>

#include "framework/save_key_range.h"
#include "game/state/counter_math.h"
#include "game/state/data_manager.h"

namespace pellmire {

void DataManager::InitBaseBallData() {
  // The live records point into this list, so it is built once, in full.
  tempBallDataList.clear();
  baseBallDataList.clear();
  baseBallDataList.reserve(kShopBallTypes.size());
  //                            kind               speed power extra range power$  speed$ range$
  //                            extra$
  baseBallDataList.emplace_back(BallType::BASIC, 1, 1, 0, 0, 250, 100, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::PLASMA, 2, 3, 0, 1, 1250, 0, 1000, 0, hooks);
  baseBallDataList.emplace_back(BallType::SNIPER, 4, 5, 0, 0, 8000, 7500, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::SCATTER, 3, 10, 2, 0, 100000, 0, 0, 75000, hooks);
  baseBallDataList.emplace_back(BallType::CANNON, 4, 50, 0, 0, 150000, 10000, 0, 0, hooks);
  baseBallDataList.emplace_back(BallType::POISON, 5, 5, 0, 0, 50000, 120000, 0, 0, hooks);
}

void DataManager::InitBallCount() {
  ballCountDic.clear();
  totalBallCount = 0;
  for (const BaseBallData& row : baseBallDataList) {
    // The balls of all kinds together never pass the field's limit (a
    // hand-edited million would hang the game): a save that holds more keeps
    // the first kinds' balls and drops the rest, logged. None hold fewer than none.
    const int count =
        BringIntoRange(SaveKeys::Name(SaveKey::BallCount, ToInt(row.ballType)),
                       SaveKeys::Read<SaveKey::BallCount>(Prefs(), ToInt(row.ballType)), 0,
                       std::max(0, ballMaxCount - totalBallCount));
    ballCountDic[row.ballType] = count;
    totalBallCount = SaturatingAdd(totalBallCount, count);
  }
}

void DataManager::InitTempBallData() {
  tempBallDataList.clear();
  tempBallDataList.reserve(baseBallDataList.size());
  for (std::size_t i = 0; i < baseBallDataList.size(); ++i) {
    tempBallDataList.emplace_back(*this, baseBallDataList[i], static_cast<int>(i));
  }
}

TempBallData* DataManager::GetTempBallData(BallType bt) {
  for (TempBallData& ball : tempBallDataList) {
    if (ball.ballType == bt) return &ball;
  }
  return nullptr;
}

const TempBallData* DataManager::GetTempBallData(BallType bt) const {
  for (const TempBallData& ball : tempBallDataList) {
    if (ball.ballType == bt) return &ball;
  }
  return nullptr;
}

void DataManager::AddBallCount(BallType bt, int count) {
  int& owned = ballCountDic[bt];
  owned = SaturatingAdd(owned, count);
  SaveKeys::Write<SaveKey::BallCount>(Prefs(), owned, ToInt(bt));
  totalBallCount = SaturatingAdd(totalBallCount, count);
  CallHook(hooks.mainPanelUpdateBallCount);
}

void DataManager::RemoveBallCount(BallType bt, int count) {
  int& owned = ballCountDic[bt];
  owned = SaturatingAdd(owned, -count);
  SaveKeys::Write<SaveKey::BallCount>(Prefs(), owned, ToInt(bt));
  totalBallCount = SaturatingAdd(totalBallCount, -count);
  CallHook(hooks.mainPanelUpdateBallCount);
}

int DataManager::GetBallCount(BallType bt) const {
  const auto found = ballCountDic.find(bt);
  return found == ballCountDic.end() ? 0 : found->second;
}

void DataManager::ResetBallCount() {
  constexpr int kNone = SaveKeys::Default<SaveKey::BallCount>();
  for (const BaseBallData& row : baseBallDataList) {
    SaveKeys::Write<SaveKey::BallCount>(Prefs(), kNone, ToInt(row.ballType));
    ballCountDic[row.ballType] = kNone;
  }
  totalBallCount = 0;
}

}  // namespace pellmire
