/*
 * Builds the numbered fief rules for a rules dialog, filling fixed sentences with names and limits
 * from the configuration so that the text follows the settings in force.
 */
#include "scene/active/country/model/ruleTexts.hpp"

#include <string>

#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/rules/rules.hpp"

namespace country {
namespace {

// clang-format off
constexpr const char* punishmentRule = "恢复一次颁旨次数，成员需在任务有效期内完成任务，抗旨或不领旨的玩家将会受到君主惩罚（暂停领地福利效果或驱逐出领地）";
// clang-format on

}  // namespace

RuleTexts ruleExtract(const Config& config) {
  // Hours come from `base`: position 11 for a regained issue, 3 for changing fief and 9 for
  // rejoining the last one.
  const std::string lines[] = {
      "1.玩家使用【" + propModel::getPropName(foundingProp) + "】即可创建领地",
      "2.加入领地条件：" + userModel::getOfficeName(config.base[2].asInt()),
      "3.君主可消耗领地财富升级领地福利，成员均可享受领地福利",
      "4.君主可颁布圣旨，每" + hourChangeDay(config.hoursPerIssue()) + punishmentRule,
      "5.成员完成任务所上供资源越多，领地获得的领地财富越多",
      "6.君主可给成员赐予官职，有官职的成员将不会被剥夺俸禄与驱逐出领地（官职可随意替换人员）",
      "7.更换领地或被驱逐出领地后，" + hourChangeDay(config.hoursAt(3)) + "内无法更换领地，" +
          hourChangeDay(config.hoursAt(9)) + "内无法重新加入上一个领地",
  };
  RuleTexts rules;
  for (const std::string& line : lines) rules.push_back({.label = "", .text = line});
  return rules;
}

}  // namespace country
