/*
 * Builds the boss part of the report from the field's BossFight and from DataManager. Once a fight
 * has begun or ended, fight.data describes the boss and SkillReport adds each skill's state.
 * Before that, the values come from the boss the current level would bring, with its skills
 * "Waiting".
 */
#include "app/report/boss_report.h"

#include <string>

#include "game/field/brick.h"
#include "game/field/game_play_manager.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

nlohmann::json SkillReport(const BossFight& fight, const BossSkillData& skill) {
  nlohmann::json entry = {{"type", std::string(Name(skill.bossSkillType))},
                          {"timeType", std::string(Name(skill.bossSkillTimeType))}};
  // The answer for a skill without a timer. A timer of the same type replaces it and adds the
  // times, so cdTime, durationTime and actionRunning are missing for the others.
  std::string state = fight.IsDisabled(skill.bossSkillType) ? "Disabled" : "AllTime";
  for (const auto& timer : fight.timers) {
    if (timer->bossSkillData().bossSkillType != skill.bossSkillType) continue;
    state = std::string(Name(timer->State()));
    entry["cdTime"] = timer->curCdTime();
    entry["durationTime"] = timer->curDurationTime();
    entry["actionRunning"] = timer->ActionRunning();
  }
  entry["state"] = state;
  return entry;
}

}  // namespace

nlohmann::json BuildBossReport(const GamePlayManager& field) {
  const BossFight& fight = field.bossFight;
  nlohmann::json report = {
      {"inFight", fight.InFight()},
      {"phase", std::string(Name(fight.phase))},
      {"bossLevel", DataManager::Instance().Bosses().Level()},
      {"nextFightHp", field.NextFightHp().ToString()},
  };
  // Before any fight: the boss the next fight would meet.
  const bool fought = fight.phase != BossFightPhase::None || fight.lastEnd.bossLevel > 0;
  // After a fight this stays the level fought, which may differ from bossLevel above.
  const int bossLevel = fought ? fight.data.bossLevel : DataManager::Instance().Bosses().Level();
  report["fightBossLevel"] = bossLevel;
  report["bossType"] = std::string(Name(fought ? fight.data.bossType : BossTypeOfLevel(bossLevel)));
  // Zero outside a fight, and also in one while there is no boss brick to ask.
  report["hp"] = fight.InFight() && field.bossBrick != nullptr ? field.bossBrick->bossHp.ToString()
                                                               : BigNumber().ToString();
  report["fullHp"] = fought ? fight.data.hp.ToString() : field.NextFightHp().ToString();
  report["shieldUp"] = field.bossBrickInShield;
  // -1 means no fight, as 0 could be a real time left.
  report["timeLeftSeconds"] = fight.InFight() ? fight.TimeLeftSeconds() : -1;
  nlohmann::json skills = nlohmann::json::array();
  if (fought) {
    for (const BossSkillData& skill : fight.data.bossSkillList)
      skills.push_back(SkillReport(fight, skill));
  } else {
    // The next boss's skills, none of them counting yet.
    for (const BossSkillData& skill : InitBossSkill(BossTypeOfLevel(bossLevel))) {
      skills.push_back({{"type", std::string(Name(skill.bossSkillType))},
                        {"timeType", std::string(Name(skill.bossSkillTimeType))},
                        {"state", "Waiting"}});
    }
  }
  report["skills"] = skills;
  // The key is left out until a fight has ended.
  if (fight.lastEnd.bossLevel > 0) {
    report["lastEnd"] = {{"result", std::string(Name(fight.lastEnd.result))},
                         {"bossLevel", fight.lastEnd.bossLevel},
                         {"rewardSkillPoints", fight.lastEnd.rewardCount}};
  }
  return report;
}

}  // namespace pellmire
