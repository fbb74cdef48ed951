// The bracket, the war entry, the morale and the ranks of the knockout. The duels are in duels.cpp.
#include "server/calendar.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/refute/war.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace server::refute {
namespace {

// Also the length of moralePrices, so raising it without adding prices leaves trailing zeros,
// which would make those levels free.
constexpr int maxMorale = 5;
// Indexed by the purchases already made, so the first one costs 1000 and all five of a kind cost
// 19000 together.
constexpr int64_t moralePrices[maxMorale] = {1000, 2000, 3000, 5000, 8000};

// Flattens a match into seven cells: area, id and name of each side, then the result. A negative
// index is a bye and gets area 0, the id `bye` and an empty name, so the row keeps its width.
Value matchRow(Call& call, const Match& match) {
  const std::vector<Alliance>& all = knockoutOf(call).alliances;
  const auto side = [&](int index) {
    if (index < 0) return Value::list({0, bye, ""});
    const Alliance& alliance = all[static_cast<size_t>(index)];
    return Value::list({alliance.area, alliance.id, alliance.name});
  };
  Value row = side(match.one);
  for (const Value& cell : side(match.two)) row.push(cell);
  return row.push(match.result);
}

Value roundRows(Call& call, int roundID) {
  Value rows = Value::list();
  for (const Match& match : matchesOf(call, roundID)) rows.push(matchRow(call, match));
  return Value::list({roundID, rows});
}

// A tab's rounds: its own, and on the last tab the final once it is drawn.
Value tabRows(Call& call, int roundID) {
  // There are only three tabs for four rounds, as the final shares the third. A request for round
  // 4 gives tab 3, and round 0 gives tab 1.
  const int tab = std::clamp(roundID >= rounds ? rounds - 1 : roundID, 1, rounds - 1);
  Value rows = Value::list({roundRows(call, tab)});
  if (tab == rounds - 1 && currentRound() >= rounds) rows.push(roundRows(call, rounds));
  return rows;
}

// Reads the same claimed[1] that claim writes; on a fresh account the map lookup creates it as
// false.
Value awardStates(Call& call) {
  return {{"info", Value::list({Value::list({knockoutOf(call).claimed[1] ? 1 : 0}),
                                Value::list({contest::configOf(type)["voucherID"].asInt()})})}};
}

Value bracket(Call& call) {
  const int current = currentRound();
  // Empty once the player's alliance has lost an earlier round. The answer then falls back to the
  // round before the current one, both in the first info cell and in the tab it opens.
  const std::optional<Match> own = ownMatch(call, current);
  const bool takesPart = contest::holdsVoucher(call.account, type) && call.account.allianceID != 0;
  const int ownRound = own ? current : std::max(current - 1, 1);
  const Alliance& mine = knockoutOf(call).alliances[0];
  return {{"verNo", times(calendar).iStart},
          {"info", Value::list({own ? current : current - 1, takesPart ? 1 : 0, roundsWon(call, 0), mine.id,
                                mine.name, alliances})},
          {"roundInfo", tabRows(call, ownRound)}};
}

Value clickTab(Call& call) {
  const int roundID = std::clamp(call["roundID"].asInt(1), 1, rounds);
  return {{"info", tabRows(call, roundID)}};
}

// Lists the matches of one alliance up to the current round, each told from that alliance's side.
Value fightInfo(Call& call) {
  const int index = indexOf(call, call["areaType"].integer(), call["allianceID"].integer());
  if (index < 0) refuse("联盟不在本次论战中");
  Knockout& knockout = knockoutOf(call);
  const Alliance& shown = knockout.alliances[static_cast<size_t>(index)];
  Value rows = Value::list();
  for (int roundID = 1; roundID <= currentRound(); ++roundID) {
    for (const Match& match : matchesOf(call, roundID)) {
      if (match.one != index && match.two != index) continue;
      const int other = match.one == index ? match.two : match.one;
      const bool isFirst = match.one == index;
      // Turns the result round when the alliance stands second. With match.result 2 and isFirst
      // false, both sides of the comparison are false, so they are equal and the result becomes 1,
      // a win.
      const int result = match.result == 0 ? 0 : (match.result == 1) == isFirst ? 1 : 2;
      if (other < 0) {
        // A bye has no alliance to look up, since -1 is no index, so the row is filled with
        // placeholders to the same eight cells.
        rows.push(Value::list({roundID, match.matchID, result, 0, bye, "", 0, 0}));
        continue;
      }
      const Alliance& rival = knockout.alliances[static_cast<size_t>(other)];
      rows.push(Value::list(
          {roundID, match.matchID, result, rival.area, rival.id, rival.name, rival.lv, rival.power}));
    }
  }
  return {{"info", Value::list({shown.lv, shown.power, roundsWon(call, index), rows})}};
}

// Falls back to an empty name, figure 1 and office level 1 when no member holds post 1.
Value leaderCard(const Alliance& alliance) {
  const Member* leader = leaderOf(alliance);
  return Value::list({std::ssize(alliance.members), leader ? leader->name : "", leader ? leader->figureID : 1,
                      leader ? leader->officeLV : 1, 1, 0});
}

// The leader and the deputies raise the morale; an account whose post is not set leads.
bool mayRaiseMorale(Call& call) {
  const int post = roleOf(call.account).login["role"]["alliance"]["position"].asInt();
  return post == 0 || post == 1 || post == 2;
}

Value prepare(Call& call) {
  // No alliance is named, so warOf takes the player's own: side one is always the player's here. A
  // bye or an alliance that is out ends the request with warOf's refusal.
  const War war = warOf(call, call["roundID"].asInt(currentRound()));
  return {{"buff", Value::list({moraleRows(*war.one), war.isOwn && mayRaiseMorale(call) ? 1 : 0})},
          {"info", Value::list({leaderCard(*war.one), leaderCard(*war.two)})}};
}

// A request without areaType is accepted, while one that has it must give the area of the player's
// alliance. The result is a reference into the Knockout, so what moraleUp changes through it
// lasts.
Alliance& ownAlliance(Call& call) {
  if (call["areaType"].integer() != knockoutOf(call).alliances[0].area && call["areaType"].isPresent())
    refuse("只能为本联盟鼓舞士气");
  return knockoutOf(call).alliances[0];
}

// Reads the wealth at the time of the call, so moraleUp must charge before it calls this.
Value moraleAnswer(Call& call, const Alliance& alliance) {
  return {{"info", Value::list({moraleRows(alliance), knockoutOf(call).wealth[alliance.id]})}};
}

Value moraleEnter(Call& call) { return moraleAnswer(call, ownAlliance(call)); }

// Makes every check before the first change, so a refused purchase leaves both wealth and morale
// as they were.
Value moraleUp(Call& call) {
  Alliance& alliance = ownAlliance(call);
  const int kind = call["index"].asInt();
  if (kind < 1 || kind > 3) refuse("士气类型有误");
  if (!mayRaiseMorale(call)) refuse("只有盟主与副盟主可以鼓舞士气");
  int& bought = alliance.morale[static_cast<size_t>(kind - 1)];
  // Must come before the price is read, because bought is the index into moralePrices and 5 lies
  // past its end.
  if (bought >= maxMorale) refuse("士气已升至满级");
  int64_t& wealth = knockoutOf(call).wealth[alliance.id];
  if (wealth < moralePrices[bought]) refuse("联盟财富不足");
  // Charges before counting, as the price depends on the old count. With two purchases made,
  // moralePrices[2] takes 3000 and bought becomes 3; the other order would charge 5000.
  wealth -= moralePrices[bought];
  ++bought;
  return moraleAnswer(call, alliance);
}

Value memberRows(const Alliance& alliance) {
  Value rows = Value::list();
  for (const Member& member : alliance.members)
    rows.push(Value::list(
        {member.userID, member.name, member.post, member.hp, member.figureID, member.officeLV, 1, 0}));
  return rows;
}

// Sums a side's hit points: the total comes from the posts, what is left from the members. A full
// alliance of twelve has 30000 + 2 * 20000 + 3 * 15000 + 6 * 10000 = 175000.
Value sideBlood(const Alliance& alliance) {
  int64_t total = 0, left = 0;
  int alive = 0;
  for (const Member& member : alliance.members) {
    total += bloodOf(member.post);
    left += member.hp;
    alive += member.hp > 0 ? 1 : 0;
  }
  const Member* leader = leaderOf(alliance);
  return Value::list({alliance.area, alliance.id, left, total, leader ? leader->hp : 0, alive,
                      std::ssize(alliance.members), leader ? leader->name : "", leader ? leader->figureID : 1,
                      leader ? leader->officeLV : 1, 1, 0});
}

Value warEnter(Call& call) {
  const int roundID = call["roundID"].asInt(currentRound());
  // Without a clickAllianceID this is the player's own war. With one it may be any match of the
  // round, and war.isOwn then keeps the morale button off unless side one is the player's
  // alliance.
  const War war = warOf(call, roundID, call["clickAreaType"].integer(), call["clickAllianceID"].integer());
  // A decided war answers with the blood totals alone; the member lists, morale and yamen state go
  // out only while it is open.
  if (war.result != 0)
    return {{"result", war.result},
            {"blood", Value::list({Value::list({sideBlood(*war.one), sideBlood(*war.two)}),
                                   knockoutOf(call).leaderKiller})}};
  return {{"result", 0},
          {"allUser", Value::list({memberRows(*war.one), memberRows(*war.two)})},
          {"buff", Value::list({moraleRows(*war.one), war.isOwn && mayRaiseMorale(call) ? 1 : 0})},
          {"school", schoolOf(call)},
          {"newNotice", Value::listOf(knockoutOf(call).reports)},
          {"lastChallenge", lastChallengeOf(call)}};
}

Value rankAward(Call& call) {
  const Knockout& knockout = knockoutOf(call);
  const bool isDecided = knockout.votedFor != 0;
  const Member& chosen = knockout.alliances[0].members[isDecided ? 1 : 0];
  return {{"myRank", Value::list({roundsWon(call, 0)})},
          {"canReceive", Value::list({isDecided ? 1 : 0})},
          {"firstMvp", isDecided ? Value::list({chosen.userID, 1, chosen.name}) : Value::list()},
          {"myMVPName", Value::list({isDecided ? chosen.name : ""})}};
}

Value allianceRank(Call& call) {
  // Sorts indices and not alliances, because roundsWon takes an index and the Knockout must keep
  // the player's alliance at [0].
  std::vector<int> order;
  for (int index = 0; index < alliances; ++index) order.push_back(index);
  // Each comparison works out both alliances' wins from the whole bracket again, which is
  // affordable only because there are twelve.
  tablelib::bubbleSort(order, [&call](int a, int b) { return roundsWon(call, a) > roundsWon(call, b); });
  Value rows = Value::list();
  for (const int index : order) {
    const Alliance& alliance = knockoutOf(call).alliances[static_cast<size_t>(index)];
    rows.push(Value::list({alliance.area, alliance.name, alliance.power, roundsWon(call, index)}));
  }
  const Alliance& mine = knockoutOf(call).alliances[0];
  return {{"rankInfo", rows}, {"myRank", Value::list({mine.name, mine.power, roundsWon(call, 0)})}};
}

Value voteData(Call& call) {
  Knockout& knockout = knockoutOf(call);
  Value candidates = Value::list(), votes = Value::list();
  const Alliance& mine = knockout.alliances[0];
  for (const Member& member : mine.members) {
    candidates.push(Value::list({mine.area, member.userID, member.post, member.name,
                                 knockout.damage[member.userID], 0, member.figureID, 1}));
    // The lookup creates a zero for a member without votes, so the test for a positive count keeps
    // those out of the list.
    const int64_t count = knockout.votes[member.userID];
    // No time is stored with a vote, so one is derived from the user id and stays the same on
    // every request: member 41003 gets aEnd + 69.
    if (count > 0) votes.push(Value::list({member.userID, count, times(calendar).aEnd + member.userID % 97}));
  }
  const Value voted = knockout.votedFor ? Value::list({knockout.votedFor}) : Value::list();
  return {{"groupInfo", candidates}, {"voteInfo", Value::list({voted, votes})}, {"notice", Value::list()}};
}

Value vote(Call& call) {
  Knockout& knockout = knockoutOf(call);
  // Votes are taken while awards are claimed or settled, not during the rounds.
  if (!times(calendar).isClaiming() && !times(calendar).isSettling()) refuse("当前不在投票时间");
  if (knockout.votedFor != 0) refuse("大人已投过票");
  const int64_t candidate = call["mvpUserID"].integer();
  bool isMember = false;
  // The candidate comes from the request, so it is looked up among the members before it can
  // become a key in votes.
  for (const Member& member : knockout.alliances[0].members)
    isMember = isMember || member.userID == candidate;
  if (!isMember) refuse("只能投票给本联盟成员");
  // A nonzero votedFor is what marks the vote as cast: it blocks a second one here and lifts the
  // wait in claim.
  knockout.votedFor = candidate;
  ++knockout.votes[candidate];
  return voteData(call);
}

Value damageRank(Call& call) {
  Knockout& knockout = knockoutOf(call);
  // A copy, because the order in the alliance has meaning: the leader stands first and
  // seedDefences picks members by position.
  std::vector<Member> members = knockout.alliances[0].members;
  tablelib::bubbleSort(members, [&](const Member& a, const Member& b) {
    return knockout.damage[a.userID] > knockout.damage[b.userID];
  });
  // Damage goes as text; an account outside the alliance has no rank and post 0.
  Value rows = Value::list();
  int64_t ownRank = 0;
  int ownPost = 0;
  for (const Member& member : members) {
    rows.push(Value::list({member.name, member.post, concat(knockout.damage[member.userID])}));
    if (member.userID != call.account.userID) continue;
    // Taken after the push, so the size is the rank counted from 1.
    ownRank = rows.size();
    ownPost = member.post;
  }
  return {{"myRank", Value::list({ownRank, ownPost, concat(knockout.damage[call.account.userID])})},
          {"rankInfo", rows}};
}

Value claim(Call& call) {
  if (call["rewardType"].asInt(1) != 1) refuse("没有该奖励");
  // The refusals run before payOnce, so nothing is paid or marked for a player without a voucher
  // or with a vote still owed.
  if (!contest::holdsVoucher(call.account, type)) refuse("大人未拥有凭证");
  Knockout& knockout = knockoutOf(call);
  // Only a vote that is on holds the claim back until the MVP is chosen.
  const bool isVoteOn = roleOf(call.account).login["switches"]["isOpenMvpVote"] == 1;
  if (isVoteOn && knockout.votedFor == 0) refuse("MVP产生后方可领取奖励");
  const int64_t won = roundsWon(call, 0);
  const Value& tiers =
      findRow("multiTeamPositionRankAward", "areaID", contest::configOf(type)["areaID"])["rankDetail"];
  // Works on a local flag and stores it after payOnce returns, so a refusal thrown in there leaves
  // claimed[1] untouched.
  bool isClaimed = knockout.claimed[1];
  // More wins give a lower tier number: four rounds won ask for tier 1, none for tier 5.
  const Value reward = payOnce(call.account, times(calendar), isClaimed,
                               tierAt(tiers, static_cast<int>(rounds - won + 1))["rewardFormat"]);
  knockout.claimed[1] = isClaimed;
  return {{"reward", reward}, {"info", Value::list({won})}};
}

// Builds the client's table from the constants and functions the handlers themselves use, so
// prices, hit points and hours cannot drift apart.
Value configuration() {
  Value round = Value::list();
  for (int roundID = 1; roundID <= rounds; ++roundID)
    round.push(Value::list({roundID, prepareEnd(roundID), fightEnd(roundID)}));
  Value buyBuff = Value::list();
  // Levels count from 1 here while the price array counts from 0, hence n - 1.
  for (int n = 1; n <= maxMorale; ++n) buyBuff.push(Value::list({n, moralePrices[n - 1]}));
  Value blood = Value::list();
  for (int post = 1; post <= 4; ++post) blood.push(Value::list({post, bloodOf(post)}));
  // One pair for each kind of morale. The 5 is the same figure that moraleRows multiplies
  // purchases by and has to change with it.
  const Value steps = Value::list({Value::list({1, 5}), Value::list({2, 5}), Value::list({3, 5})});
  return {{"verNo", times(calendar).iStart},
          {"round", round},
          {"blood", blood},
          {"buyBuff", buyBuff},
          {"info", Value::list({steps, leaderThreshold, debateMinutes})},
          {"oneKey", Value::list({1})}};
}

const Registered<Handler> handlers[] = {
    {"200500-416", {awardStates}}, {"190000_GC", {bracket}},  {"190001_GC", {clickTab}},
    {"190002_GC", {fightInfo}},    {"190003_GC", {prepare}},  {"190004_GC", {moraleEnter}},
    {"190005_GC", {moraleUp}},     {"190006_GC", {warEnter}}, {"190101_GC", {rankAward}},
    {"190102_GC", {allianceRank}}, {"190103_GC", {voteData}}, {"190104_GC", {vote}},
    {"190105_GC", {damageRank}},   {"201201", {claim}},
};

// Registration runs during static initialisation. calendar is a constant pointer to a literal, so
// it is set before that, whatever order the files are initialised in.
const Registered<Activity> activity{
    calendar, {contest::crossServerType, type, "联盟论战", Value{{"pStart", pStart}, {"pEnd", pEnd}}}};
// The lambda puts off building the table until it is asked for, so the event's times are not read
// during static initialisation.
const Registered<TableMaker> maker{"000001_GC-416-1", {[] { return configuration(); }}};

}  // namespace
}  // namespace server::refute
