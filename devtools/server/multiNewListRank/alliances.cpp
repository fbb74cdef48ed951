// The asker's alliance is found by the user: the client may send 0 for its id.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "tools/timelib.hpp"

namespace server::contest {
namespace {

constexpr int memberCount = 12;
// Allies are numbered up from the first value. The other alliances' ids are the second plus their
// place, so the list below covers 2001 to 2014.
constexpr int64_t firstAlly = 20000, firstAlliance = 2000;

// The order is the ranking: an alliance's position here gives its place, its score and its id.
constexpr const char* allianceNames[] = {"天策府",   "听雨楼", "凌霄殿", "逍遥盟", "归云庄",
                                         "藏剑山庄", "烟雨阁", "龙吟堂", "清风寨", "锦衣门",
                                         "揽月轩",   "镇北军", "鹿鸣社", "长乐坊"};

int typeOf(const Call& call) { return call["rankType"].asInt(); }

Entry& entryOf(Call& call) { return contest::entryOf(call.account, typeOf(call)); }

bool takesPart(Call& call) { return isAllianceEntrant(call.account, typeOf(call)); }

// The allies abstain, so the player's vote decides; without it the leader wins when the time is up.
int64_t mvpOf(Call& call) {
  // 0 stands for no winner yet, and the callers test for it.
  if (!isSettled(typeOf(call))) return 0;
  if (const int64_t chosen = entryOf(call).votedFor) return chosen;
  // The voting time comes from the login data, in hours counted from the end of the event.
  const int64_t hours = roleOf(call.account).login["events"]["mvpVoteConfig"][2].integer();
  return now() >= times(calendarOf(typeOf(call))).aEnd + hours * timelib::hour ? call.account.userID : 0;
}

// The last member has not taken part.
Value members(int type, int64_t area, int64_t leaderID, int64_t firstID) {
  Value rows = Value::list();
  for (int i = 0; i < memberCount; ++i) {
    const int64_t userID = i == 0 ? leaderID : firstID + i;
    const bool hasJoined = i < memberCount - 1;
    // The third cell goes 1, 2, 2, 3, 3 and then stays at 4. Scores are read three places apart
    // starting at ownPlace, and joining times lie 600 apart. The last cell tells who took part,
    // which vote relies on.
    rows.push(Value::list({area, userID, std::min(1 + (i + 1) / 2, 4), playerName(userID),
                           hasJoined ? scoreAt(type, ownPlace + 3 * i) : 0,
                           hasJoined ? times(calendarOf(type)).aStart + 600 * (i + 1) : 0,
                           playerCard(userID)[13], int{hasJoined}}));
  }
  return rows;
}

Value ownMembers(Call& call) {
  // An empty list also keeps such a player from voting, as there is no member to choose.
  if (!takesPart(call)) return Value::list();
  return members(typeOf(call), call["areaType"].integer(), call.account.userID, firstAlly);
}

int64_t allianceScore(int type, int64_t place) { return 6 * scoreAt(type, static_cast<int>(place)); }

Value voteRows(Call& call) {
  const Entry& entry = entryOf(call);
  return entry.votedFor ? Value::list({Value::list({entry.votedFor, 1, entry.votedAt})}) : Value::list();
}

Value awardList(Call& call) {
  // Worked out once, since the answer takes three parts from it.
  const Value standings = allianceStandings(call);
  Value answer{{"info", standings["info"]},
               {"vote", standings["vote"]},
               {"firstMvp", standings["firstMvp"]},
               {"rankInfo", Value::list({entryOf(call).claimed.count(personalAward)})}};
  if (const int64_t mvp = mvpOf(call)) answer.set("myMvpName", Value::list({playerName(mvp)}));
  return answer;
}

Value allianceList(Call& call) {
  const Value standings = allianceStandings(call);
  // The second cell of info is the score; it is 0 for an alliance outside the ranking, so this
  // works for both.
  const Value group = Value::list({call.account.allianceID, standings["info"][2], ownMembers(call)});
  // The two codes get the same data, but 140115_GC expects the group under another name.
  Value answer{{"rank", standings["rank"]},
               {"vote", standings["vote"]},
               {call.code == "140115_GC" ? "info" : "groupInfo", group},
               {"nbUserID", Value::list({call.account.userID})}};
  return entryOf(call).votedFor ? answer.set("voteInfo", voteRows(call)) : answer;
}

Value allianceDetail(Call& call) {
  const int type = typeOf(call);
  const int64_t id = call["allianceID"].integer();
  // Tested first because the player's own id needn't lie in the range of the listed ones.
  if (id == call.account.allianceID) {
    return {{"groupInfo", Value::list({id, allianceScore(type, ownPlace), ownMembers(call)})}};
  }
  // The first value itself is no alliance, as places start at 1; the highest id allowed is 2014.
  if (id <= firstAlliance || id > firstAlliance + std::ssize(allianceNames)) refuse("联盟不存在");
  const Value rows = members(type, call["allianceAreaType"].integer(), 20 * id, 20 * id);
  return {{"groupInfo", Value::list({id, allianceScore(type, id - firstAlliance), rows})}};
}

Value votes(Call& call) {
  const Entry& entry = entryOf(call);
  Value notices = Value::list();
  if (entry.votedFor) {
    notices.push(Value::list({call["areaType"], call.account.userID, call.account.nickName, entry.votedFor,
                              playerName(entry.votedFor), entry.votedAt}));
  }
  return {
      {"groupInfo", ownMembers(call)},
      {"voteInfo", Value::list({entry.votedFor ? Value::list({entry.votedFor}) : Value(0), voteRows(call)})},
      {"notice", notices}};
}

Value vote(Call& call) {
  Entry& entry = entryOf(call);
  if (entry.votedFor) refuse("投票次数不足");
  // No vote has been cast at this point, so a winner here means the time ran out and the leader
  // took it.
  if (mvpOf(call)) refuse("投票已结束");
  for (const Value& member : ownMembers(call)) {
    // Only a member of the player's own list who took part can be chosen. Any other id leaves
    // votedFor at 0, which the test after the loop turns into a refusal.
    if (member[2] == call["mvpUserID"] && member[8] == 1) entry.votedFor = member[2].integer();
  }
  if (!entry.votedFor) refuse("该玩家未参赛");
  entry.votedAt = now();
  return votes(call);
}

const Registered<Handler> handlers[] = {{"140003_GC", {awardList}},      {"140114_GC", {awardList}},
                                        {"140004_GC", {allianceList}},   {"140115_GC", {allianceList}},
                                        {"140005_GC", {allianceDetail}}, {"140006_GC", {claimAllianceAward}},
                                        {"140007_GC", {votes}},          {"140008_GC", {vote}}};

}  // namespace

// Builds the ranking from the fixed names, putting the player's alliance in at ownPlace if he
// takes part. Exactly one row is added per name, so the row count gives the next place.
Value allianceStandings(Call& call) {
  const int type = typeOf(call);
  const int64_t ownArea = call["areaType"].integer();
  const std::vector<int64_t> areas = rankedAreas(type, ownArea);
  // These values stay when the alliance isn't ranked: a text for the place and 0 for the score.
  Value rows = Value::list(), own = Value::list({"10000+", 0});
  for (const char* name : allianceNames) {
    const int place = rows.size() + 1;
    const int64_t score = allianceScore(type, place);
    if (place == ownPlace && takesPart(call)) {
      const Value& ownName = roleOf(call.account).login["role"]["alliance"]["allianceName"];
      rows.push(Value::list({ownArea, ownName, "", score, call.account.allianceID}));
      own = Value::list({place, score, call.account.allianceID, ownName});
    } else {
      // The areas are dealt out in turn, so with three of them place 4 gets the first again. The
      // list must not be empty.
      rows.push(Value::list({areas[(place - 1) % areas.size()], name, "", score, firstAlliance + place}));
    }
  }
  // The same id that members gives the leader of the first alliance: 20 * 2001 = 40020.
  const int64_t mvp = mvpOf(call), firstMvp = 20 * (firstAlliance + 1);
  return {{"rank", rows},
          {"info", own},
          {"vote", mvp ? Value::list({1, mvp}) : Value::list({0})},
          {"firstMvp",
           isSettled(typeOf(call)) ? Value::list({firstMvp, 0, playerName(firstMvp)}) : Value::list()}};
}

Value claimAllianceAward(Call& call) {
  if (!takesPart(call)) refuse("大人未达到领奖条件");
  const int64_t mvp = mvpOf(call);
  // While awards can be claimed, the winner must be known first, because the reward depends on who
  // it is.
  if (mvp == 0 && times(calendarOf(typeOf(call))).isClaiming()) refuse("MVP产生后方可领取奖励");
  // The winner is paid by position 1 and everyone else by 2.
  const int positionId = mvp == call.account.userID ? 1 : 2;
  // Recorded under personalAward, the key awardList looks up to show whether it was claimed.
  return payOut(call, personalAward,
                rewardOf("multiTeamPositionRankAward", typeOf(call), ownPlace, positionId));
}

}  // namespace server::contest
