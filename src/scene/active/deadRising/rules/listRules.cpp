/*
 * Builds the marked-up lines and cards that the siege's lists show, from rows already read and the
 * configuration. The functions keep no state and change none: the current time, the buffs and the
 * area labels come in as arguments, so equal input gives equal text. deployCard and campText
 * gather several lines for one entry, and the countdown helpers return nullopt once the arrival
 * has passed, which leaves the wording of that case to the caller.
 */
#include "scene/active/deadRising/rules/listRules.hpp"

#include <cmath>

#include "tools/markup.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace deadRising {

// Kinds outside 1 to kindCount have no picture. Kind 3 gives "area_3.png" with isArea and "3.png"
// without it.
std::optional<std::string> battlePicture(int kind, bool isArea) {
  if (kind < 1 || kind > kindCount) return std::nullopt;
  return concat("assets/newImage/scene/deadRising/zombie/battleRole/", isArea ? "area_" : "", kind, ".png");
}

// The added part appears only when the buff raises the damage: 100 and 120 show 100 followed by
// +20, while equal values show 100 alone.
std::string gateDamageLine(int64_t base, int64_t withBuff) {
  if (withBuff > base)
    return markup::format("城门伤害：<text color = 'e2dacb' >{1}</text><text color = '6CFF00'>+{2}</text>",
                          base, withBuff - base);
  return markup::format("城门伤害：<text color = 'e2dacb' >{1}</text>", base);
}

std::string hpPair(double hp, double full) { return concat(numlib::YW(hp, 3), "/", numlib::YW(full, 3)); }

std::string incomingCountLine(int64_t onMap, int64_t mapCap) {
  // A cap of zero or less means there is no limit to show, so the count stands alone.
  if (mapCap <= 0) return markup::format("僵尸数量：<text color = '6CFF00'>{1}</text>", onMap);
  // The colour changes when the cap is reached, not when it is passed: 50 of 50 already has the
  // warning colour.
  const char* color = onMap >= mapCap ? "DF320A" : "6CFF00";
  return markup::format("僵尸数量：<text color = '{1}'>{2}/{3}</text>", color, onMap, mapCap);
}

std::optional<std::string> deployCountdown(int64_t arrival, int64_t now) {
  // Compared before subtracting: the arrival comes from an answer and may lie anywhere in the range.
  if (arrival <= now) return std::nullopt;
  return markup::format("抵达倒计时：<text color = '6cff00' >{1}</text>", timelib::format(arrival - now));
}

std::optional<std::string> incomingCountdown(int64_t arrival, int64_t now) {
  return deployCountdown(arrival, now);
}

namespace {

// Takes doubles because the share of an eliminated camp need not be a whole number.
std::string gainLine(double score, double points) {
  return markup::format("<text color = '6CFF00'>（活动分数+{1}，活动积分+{2}）</text>", score, points);
}

}  // namespace

// Starts from the message's HP and the kind's plain gate damage, and each status then overrides
// what it knows better. The buffs count only while the zombie is on its way.
DeployCard deployCard(const DeployMsg& message, const ZombieKind& kind, const BuffTable& targetBuffs,
                      double eliminatedPercent, int64_t now) {
  DeployCard card{.fullHP = message.fullHP, .gateDamage = kind.gateDamage};
  switch (message.status) {
    case DeployStatus::onTheWay: {
      card.fullHP = buffed(kind.baseHP, buffOf(targetBuffs, Buff::hp));
      card.gateDamage = buffed(kind.gateDamage, buffOf(targetBuffs, Buff::damage));
      const std::optional<std::string> countdown = deployCountdown(message.arrival, now);
      // Once the arrival has passed but the status still says on the way, the card stops counting
      // and shows that the result is being settled.
      card.isCounting = countdown.has_value();
      card.time = countdown.value_or("抵达倒计时：<text color = 'df320a' >结算中</text>");
      break;
    }
    case DeployStatus::killed:
      card.time = "抵达倒计时：<text color = 'DF320A'>已被击杀</text>";
      card.time2 = markup::format("<text color = 'DF320A'>（击杀者：{1}）</text>", message.killerName);
      break;
    case DeployStatus::arrived:
      // After the arrival the damage that was really dealt replaces the kind's figure.
      card.gateDamage = message.gateDamage;
      card.time =
          markup::format("抵达倒计时：<text color = '6CFF00'>已抵达 城门血量-{1}</text>", message.gateDamage);
      card.time2 = gainLine(static_cast<double>(kind.killScore), static_cast<double>(kind.killPoints));
      break;
    case DeployStatus::targetOut:
      card.time = "抵达倒计时：<text color = 'ffffff'>该阵营已淘汰</text>";
      // The cast comes before the division so that fractions survive: a score of 15 at 50 percent
      // gives 7.5.
      card.time2 = gainLine(static_cast<double>(kind.dispatchScore) * eliminatedPercent / 100,
                            static_cast<double>(kind.dispatchPoints) * eliminatedPercent / 100);
      break;
  }
  return card;
}

// Shows a total with its change since the stored value: 120 against 100 ends in "(+20)". A fall
// needs no sign of its own, as the negative number brings it, and no change leaves the brackets
// out.
std::string offlineTotal(const std::string& name, int64_t now, int64_t stored) {
  const int64_t change = mathlib::subtracted(now, stored);
  if (change > 0) return concat(name, "：", now, "(+", change, ")");
  if (change < 0) return concat(name, "：", now, "(", change, ")");
  return concat(name, "：", now);
}

DefenceText defenceText(const DefenceMsg& message, const std::string& kindName, const std::string& areaLabel,
                        bool isArea) {
  // A wave has no single zombie or sender, so it returns before the title with kind and number is
  // built.
  if (message.kind == DefenceKind::wave)
    return {"僵尸来袭", "城外出现一大波僵尸，请大人火速赶往前线抵御僵尸", ""};
  DefenceText text{concat(kindName, "（编号：", message.zombieID, "）"), "", ""};
  switch (message.kind) {
    case DefenceKind::dispatched:
      text.body =
          isArea
              ? markup::format("被 <text color = 'F2B660'>{1}（{2}）</text> 派遣在我方城外，望大人早做准备",
                               message.name, areaLabel)
              : markup::format(
                    "被 <text color = 'F2B660'>{1}（{2}，{3}）</text> 派遣在我方城外，望大人早做准备",
                    message.name, areaLabel, message.alliance);
      break;
    case DefenceKind::killed:
      text.body =
          markup::format("在城外被 <text color = 'F2B660'>{1}</text> 成功击杀，城门安然无恙", message.name);
      break;
    // Any kind not handled above is told as a zombie that reached the gate, and this is the only
    // case that fills the battle line.
    default:
      text.body = "逼近城门，我方未能及时歼灭";
      text.battle = markup::format("对战信息：城门血量-{1}", message.gateDamage);
  }
  return text;
}

// With isArea the camp is a whole server, so the label is its name; otherwise the alliance's name
// comes first and the label goes in brackets.
CampText campText(const CampRow& camp, const std::string& areaLabel, bool isArea, int64_t fullGateHP) {
  CampText text;
  text.name = isArea ? areaLabel : concat(camp.allianceName, "（", areaLabel, "）");
  text.members = markup::format(
      isArea ? "区服人数：<text color = '6CFF00'>{1}</text>" : "联盟人数：<text color = '6CFF00'>{1}</text>",
      camp.members);
  text.power =
      markup::format("总势力：<text color = '6CFF00'>{1}</text>", numlib::Y(static_cast<double>(camp.power)));
  text.gate = markup::format("城门血量：<text color = 'e2dacb'>{1}/{2}</text>",
                             numlib::Y(static_cast<double>(camp.gateHP)), fullGateHP);
  // A full HP of zero or less gives 0 percent instead of a division by zero; 50 of 200 gives 25.
  text.gatePercent =
      fullGateHP > 0 ? static_cast<double>(camp.gateHP) / static_cast<double>(fullGateHP) * 100 : 0;
  return text;
}

}  // namespace deadRising
