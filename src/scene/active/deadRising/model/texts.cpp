// The siege's own texts: the rules and what the kinds do.
#include "model/prop.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// The switch has no default, so a compiler can warn when a new Buff lacks a word. Both callers
// below deal with Buff::none before they ask.
const char* buffWord(Buff buff) {
  switch (buff) {
    case Buff::hp: return "血量";
    case Buff::speed: return "移速";
    case Buff::damage: return "伤害";
    case Buff::none: break;
  }
  return "";
}

}  // namespace

// A health buff of 10 percent reads "全体僵尸血量+10%"; a kind without a buff reads "无".
std::string DeadRisingViewModel::getZombieEffectByType(int kind) const {
  const ZombieKind& row = deadViewInfo.kind(kind);
  if (row.buff == Buff::none) return "无";
  return concat("全体僵尸", buffWord(row.buff), "+", numberText(row.buffPercent), "%");
}

// The variant with markup: the percentage is coloured, and a kind without a buff shows its speed
// word instead.
std::string DeadRisingViewModel::getZombiePropEffectByType(int kind) const {
  const ZombieKind& row = deadViewInfo.kind(kind);
  if (row.buff == Buff::none) return concat("移速", row.speedWord);
  return concat("全体", buffWord(row.buff), "<text color = '6CFF00'>+", numberText(row.buffPercent),
                "%</text>");
}

RuleTexts DeadRisingViewModel::ruleExtract() const {
  // Takes the heading's place on the follow-up lines of a section, so their text lines up under
  // the first line.
  const std::string indent = "\u3000\u3000\u3000\u3000\u3000 ";
  const OtherConfig& other = deadViewInfo.other;
  // Read by position: caps[0], caps[1] and caps[2] fill the slots for health, speed and damage in
  // the buff rule, so the order of the configuration and of that sentence must agree.
  const auto& caps = other.buffCaps;
  return {
      {"活动说明： ", stringUtil::fill("1.以{1}为单位的跨服活动，拥有【{2}】的玩家可参与本次活动守卫城门；",
                                       {isServerCamps ? "区服" : "联盟", propModel::getPropName(propID)})},
      {indent,
       "2."
       "活动中将在固定时间内随机刷新出僵尸，僵尸抵达城门时将扣除相应的城门血量（非活动时间，僵尸停止移动）"
       "；"},
      {indent, "3.当城门血量为0时，该阵营将被淘汰，无法派遣与被派遣僵尸；"},
      {indent, "4.活动结束时以城门血量进行阵营排名，以活动分数进行个人排名。"},
      {"战斗方式： ", "1.玩家可派遣门客攻打僵尸获取活动分数与积分；"},
      {indent, "2.每个门客每日有1次派遣次数与恢复次数，次日重置；"},
      {indent,
       stringUtil::fill(
           "3.击杀僵尸将有概率获得该僵尸的派遣次数，活动结束时清除（每个类型的僵尸派遣次数存储上限为{1}）。",
           {other.freeCap})},
      {"派遣僵尸： ",
       "1.活动中可消耗对应僵尸的派遣次数对其他阵营派遣僵尸，派遣的僵尸对城门造成伤害时将获得派遣奖励；"},
      {indent,
       stringUtil::fill(
           "2.有加血量、速度、伤害三种buff类型的僵尸，血量、速度、伤害叠加上限分别为{1}%、{2}%、{3}%；",
           {caps[0], caps[1], caps[2]})},
      {indent, "3.派遣次数不足时，可消耗道具进行派遣僵尸；"},
      {indent,
       stringUtil::fill(
           "4.阵营被淘汰时将无法进行僵尸派遣，被派遣的阵营淘汰时，未抵达城门的僵尸将获得{1}%的派遣收益；",
           {other.eliminatedPercent})},
      {indent,
       stringUtil::fill("5.当敌方地图僵尸数量达到{1}只上限时，无法对其进行僵尸派遣。", {other.mapCap})},
  };
}

}  // namespace deadRising
