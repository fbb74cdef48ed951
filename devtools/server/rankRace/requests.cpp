// The player, and the player's alliance, stand fifth in every race.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server {
namespace {

constexpr int bigType = 1, stageKind = 10;
constexpr const char* calendar = "rankRace";
// The same place feeds the ladder, the tier lookup and the alliance list, so the rank shown and
// the reward paid agree.
constexpr int ownPlace = 5, playerCount = 100, memberCount = 12, entryBound = 300;
// Made-up ids start here. Allies run from 20001 to 20011, and the alliances in the list from 2001
// to 2012.
constexpr int64_t firstPlayer = 30000, firstAlly = 20000, firstAlliance = 2000;

// The position in this list, counted from 1, is the alliance's place, and 2000 plus that place is
// its id. Adding a name lengthens the ranking and widens the range of ids that allianceMembers
// accepts.
constexpr const char* allianceNames[] = {"天策府", "听雨楼", "凌霄殿", "逍遥盟", "归云庄", "藏剑山庄",
                                         "烟雨阁", "龙吟堂", "清风寨", "锦衣门", "揽月轩", "镇北军"};

// Kept per account and per kind, so a claim or a vote in one race leaves the others untouched. A
// votedFor of 0 means no vote yet.
struct RaceRecord {
  bool isClaimed = false;
  int64_t votedFor = 0, votedAt = 0;
};

int kindOf(const Call& call) { return call["rankType"].asInt(); }
// Rushes are ranked by alliance, the other kinds by player. Of the activities below, 5, 102 and
// 104 are rushes.
bool isRush(int kind) { return kind == 5 || kind > 100; }
// The map creates an empty record at the first access, so a kind never touched reads as unclaimed
// and without a vote.
RaceRecord& recordOf(Call& call, int kind) { return call.account.of<std::map<int, RaceRecord>>()[kind]; }
RaceRecord& recordOf(Call& call) { return recordOf(call, kindOf(call)); }
bool isAllied(const Call& call) { return call.account.allianceID > 0; }
// The ranking counts as final only once computeTime has passed after aEnd. Until then no MVP
// exists.
bool isSettled() { return now() >= times(calendar).aEnd + times(calendar).computeTime; }

// Falls with the place. A stage is written as chapter, section and step.
int64_t scoreAt(int kind, int place) {
  // Places 1 to 10 are in chapter 2, later ones in chapter 1. The section drops by one every three
  // places and stops at 1: place 5 gives 20000 + 500 + 1 = 20501, place 11 gives 10301, and place
  // 15 onwards 10101.
  if (kind == stageKind) return 10000 * (place <= 10 ? 2 : 1) + 100 * std::max(1, 6 - place / 3) + 1;
  // Integer division by place + 3 keeps the top places close together: with 58,219, place 1 scores
  // 14,554 and place 5 scores 7,277.
  return (kind == 1 || kind == 102 ? 46'803'517 : 58'219) / (place + 3);
}

Value entryCondition() { return Value::list({entryBound, 1}); }

const Value& ownTier(const char* tiers) { return tierAt(table(tiers), ownPlace); }

// The claim flag handed on is that of the asked kind, so each race pays separately.
Value payOut(Call& call, const Value& reward) {
  return {
      {"myRank", ownPlace},
      {"reward", payOnce(call.account, times(calendar), recordOf(call).isClaimed, reward, "未到领奖时间")}};
}

Value enter(Call& call) {
  Value rows = Value::list();
  for (const auto& [key, activity] : Registered<Activity>::all()) {
    // The small type of a rankRace activity is the kind that clients send back as rankType and
    // that keys the records.
    const int kind = activity.smallType;
    if (!key.starts_with("rankRace")) continue;
    const bool isClaimed = recordOf(call, kind).isClaimed;
    if (!isRush(kind)) {
      rows.push(Value::list({kind, ownPlace, int{isClaimed}}));
    } else if (isAllied(call)) {
      // A rush has its own states: 3 once claimed, 2 when settled but unclaimed, 0 before that. A
      // plain race reports only 0 or 1.
      rows.push(Value::list({kind, ownPlace, isClaimed ? 3 : isSettled() ? 2 : 0}));
    } else {
      // Without an alliance there is no place to show, so a text takes the place's cell.
      rows.push(Value::list({kind, "暂无排名", 0}));
    }
  }
  return {{"info", rows}};
}

Value racePage(Call&) { return {{"scoreUpLimit", entryCondition()}}; }

Value players(Call& call) {
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] : ladder(playerCount, ownPlace, call.account.userID, firstPlayer))
    rows.push(Value::list({playerName(userID), 0, scoreAt(kindOf(call), place), userID}));
  return {{"rank", rows}, {"info", Value::list({ownPlace, scoreAt(kindOf(call), ownPlace)})}};
}

Value claimRace(Call& call) { return payOut(call, ownTier("raceTiers")["rewardFormat"]); }

// The allies abstain, so the player's vote decides; without it the leader wins when the time is up.
int64_t mvpOf(Call& call) {
  // A vote cast before settlement is stored but names no MVP until the ranking is final.
  if (!isSettled() || !isAllied(call)) return 0;
  if (const int64_t chosen = recordOf(call).votedFor) return chosen;
  // The hours run from aEnd and not from the moment of settlement, so computeTime uses up part of
  // them.
  const int64_t hours = roleOf(call.account).login["events"]["mvpVoteConfig"][2].integer();
  // The player leads the own alliance in membersAt, hence the own id. Until the hours are over the
  // answer is 0, which callers read as undecided.
  return now() >= times(calendar).aEnd + hours * timelib::hour ? call.account.userID : 0;
}

Value mvpState(Call& call) { return Value::list({int{mvpOf(call) > 0}, mvpOf(call)}); }

// Rows hold id, name, score and post, with post 1 for the first member and 4 for the rest. Other
// alliances take ids in blocks of 20, wide enough for 12 members: place 1 has 40020 to 40031,
// place 2 starts at 40040.
Value membersAt(Call& call, int place) {
  const bool isOwn = place == ownPlace && isAllied(call);
  Value rows = Value::list();
  for (int i = 0; i < memberCount; ++i) {
    const int64_t userID = !isOwn   ? 20 * (firstAlliance + place) + i
                           : i == 0 ? call.account.userID
                                    : firstAlly + i;
    // Each further member scores like someone three places lower, so in place 5 the first has
    // 58,219 / 8 = 7,277 and the second 58,219 / 11 = 5,292.
    rows.push(
        Value::list({userID, playerName(userID), scoreAt(kindOf(call), place + 3 * i), i == 0 ? 1 : 4}));
  }
  return rows;
}

Value ownMembers(Call& call) { return isAllied(call) ? membersAt(call, ownPlace) : Value::list(); }

Value voteRows(Call& call) {
  const RaceRecord& record = recordOf(call);
  return record.votedFor ? Value::list({Value::list({record.votedFor, 1, record.votedAt})}) : Value::list();
}

Value rushPage(Call& call) {
  // This is the id membersAt gives the first member of the alliance in place 1: 20 * 2001 = 40020.
  const int64_t mvp = mvpOf(call), firstMvp = 20 * (firstAlliance + 1);
  return {{"vote", mvpState(call)},
          {"firstMvp", isSettled() ? Value::list({firstMvp, 0, playerName(firstMvp)}) : Value::list()},
          {"myMvpName", mvp ? Value::list({playerName(mvp)}) : Value::list()},
          {"scoreUpLimit", entryCondition()}};
}

Value alliances(Call& call) {
  Value rows = Value::list(), own = Value::list({"暂无排名", 0, ""});
  for (const char* name : allianceNames) {
    // The rows already pushed give the place, so every pass must push exactly one row.
    const int place = rows.size() + 1;
    int64_t growth = 0;
    // Lists count from 1, so cell 3 is the member's score. Summing the rows keeps the alliance's
    // total equal to what its member page shows.
    for (const Value& member : membersAt(call, place)) growth += member[3].integer();
    // The player's alliance replaces the made-up name in fifth place. Without an alliance that
    // name stays, and own keeps its unranked text.
    if (place == ownPlace && isAllied(call)) {
      own = Value::list({place, growth, roleOf(call.account).login["role"]["alliance"]["allianceName"]});
      rows.push(Value::list({own[3], 0, growth, call.account.allianceID}));
    } else {
      rows.push(Value::list({name, 0, growth, firstAlliance + place}));
    }
  }
  return {{"rank", rows},
          {"info", own},
          {"members", ownMembers(call)},
          {"vote", mvpState(call)},
          {"voteInfo", voteRows(call)}};
}

Value allianceMembers(Call& call) {
  const int64_t id = call["allianceID"].integer();
  // The own id is compared first because it need not lie in the made-up range.
  if (id == call.account.allianceID) return {{"members", ownMembers(call)}};
  if (id <= firstAlliance || id > firstAlliance + std::ssize(allianceNames)) refuse("联盟不存在");
  return {{"members", membersAt(call, static_cast<int>(id - firstAlliance))}};
}

Value claimRush(Call& call) {
  if (!isAllied(call)) refuse("大人未达到领奖条件");
  // The share depends on who the MVP is, so a claim has to wait for one. Outside the claiming
  // period this check is skipped and payOut deals with the date.
  if (!mvpOf(call) && times(calendar).isClaiming()) refuse("MVP产生后方可领取奖励");
  // Entry 1 of the tier is the MVP's reward, entry 2 that of the other members.
  const int share = mvpOf(call) == call.account.userID ? 1 : 2;
  return payOut(call, ownTier("rushTiers")["getAllianceRankreward"][share]["rewardFormat"]);
}

Value votes(Call& call) {
  const RaceRecord& record = recordOf(call);
  Value candidates = Value::list(), notices = Value::list();
  for (const Value& member : ownMembers(call)) {
    const Value figure = playerCard(member[1].integer())[13];
    candidates.push(
        Value::list({0, member[1], member[4], member[2], member[3], times(calendar).aStart, figure, 1}));
  }
  if (record.votedFor) {
    notices.push(Value::list({0, call.account.userID, call.account.nickName, record.votedFor,
                              playerName(record.votedFor), record.votedAt}));
  }
  const Value chosen = record.votedFor ? Value::list({record.votedFor}) : Value::list();
  return {
      {"groupInfo", candidates}, {"voteInfo", Value::list({chosen, voteRows(call)})}, {"notice", notices}};
}

Value vote(Call& call) {
  RaceRecord& record = recordOf(call);
  // There is one vote per race and it cannot be changed.
  if (record.votedFor) refuse("投票次数不足");
  // No vote was cast if this is reached, so an MVP here means the voting hours ran out.
  if (mvpOf(call)) refuse("投票已结束");
  for (const Value& member : ownMembers(call)) {
    // The vote is stored only when the id matches a member. A stranger's id, or a player without
    // an alliance, leaves it at 0 and is refused below with the vote unspent.
    if (member[1] == call["mvpUserID"]) record.votedFor = member[1].integer();
  }
  if (!record.votedFor) refuse("该玩家不在联盟中");
  record.votedAt = now();
  return votes(call);
}

const Registered<Handler> handlers[] = {
    {"090700", {enter}},     {"090701", {players}},         {"090702", {claimRace}}, {"090703", {alliances}},
    {"090704", {claimRush}}, {"090705", {allianceMembers}}, {"090706", {rushPage}},  {"090707", {votes}},
    {"090708", {vote}},      {"090709", {racePage}}};

// The second number is the kind: enter reports it, and isRush and scoreAt branch on it. All seven
// share one calendar, so they open and settle together.
const Registered<Activity> activities[] = {{"rankRace1", {bigType, 1, "势力冲榜", {}, calendar}},
                                           {"rankRace2", {bigType, stageKind, "关卡进度冲榜", {}, calendar}},
                                           {"rankRace3", {bigType, 11, "资质冲榜", {}, calendar}},
                                           {"rankRace4", {bigType, 3, "衙门冲榜", {}, calendar}},
                                           {"rankRace5", {bigType, 102, "联盟势力冲榜", {}, calendar}},
                                           {"rankRace6", {bigType, 5, "联盟经验冲榜", {}, calendar}},
                                           {"rankRace7", {bigType, 104, "联盟衙门冲榜", {}, calendar}}};

}  // namespace
}  // namespace server
