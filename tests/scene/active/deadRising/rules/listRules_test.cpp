/*
 * Checks the rules that turn the siege event's numbers into list lines and cards, with plain
 * values and without starting a game. Most results are whole strings, so wording, markup and even
 * the letter case of the colours count. The time is passed in as a constant, which keeps
 * countdowns the same on each run. Some cases use numbers at the ends of the integer range to show
 * that the results hold there and do not wrap around.
 */
#include "scene/active/deadRising/rules/listRules.hpp"

#include <gtest/gtest.h>

#include "scene/active/deadRising/rules/mapRules.hpp"
#include "tools/markup.hpp"

namespace deadRising {
namespace {

constexpr int64_t now = 1'700'000'000;

TEST(DeadRisingListRules, GateDamageShowsTheBuffAsAnExtra) {
  // 501 with 10 percent is 551.1 and goes up to 552, whereas 1000 gives exactly 1100. The huge
  // buff stops at 2^63 - 1024, the largest double below 2^63, because the next one no longer fits
  // into the integer.
  EXPECT_EQ(buffed(501, 10), 552);
  EXPECT_EQ(buffed(1000, 10), 1100) << "an exact product is not rounded up";
  EXPECT_EQ(buffed(std::numeric_limits<int64_t>::max(), 1e300), std::numeric_limits<int64_t>::max() - 1023)
      << "a damaged buff holds at the top";
  // The extra is the difference between the two arguments, 552 - 501 = 51. When both are equal, as
  // with a buff of 0, it is left out.
  EXPECT_EQ(gateDamageLine(501, buffed(501, 10)),
            "城门伤害：<text color = 'e2dacb' >501</text><text color = '6CFF00'>+51</text>");
  EXPECT_EQ(gateDamageLine(501, buffed(501, 0)), "城门伤害：<text color = 'e2dacb' >501</text>");
}

TEST(DeadRisingListRules, TheListCountIsRedAtTheCapTheMapsAboveIt) {
  // At 500 of 500 the list is red and the map's line still green; at 499 the list is green too. A
  // cap of 0 counts as no cap: it is not shown, and 700 stays green.
  EXPECT_EQ(incomingCountLine(500, 500), "僵尸数量：<text color = 'DF320A'>500/500</text>");
  EXPECT_EQ(incomingCountLine(499, 500), "僵尸数量：<text color = '6CFF00'>499/500</text>");
  EXPECT_EQ(incomingCountLine(700, 0), "僵尸数量：<text color = '6CFF00'>700</text>");
  EXPECT_EQ(zombieCountLine(500, 500), "僵尸数量：<text color = '6CFF00'>500/500</text>");
}

TEST(DeadRisingListRules, ADispatchCardReadsByItsState) {
  const ZombieKind kind{.kind = 2,
                        .baseHP = 1000,
                        .gateDamage = 501,
                        .killScore = 6,
                        .killPoints = 7,
                        .dispatchScore = 30,
                        .dispatchPoints = 30};
  // The card below shows 1000 HP as 1100 and 501 gate damage as 552, 10 percent more on both.
  const BuffTable buffs{10, 0, 10};
  struct Case {
    DeployStatus status;
    int64_t arrival;
    int64_t fullHP, gateDamage;
    const char *time, *time2;
    bool isCounting;
  };
  // On the way, HP and damage come from the kind and its buffs. In the other states the HP is the
  // message's 900, and the damage is its 640 on arrival but the kind's plain 501 otherwise. The
  // countdown runs while the arrival lies after now: 65 seconds give 00:01:05, an arrival at now
  // is already being settled. The smallest possible arrival must read the same and not wrap into a
  // countdown. A target that is out pays 50 percent of 30, which is 15.
  const std::vector<Case> cases{
      {DeployStatus::onTheWay, now + 65, 1100, 552, "抵达倒计时：<text color = '6cff00' >00:01:05</text>", "",
       true},
      {DeployStatus::onTheWay, now, 1100, 552, "抵达倒计时：<text color = 'df320a' >结算中</text>", "",
       false},
      {DeployStatus::onTheWay, std::numeric_limits<int64_t>::min(), 1100, 552,
       "抵达倒计时：<text color = 'df320a' >结算中</text>", "", false},
      {DeployStatus::killed, 0, 900, 501, "抵达倒计时：<text color = 'DF320A'>已被击杀</text>", "", false},
      {DeployStatus::arrived, 0, 900, 640, "抵达倒计时：<text color = '6CFF00'>已抵达 城门血量-640</text>",
       "<text color = '6CFF00'>（活动分数+6，活动积分+7）</text>", false},
      {DeployStatus::targetOut, 0, 900, 501, "抵达倒计时：<text color = 'ffffff'>该阵营已淘汰</text>",
       "<text color = '6CFF00'>（活动分数+15，活动积分+15）</text>", false},
  };
  for (const Case& c : cases) {
    const DeployMsg message{.status = c.status,
                            .kind = 2,
                            .killerName = "林<b>",
                            .arrival = c.arrival,
                            .fullHP = 900,
                            .gateDamage = 640};
    const DeployCard card = deployCard(message, kind, buffs, 50, now);
    SCOPED_TRACE(int(c.status));
    EXPECT_EQ(card.fullHP, c.fullHP);
    EXPECT_EQ(card.gateDamage, c.gateDamage);
    EXPECT_EQ(card.time, c.time);
    if (c.status == DeployStatus::killed)
      EXPECT_EQ(card.time2, concat("<text color = 'DF320A'>（击杀者：", markup::escape("林<b>"), "）</text>"))
          << "a player's name is shown as written";
    else
      EXPECT_EQ(card.time2, c.time2);
    EXPECT_EQ(card.isCounting, c.isCounting);
  }
  // Half of 25 and of 3 are 12.5 and 1.5, neither of which may be rounded.
  const ZombieKind odd{.kind = 2, .dispatchScore = 25, .dispatchPoints = 3};
  EXPECT_EQ(deployCard({.status = DeployStatus::targetOut, .kind = 2}, odd, buffs, 50, now).time2,
            "<text color = '6CFF00'>（活动分数+12.5，活动积分+1.5）</text>")
      << "a fallen target's share keeps its fraction";
}

TEST(DeadRisingListRules, OfflineTotalsCompareWithTheStoredCounts) {
  // The change is current less stored: 4 - 2 gives +2 and 3 - 5 gives -2. Without a change the
  // bracket is left out, at 0 as well as at 1.
  const std::array<int64_t, kindCount> stored{2, 0, 5, 1, 0}, current{4, 0, 3, 1, 2};
  const std::array<const char*, kindCount> expected{"甲：4(+2)", "甲：0", "甲：3(-2)", "甲：1", "甲：2(+2)"};
  for (size_t kind = 0; kind < kindCount; ++kind)
    EXPECT_EQ(offlineTotal("甲", current[kind], stored[kind]), expected[kind]);
  // A damaged stored count: the change holds at the ends of the range.
  EXPECT_EQ(offlineTotal("甲", 4, INT64_MIN), "甲：4(+9223372036854775807)");
  // 0 less the largest value is one above the smallest, so this result is exact.
  EXPECT_EQ(offlineTotal("甲", 0, INT64_MAX), "甲：0(-9223372036854775807)");
}

TEST(DeadRisingListRules, DefendMessagesNameWhoDidWhat) {
  const DefenceMsg dispatched{.kind = DefenceKind::dispatched,
                              .zombieKind = 1,
                              .name = "沈云舟",
                              .alliance = "凌云阁",
                              .zombieID = 42};
  EXPECT_EQ(defenceText(dispatched, "小僵尸", "1区", false).body,
            "被 <text color = 'F2B660'>沈云舟（1区，凌云阁）</text> 派遣在我方城外，望大人早做准备");
  // The last argument stands for server camps, where the alliance is dropped and the area stays.
  EXPECT_EQ(defenceText(dispatched, "小僵尸", "1区", true).body,
            "被 <text color = 'F2B660'>沈云舟（1区）</text> 派遣在我方城外，望大人早做准备");
  EXPECT_EQ(defenceText(dispatched, "小僵尸", "1区", true).title, "小僵尸（编号：42）");
  const DefenceText hit =
      defenceText({.kind = DefenceKind::arrived, .gateDamage = 800}, "鬼王", "1区", false);
  EXPECT_EQ(hit.body, "逼近城门，我方未能及时歼灭");
  EXPECT_EQ(hit.battle, "对战信息：城门血量-800");
  // A wave has no sender, so empty names are enough: it has a title of its own and no battle line.
  const DefenceText wave = defenceText({.kind = DefenceKind::wave}, "", "", false);
  EXPECT_EQ(wave.title, "僵尸来袭");
  EXPECT_TRUE(wave.battle.empty());
  EXPECT_EQ(defenceText({.kind = DefenceKind::killed, .name = "裴知远"}, "", "", false).body,
            "在城外被 <text color = 'F2B660'>裴知远</text> 成功击杀，城门安然无恙");
}

TEST(DeadRisingListRules, ACampRowNamesAllianceOrServer) {
  const CampRow camp{.allianceName = "天策府", .gateHP = 25000, .power = 2'850'000, .members = 29};
  // The same camp is read both ways, and the flag decides between alliance and server. A gate of
  // 25000 out of 100000 is 25 percent, and a power of 2,850,000 is written as 285 units of ten
  // thousand.
  const CampText alliance = campText(camp, "2区", false, 100000),
                 server = campText(camp, "2区", true, 100000);
  EXPECT_EQ(alliance.name, "天策府（2区）");
  EXPECT_EQ(alliance.members, "联盟人数：<text color = '6CFF00'>29</text>");
  EXPECT_EQ(server.name, "2区");
  EXPECT_EQ(server.members, "区服人数：<text color = '6CFF00'>29</text>");
  EXPECT_EQ(alliance.power, "总势力：<text color = '6CFF00'>285万</text>");
  EXPECT_EQ(alliance.gate, "城门血量：<text color = 'e2dacb'>25000/100000</text>");
  EXPECT_DOUBLE_EQ(alliance.gatePercent, 25);
}

}  // namespace
}  // namespace deadRising
