// The second release: its own entry, ranking in head, window and tail, member lists and claims; the duels
// are the stand's, as in the first.
#include "server/calendar.hpp"
#include "server/jueDiYaMen/stand.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"

namespace server::jueDiYaMen {
namespace {

// rank shows the first ten survivors, up to twenty on either side of the player, and the last
// five.
constexpr size_t headRows = 10, windowEach = 20, tailRows = 5;
constexpr int numShowRank = 200;

Stand& second(Call& call) { return standOf(call, secondEdition); }

// An eliminated player keeps the place of the elimination.
Value myRank(Call& call, Stand& stand) {
  const Member& own = ownMember(call, stand);
  return Value::list({placeOf(stand, own), own.score});
}

Value enter(Call& call) {
  Stand& stand = second(call);
  Value info = duelInfo(call, secondEdition);
  // Follows the sixteen fields of duelInfo.
  info.set(17, numShowRank);
  return withState(stand, {{"info", info},
                           {"rank", rankPart(stand, 0, headRows)},
                           {"allianceRank", allianceRankPart(stand)},
                           {"rankInfo", Value::list({std::ssize(survivors(stand))})},
                           {"lastChallenge", lastChallengeOf(call, secondEdition)},
                           {"myrank", myRank(call, stand)}});
}

Value rank(Call& call) {
  Stand& stand = second(call);
  const size_t alive = survivors(stand).size();
  const Member& own = ownMember(call, stand);
  // Counted from 0, so place 25 gives 24. An eliminated player has no position among the living
  // and is treated as the leader.
  const size_t at = own.survives() ? size_t(placeOf(stand, own) - 1) : 0;
  // The window starts below the head. With 48 alive, place 25 gives from 10, to 43 and tailFrom
  // 43, so the three parts meet without overlap. Place 5 gives to 25 and leaves a gap before the
  // tail.
  const size_t from = std::max(headRows, at > windowEach ? at - windowEach : 0);
  // Sizes are unsigned, so each subtraction is guarded; with fewer than five alive it would
  // otherwise wrap to a huge number.
  const size_t to = std::min(alive > tailRows ? alive - tailRows : 0, at + windowEach + 1);
  // Never starts inside the head: with 12 alive the window is empty and the tail holds only places
  // 11 and 12.
  const size_t tailFrom = std::max(alive > tailRows ? alive - tailRows : 0, std::max(headRows, to));
  return withState(stand, {{"info", rankPart(stand, 0, headRows)},
                           {"aLiveRank", allianceRankPart(stand)},
                           {"outlinerank", to > from ? rankPart(stand, from, to - from) : Value::list()},
                           {"outEndRank", rankPart(stand, tailFrom)},
                           {"myrank", myRank(call, stand)}});
}

Value members(Call& call) {
  Stand& stand = second(call);
  const int64_t area = call["allianceAreaType"].integer(), allianceID = call["allianceID"].integer();
  Value rows = Value::list();
  for (const Member& member : stand.members) {
    // Rows come in the stand's member order, not by score, though each carries its place among all
    // survivors. An unknown alliance gives an empty list.
    if (member.survives() && member.areaType == area && member.allianceID == allianceID)
      rows.push(personRow(member, placeOf(stand, member)));
  }
  return withState(stand, {{"info", rows}});
}

Value weedOut(Call& call) {
  Stand& stand = second(call);
  return withState(stand, outLists(stand));
}

const Registered<Handler> handlers[] = {
    {"080000_GC", {enter}},
    {"080010_GC", {rank}},
    {"080011_GC", {members}},
    {"080012_GC", {weedOut}},
    {"200600", {[](Call& call) { return claimPerson(call, secondEdition); }}},
    {"200601", {[](Call& call) { return claimAlliance(call, secondEdition); }}},
};

// The name must equal secondEdition's `schedule`, under which standOf looks the table up.
const Registered<TableMaker> maker{"newJueDiYaMenTaoTaiConfig", {[] { return scheduleOf(secondEdition); }}};
const Registered<Activity> activity{
    secondEdition.calendar,
    {contest::crossServerType, secondEdition.activeType, "绝地赛", Value{{"pStart", 10}, {"pEnd", 22}}}};

}  // namespace
}  // namespace server::jueDiYaMen
