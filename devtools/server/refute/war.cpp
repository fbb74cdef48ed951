/*
 * Shows one match of the knockout as a war between two alliances and ties it to the yamen contest
 * in which its duels are fought. warOf finds the match in the bracket and turns its result to the
 * side of the alliance asked for; fightingWar narrows that to the player's current, open war. The
 * contest is reached through debateOf, while hit points, reports and foes live in the account's
 * Knockout. seedDefences changes both, so it has to run before an answer that should show its
 * visits.
 */
#include "server/refute/war.hpp"

#include "server/calendar.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace server::refute {
namespace {

using server::yamen::FightType;

constexpr int softRefusal = -7;

// Kept with the account, so each round's visits are made once for each player.
struct Seeded {
  std::set<int> rounds;
};

}  // namespace

War warOf(Call& call, int roundID, int64_t area, int64_t allianceID) {
  Knockout& knockout = knockoutOf(call);
  // An allianceID of 0 means the player's alliance, and the area is then ignored.
  const int index = allianceID == 0 ? 0 : indexOf(call, area, allianceID);
  if (index < 0) refuse("联盟不在本次论战中");
  for (const Match& match : matchesOf(call, std::clamp(roundID, 1, rounds))) {
    if (match.one != index && match.two != index) continue;
    const int other = match.one == index ? match.two : match.one;
    if (other < 0) refuse("本轮轮空");
    // If the alliance stands second and match.result is 1, the comparison is true == false, so the
    // result is 2, a loss.
    const int result = match.result == 0 ? 0 : (match.result == 1) == (match.one == index) ? 1 : 2;
    // The pointers lead into the Knockout's own vector, which is filled once at seeding, so hits
    // made through them last.
    return {&knockout.alliances[static_cast<size_t>(index)], &knockout.alliances[static_cast<size_t>(other)],
            result, index == 0, match.roundID};
  }
  refuse("联盟已止步，无本轮论战");
}

yamen::Contest& debateOf(Call& call) {
  call.fields.set("rankType", type);
  return yamen::contestOf(call);
}

War fightingWar(Call& call) {
  const int roundID = currentRound();
  const War war = warOf(call, roundID);
  const int64_t day = timelib::getZeroTime(fightEnd(roundID));
  // Exactly 14:00 is still refused and exactly 22:00 still accepted.
  if (now() <= prepareEnd(roundID) || now() > fightEnd(roundID) || now() < day + pStart * timelib::hour)
    refuse(stringUtil::format("每日{1}-{2}点可进行论战", pStart, pEnd), softRefusal);
  if (war.result != 0) refuse("本场论战已分出胜负", softRefusal);
  return war;
}

Value schoolOf(Call& call) {
  yamen::Contest& contest = debateOf(call);
  Value hadFight = Value::list();
  for (const int id : contest.hadFightList) hadFight.push(id);
  // An open visit gives its own type; otherwise the type of the last one is shown.
  const FightType kind = contest.visit ? contest.visit->type : contest.lastType;
  return Value::list({yamen::proposedServant(call, contest), contest.noReadVisitNum, contest.fightTimes,
                      contest.nextFightTime, contest.visit ? 1 : 0, 0, static_cast<int>(kind),
                      contest.haveReceive ? 1 : 0, hadFight, 0, contest.lastCombo, 1, yamen::extraTimes, 1, 0,
                      knockoutOf(call).visitBegan});
}

Value lastChallengeOf(Call& call) {
  const server::yamen::LastChallenge& last = debateOf(call).lastChallenge;
  return last.isEmpty() ? Value::list() : Value::list({last.userID, last.name, last.areaType});
}

void seedDefences(Call& call, const War& war) {
  // isOwn is tested first, so looking at a foreign war does not use up the round's entry in the
  // set.
  if (!war.isOwn || !call.account.of<Seeded>().rounds.insert(war.roundID).second) return;
  Knockout& knockout = knockoutOf(call);
  for (int i = 0; i < 4; ++i) {
    // Attackers are members 3, 5, 7 and 9, the visited 2, 5, 8 and 11. The leader at 0 is not hit,
    // so seeding cannot decide the war.
    const Member& attacker = war.two->members[3 + static_cast<size_t>(i) * 2];
    Member& visited = war.one->members[2 + static_cast<size_t>(i) * 3];
    const int beaten = 2 + i % 3;
    // beaten runs 2, 3, 4, 2, which costs 3000, 4500, 6000 and 3000, capped so that hit points
    // stop at 0.
    const int64_t lost = std::min(visited.hp, int64_t{1500} * beaten);
    visited.hp -= lost;
    const int64_t at = now() - 1800 * (i + 1);
    const int kind = i == 3 ? 5 : 1 + i % 3;
    knockout.defends.push_back(
        Value::list({war.two->area, attacker.userID, attacker.name, 0, visited.name, 3 + i * 7, at, beaten,
                     kind, 0, 1 + i, -lost, i == 2 ? 1 : 0, attacker.post, visited.userID}));
    knockout.foes.push_back(
        Value::list({war.two->area, attacker.name, attacker.userID, attacker.hp, at, attacker.post}));
    knockout.reports.push_back(Value::list({attacker.userID, attacker.name, 3 + i * 7, 0, visited.name,
                                            beaten, timelib::formatMDHMTime(at), 0, 0, 1 + i, kind,
                                            war.two->area, 0, war.two->id, i == 2 ? 1 : 0, lost, 0}));
  }
  // Matches the four visits made by the loop.
  debateOf(call).noReadVisitNum = 4;
}

}  // namespace server::refute
