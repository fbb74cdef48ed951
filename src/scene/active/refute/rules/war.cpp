/*
 * Computes the hit points of a war's sides and decides whether an attack may start. Rows become
 * members, sumBlood adds them up into a SideBlood, and percentOf turns that into an exact and a
 * shown percentage. refusalOf uses the shown one to protect the enemy leader while the alliance
 * still has enough blood.
 */
#include "scene/active/refute/rules/war.hpp"

#include <cmath>

#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace refute {
namespace {

constexpr double smallestShown = 0.01;

}  // namespace

Member Member::from(const Value& row) {
  return {.userID = row[1].integer(),
          .name = row[2].text(),
          .post = row[3].asInt(),
          .hp = row[4].integer(),
          .figureID = row[5].asInt(),
          .officeLV = row[6].asInt(),
          .honorID = row[7].asInt(),
          .fashionID = row[8].asInt()};
}

void orderMembers(std::vector<Member>& members) {
  tablelib::bubbleSort(members, [](const Member& a, const Member& b) {
    return a.post != b.post ? a.post < b.post : a.userID < b.userID;
  });
}

SideBlood sumBlood(const std::vector<Member>& members, const std::map<int, int64_t>& bloodConfigIndex) {
  SideBlood side;
  for (const Member& member : members) {
    const auto full = bloodConfigIndex.find(member.post);
    // Fallen members still count towards the total, so the percentage drops as they fall. A post
    // without a configured value adds nothing.
    side.total = mathlib::added(side.total, full == bloodConfigIndex.end() ? 0 : full->second);
    side.left = mathlib::added(side.left, member.hp);
    ++side.members;
    if (member.isAlive()) ++side.alive;
    if (member.post == static_cast<int>(Post::leader)) side.leader = member;
  }
  return side;
}

Percent getBloodNum(double ratio) {
  const double percent = ratio * 100;
  double shown = numlib::numPointTwoCeil(percent);
  // A ratio of 0.00001 is 0.001 percent and shows as 0.01; only a ratio of exactly 0 or less
  // escapes this floor.
  if (percent <= smallestShown && ratio > 0) shown = smallestShown;
  return {percent, shown};
}

Percent percentOf(const SideBlood& side) {
  // Avoids dividing by zero for an empty side or one without configured values; both percentages
  // are then 0.
  if (side.total <= 0) return {};
  return getBloodNum(static_cast<double>(side.left) / static_cast<double>(side.total));
}

// The first matching refusal wins, so the order of the checks decides which text the player sees.
std::optional<std::string> refusalOf(const AttackCheck& check) {
  if (!check.isRoundFighting || !check.isWithinHours)
    return stringUtil::format("每日{1}-{2}点可进行论战", check.pStart, check.pEnd);
  if (check.isEliminated) return "大人已被淘汰";
  if (check.targetHP && *check.targetHP <= 0) return "目标已被淘汰";
  if (check.isVisitRunning) return "已有门客正在战斗中！";
  // The leader rule ends once at most one enemy is alive; otherwise a leader left alone could stay
  // out of reach.
  if (!check.enemy || check.enemy->alive <= 1) return std::nullopt;
  const bool isLeader = check.enemy->leader && check.enemy->leader->userID == check.targetID;
  // The comparison uses the shown percentage and includes equality: with a threshold of 30, a
  // shown 30 refuses and 29.99 allows.
  if (check.fightType == AttackKind::attack && isLeader && check.threshold <= percentOf(*check.enemy).shown)
    return stringUtil::format("联盟血量低于{1}%前无法挑战或追捕盟主", check.threshold);
  return std::nullopt;
}

}  // namespace refute
