/*
 * Builds the rule page as pairs of a label and a text, in display order. The first rule of a group
 * carries the group's label, and the following ones carry the indent so that their texts line up.
 * Item names come from the siege's item ids and the one-key limits from the player's data, so the
 * model must hold both before the page is built.
 */
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

// Five ideographic spaces and one plain one line up with the labels of four characters.
constexpr const char* indent = "\u3000\u3000\u3000\u3000\u3000 ";

}  // namespace

RuleTexts ChuHanBattleViewModel::ruleExtract() const {
  const std::string certificate = propModel::getPropName(siege.generalCertificate);
  const std::string voucher = propModel::getPropName(siege.participantVoucher);
  const PlayerData& player = userModel::data();
  // Numbering is written into the texts by hand and starts again at 1 in each group, so an
  // inserted rule shifts those after it. Only texts passed through format have placeholders
  // filled: a oneKeyNeedVIP of 5 gives "VIP5".
  return {
      {"玩法规则： ",
       // clang-format off
       stringUtil::format("1.拥有【{1}】【{2}】的玩家方可参与活动，通过前置活动的区服配置分为两个阵营进行对抗，前置活动中获得将军文牒的玩家将以两边阵营的将军供对方阵营玩家进攻，当存活武将均为同一阵营时，该阵营获胜；最终，以淘汰时间和承受伤害进行将军排名，个人造成伤害进行个人排名，活动结束后玩家可领取相应奖励；",
           // clang-format on
           certificate, voucher)},
      {indent,
       "2.活动以衙门论战为战斗方式论战敌方将军，进行随机/挑战/追捕战斗，战斗次数、额外战斗次数与本区衙门一致"
       "（每日0点重置次数）；"},
      {indent, "3.玩家每击败对方将军一名门客其承受伤害加1点，玩家造成伤害加1点（追捕翻倍）。"},
      {"淘汰规则： ",
       stringUtil::format("1.前置活动中获得【{1}】将作为本区服范围内的将军出战；", certificate)},
      {indent,
       "2.将军以承受伤害从低到高进行排名，根据淘汰轮次每轮将淘汰排名最后的将军或者排名后几名的将军；"},
      {indent, "3.已被淘汰的将军不会被匹配、挑战、追捕，但仍可以以参战玩家的身份论战敌方阵营将军；"},
      {indent, "4.将军的承受伤害每轮淘汰结束后将不会清空，累积至活动结束。"},
      {"排名规则： ", "1.将军以承受伤害从低到高进行排名，已淘汰的将军以淘汰时间从新到旧排名；"},
      {indent, "2.玩家以对敌方阵营将军的造成伤害进行排名；"},
      {indent, "3.最终存活且承受伤害最低的将军为守城大将军。"},
      {"一键缉捕： ", stringUtil::format("1.VIP{1}解锁一键缉捕功能；", player.oneKeyNeedVIP)},
      {indent, stringUtil::format("2.一键缉捕在轮次结束前{1}分钟暂停使用；", player.oneKeyLimitTimeJuedi)},
      {indent, "3.可自行选择自动购买的加成档次；"},
      {indent, "4.当所需消耗的资源数不足时，当前场次不购买加成，直接进入战斗；"},
      {indent, "5.当门客血量为100%且指定购买档次为血量加成时，则不购买加成，直接进入战斗。"}};
}

}  // namespace chuHanBattle
