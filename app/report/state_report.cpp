/*
 * Flattens the store into one JSON object in three steps: single values first, then the
 * dictionaries keyed by enumeration, then the ball, prestige and skill lists. The small helpers
 * above the main function handle the repeated shapes. The store is read through a const reference,
 * and the result holds its own copies, so later changes to the store do not reach it.
 */
#include "app/report/state_report.h"

#include <string>

namespace pellmire {

namespace {

// Works for any map whose key type has a Name overload and whose values convert to JSON. Two keys
// with the same name would share one entry, and the later one would win. An empty map gives {}
// because the result starts as an object.
template <class Key, class Value>
nlohmann::json ByName(const std::map<Key, Value>& dic) {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [key, value] : dic)
    out[std::string(Name(key))] = value;
  return out;
}

// Levels, current values and next values go out as numbers, while the five costs go through
// ToString, so a reader must treat the costs as text.
nlohmann::json BallReport(const TempBallData& b) {
  return {
      {"ballType", Name(b.ballType)},
      {"ballIndex", b.ballIndex},
      {"powerLevel", b.powerLevel},
      {"speedLevel", b.speedLevel},
      {"power", b.power},
      {"nextPower", b.nextPower},
      {"finalPower", b.finalPower},
      {"speed", b.speed},
      {"nextSpeed", b.nextSpeed},
      {"uiShowSpeed", b.uiShowSpeed},
      {"finalSpeed", b.finalSpeed},
      {"finalSpeedSqr", b.finalSpeedSqr},
      {"extraBallLevel", b.extraBallLevel},
      {"extraBall", b.extraBall},
      {"nextExtraBall", b.nextExtraBall},
      {"rangeLevel", b.rangeLevel},
      {"range", b.range},
      {"nextRange", b.nextRange},
      {"newBallCost", b.newBallCost.ToString()},
      {"powerUpgradeCost", b.powerUpgradeCost.ToString()},
      {"speedUpgradeCost", b.speedUpgradeCost.ToString()},
      {"extraBallUpgradeCost", b.extraBallUpgradeCost.ToString()},
      {"rangeUpgradeCost", b.rangeUpgradeCost.ToString()},
  };
}

}  // namespace

nlohmann::json BuildStateReport(const DataManager& s) {
  // Some keys differ from the accessor they read: goldCount comes from RunGold, canUseGoldCount
  // from SpendableGold and clickDamage from TapDamage. Look a value up by its key here before
  // renaming either side, since the key is what readers of the report see.
  nlohmann::json out = {
      {"curLevel", s.curLevel},
      {"curBossLevel", s.Bosses().Level()},
      {"clickDamage", s.Counters().TapDamage()},
      {"laserLevel", s.Counters().LaserLevel()},
      {"laserDamage", s.Counters().LaserDamage()},
      {"moneyCount", s.Money().ToString()},
      {"blackBricksCount", s.BlackBricks().ToString()},
      {"goldCount", s.RunGold()},
      {"canUseGoldCount", s.SpendableGold()},
      {"skillPointsCount", s.SkillPoints()},
      {"defeatBrickCount", s.Counters().RunBricks()},
      {"defeatBlackBrickCount", s.Counters().BlackBricksBroken()},
      {"defeatBrickTotalCount", s.Counters().BricksBroken()},
      {"powerUpsCount", s.PowerUps().Charges()},
      {"prestigeCount", s.prestigeCount},
      {"totalBallCount", s.totalBallCount},
      {"showBallIndex", s.showBallIndex},
      {"reach101Level", s.reach101Level},
      {"showRateTip", s.showRateTip},
      {"showTrail", s.showTrail},
      {"powerUpAddDur", s.PowerUps().AddedDuration()},
      {"demonCoreDamageX2", s.PowerUps().DemonCoreX2()},
      {"doubleGold", s.DoubleGold()},
      {"ballMaxCount", s.ballMaxCount},
      {"prestigeLevelCompleteCashBonus", s.prestigeLevelCompleteCashBonus},
      {"prestigeBallSpeedIncrease", s.prestigeBallSpeedIncrease},
      {"prestigeBallPowerMultiplier", s.prestigeBallPowerMultiplier},
      {"laserCount", s.laserCount},
      // Skill flags.
      {"retainBlackBricksAfterPrestige", s.retainBlackBricksAfterPrestige},
      {"splashDamage4X", s.splashDamage4X},
      {"extraBallDamage2X", s.extraBallDamage2X},
      {"longPressDamage", s.longPressDamage},
      {"offlineCase10x", s.offlineCase10x},
      {"powerUpTimex2", s.powerUpTimex2},
      {"basicBallPowerx2", s.basicBallPowerx2},
      {"speedLimit", s.speedLimit},
      {"laserAlwaysDamageBlackBrick", s.laserAlwaysDamageBlackBrick},
  };
  out["ballCountDic"] = ByName(s.ballCountDic);
  out["powerUpStateDic"] = ByName(s.PowerUps().States());
  out["BallAlwaysDamageBlackBrickDic"] = ByName(s.BallAlwaysDamageBlackBrickDic);
  out["Retain2BallAfterClaimDic"] = ByName(s.Retain2BallAfterClaimDic);

  // List order is kept, so an element's position in the array is its position in the store's list.
  // An empty list gives [].
  nlohmann::json balls = nlohmann::json::array();
  for (const TempBallData& b : s.tempBallDataList)
    balls.push_back(BallReport(b));
  out["tempBallDataList"] = std::move(balls);

  nlohmann::json prestige = nlohmann::json::array();
  for (const PrestigeData& p : s.prestigeDataList) {
    // Unlike the ball costs, upgradeCost goes out as it is, without ToString.
    prestige.push_back({{"pType", Name(p.pType)},
                        {"curLevel", p.curLevel},
                        {"maxLevel", p.maxLevel},
                        {"upgradeCost", p.upgradeCost},
                        {"curValue", p.curValue},
                        {"nextValue", p.nextValue}});
  }
  out["prestigeDataList"] = std::move(prestige);

  nlohmann::json skills = nlohmann::json::array();
  for (const SkillData& k : s.skillDataList) {
    skills.push_back({{"treeId", k.treeId}, {"id", k.id}, {"isGet", k.isGet}});
  }
  out["skillDataList"] = std::move(skills);
  return out;
}

}  // namespace pellmire
