// The store's side of the boss fights: the boss of a level with its texts.
#include <string>
#include <vector>

#include "game/state/boss_data.h"
#include "game/state/boss_skill_def.h"
#include "game/state/data_manager.h"

namespace pellmire {

namespace {

std::string Number(float value) {
  // "5" for the whole seconds the table holds, "2.5" otherwise.
  std::string text = std::to_string(value);
  // The text has six decimals: "2.500000" becomes "2.5", and "10.000000" becomes "10." because the
  // search stops at the point and spares the zero before it.
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string KindName(const DataManagerHooks& hooks, BallType kind) {
  return hooks.GetString(std::string(Name(kind)) + "_n");
}

// Two items of a list as the language writes them ("a, b" in English, "a、b"
// in Chinese): the string table's "listJoin" holds the pattern, a pattern and
// not a bare separator because the tables trim the blanks around a text.
std::string JoinList(const DataManagerHooks& hooks, const std::string& first,
                     const std::string& second) {
  if (hooks.GetString("listJoin").empty()) return first + ", " + second;
  return hooks.GetFormatString("listJoin", {first, second});
}

std::string SkillDesc(const DataManagerHooks& hooks, const BossSkillData& skill) {
  const BossSkillDef& def = DefOf(skill.bossSkillType);
  const std::string key(def.descKey);
  const std::string cd = std::to_string(skill.cdTime);
  switch (def.descArgs) {
    case BossSkillDescArgs::CooldownAndPercent:
      return hooks.GetFormatString(key, {cd, std::to_string(skill.skillValue)});
    case BossSkillDescArgs::Kinds: {
      std::string kinds;
      for (const BallType kind : {skill.ballType1, skill.ballType2}) {
        if (kind == BallType::None) continue;
        kinds =
            kinds.empty() ? KindName(hooks, kind) : JoinList(hooks, kinds, KindName(hooks, kind));
      }
      return hooks.GetFormatString(key, {kinds});
    }
    case BossSkillDescArgs::Cooldown:
      return hooks.GetFormatString(key, {cd});
    case BossSkillDescArgs::CooldownKindAndDuration:
      return hooks.GetFormatString(
          key, {cd, KindName(hooks, skill.ballType1), Number(skill.durationTime)});
    case BossSkillDescArgs::CooldownAndDuration:
      return hooks.GetFormatString(key, {cd, Number(skill.durationTime)});
  }
  return key;
}

}  // namespace

BossBrickData DataManager::GetBossBrickData(int bossLevel) const {
  BossBrickData data;
  data.bossLevel = bossLevel;
  data.bossType = BossTypeOfLevel(bossLevel);
  data.hp = GetBossHp(bossLevel);
  data.name = hooks.GetString(std::string(Name(data.bossType)) + "_bn");
  data.bossSkillList = InitBossSkill(data.bossType);
  for (BossSkillData& skill : data.bossSkillList) {
    skill.bossSkillName = hooks.GetString(std::string(DefOf(skill.bossSkillType).nameKey));
    skill.bossSkillDesc = SkillDesc(hooks, skill);
  }
  return data;
}

}  // namespace pellmire
