/*
 * Holds what tells the race kinds apart, their pictures, titles and rule texts, around one table
 * that raceKind() searches. Kinds outside the table get a fallback row, whose id differs from the
 * kind asked for; isPlayerRace() relies on that to turn unknown kinds away. raceRules() sends
 * rushes and player races down separate paths, and both end in one numbered list.
 */
#include "scene/active/rankRace/raceKinds.hpp"

#include "scene/shared/contest/contestRules.hpp"
#include "util/tablelib.hpp"

namespace rankRace {
namespace {

using RuleLines = std::vector<std::string>;

constexpr int oldRushKind = 5, firstRushKind = 101;
constexpr int powerRush = 102, intimacyRush = 103, yamenRush = 104, aptitudeRush = 105;

constexpr RaceKind kinds[] = {
    {1, 136, 1, 1, 0, "势力涨幅", "势力涨幅"},
    {2, 137, 2, 2, 0, "亲密度涨幅", "亲密度涨幅"},
    {3, 140, 3, 3, 0, "衙门涨幅", "衙门分数涨幅"},
    {4, 139, 4, 4, 0, "关卡涨幅", "关卡胜利数涨幅"},
    {6, 141, 4, 6, 0, "宴会分数涨幅", "宴会分数涨幅"},
    {7, 141, 4, 6, 0, "银两消耗", "银两消耗量"},
    {8, 141, 4, 6, 0, "粮食消耗", "粮食消耗量"},
    {9, 141, 4, 6, 0, "士兵消耗", "士兵消耗量"},
    {stageKind, 141, 4, 4, 0, "关卡进度", "当前关卡进度"},
    {aptitudeKind, 173, 6, 7, 0, "资质涨幅", "门客资质涨幅"},
    {oldRushKind, 138, 5, 1, 1, "经验涨幅", "联盟经验涨幅"},
    {firstRushKind, 138, 5, 1, 1, "经验涨幅", "联盟经验涨幅"},
    {powerRush, 139, 1, 2, 2, "势力涨幅", "联盟势力涨幅"},
    {intimacyRush, 137, 2, 3, 3, "亲密涨幅", "联盟亲密涨幅"},
    {yamenRush, 140, 3, 4, 4, "衙门涨幅", "联盟衙门涨幅"},
    {aptitudeRush, 196, 7, 6, 5, "资质涨幅", "联盟资质涨幅"},
};
constexpr RaceKind unknownKind{firstRushKind, 138, 5, 1, 1, "涨幅", "联盟涨幅"};

std::string rankedBy(const std::string& measure) {
  return concat("活动期间，按", measure, "进行排名，活动结束后按排名发放奖励。");
}

std::string tieRule(const char* subject) { return concat(subject, "相同时，先达到者排名靠前。"); }

RuleLines playerRules(int kind) {
  const RuleLines lines{rankedBy(concat("玩家的", raceKind(kind).measure)),
                        tieRule(kind == stageKind ? "进度" : "数值")};
  return kind == aptitudeKind ? tablelib::combineArray(lines, contest::aptitudeRules()) : lines;
}

RuleLines memberSumRules(int kind) {
  // The table's heading for the yamen rush leaves out the word for score, so its rules spell the
  // measure out.
  const char* growth = kind == yamenRush ? "衙门分数涨幅" : raceKind(kind).column;
  RuleLines lines{rankedBy(concat("联盟全体成员的", growth, "总和")),
                  tieRule(kind == yamenRush ? "分数" : "涨幅"),
                  concat("只有玩家在联盟内产生的", growth, "才计入该联盟。"),
                  concat("活动期间退出或被逐出联盟的玩家，其在该联盟产生的涨幅将被扣除；再加入原联盟或新联盟",
                         kind == aptitudeRush ? "后，涨幅从0开始计算。" : "，均不会增加联盟的涨幅。")};
  if (kind == yamenRush)
    lines.push_back("玩家退出或被逐出时，若其在联盟内的衙门分数涨幅为负，该负分仍留在联盟。");
  return lines;
}

RuleLines rushRules(int kind) {
  // Kinds 102 to 105 rank by the sum over an alliance's members; 5, 101 and unknown rushes get the
  // two short lines.
  RuleLines lines = kind >= powerRush && kind <= aptitudeRush
                        ? memberSumRules(kind)
                        : RuleLines{rankedBy(raceKind(kind).measure), tieRule("涨幅")};
  lines.push_back("可领奖的成员名单以活动结束时的联盟成员为准。");
  return tablelib::combineArray(lines, contest::mvpRules());
}

}  // namespace

// Unknown kinds from 101 up count as rushes too: 200 is a rush that looks like 101, while 12 is
// neither a rush nor a player race.
bool isRush(int kind) { return kind == oldRushKind || kind >= firstRushKind; }
bool isPlayerRace(int kind) { return !isRush(kind) && raceKind(kind).id == kind; }

const RaceKind& raceKind(int kind) {
  for (const RaceKind& known : kinds) {
    if (known.id == kind) return known;
  }
  return unknownKind;
}

RuleTexts raceRules(int kind) {
  return contest::numberedRules(isRush(kind) ? rushRules(kind) : playerRules(kind));
}

}  // namespace rankRace
