/*
 * Creates a skill from its table row and works out its value and the experience for the next
 * level, at the skill's own level unless another is given.
 */
#include "model/servantSkill.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

std::optional<ServantSkill> ServantSkill::of(std::optional<int> skillID, std::optional<int> servantID) {
  if (!skillID || !servantID) {
    logging::error(skillID ? "门客ID为空，技能初始化错误！" : "技能ID为空，技能初始化错误！");
    return std::nullopt;
  }
  const Value& row = serverData::table("servantSkill")[*skillID];
  return ServantSkill{.skillID = *skillID,
                      .servantID = *servantID,
                      .name = row["name"].text(),
                      .effectTxt = row["effectTxt"].text(),
                      .initial = row["initial"].number(),
                      .expList = row["expList"].integers()};
}

double ServantSkill::getValue(std::optional<int> level) const {
  // An initial of 5 at level 4 gives 0.2.
  return initial / 100 * level.value_or(skillLV);
}

std::optional<int64_t> ServantSkill::getUpNeedExp(std::optional<int> level) const {
  // Asks for the level after this one, added in 64 bits so that it cannot overflow an int.
  const int64_t* need = tablelib::at(expList, int64_t{level.value_or(skillLV)} + 1);
  return need ? std::optional(*need) : std::nullopt;
}

bool ServantSkill::getIsCanUpByExp() const {
  const Servant* owner = userModel::servant(servantID);
  const auto need = getUpNeedExp();
  // The experience belongs to the servant, not to the skill, and is only compared here, not spent.
  return owner && need && *need <= owner->skillExp;
}
