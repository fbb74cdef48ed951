/*
 * Keeps the player's standing in the races and rushes, and works out from it and the clock what is
 * open, settling or claimable. reqEnter() fills atListinfo, which showsRedDot() reads through
 * checkInRankByRankType(); mapRankList() later renews the rank there and claim() the whole entry.
 * The award tiers come from a server table, one for rushes and one for races. The requests run
 * their done callback after the reply has been stored, so a redraw there sees the new state.
 */
#include "scene/active/rankRace/raceModel.hpp"

#include "data/serverData.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "tools/timelib.hpp"

namespace rankRace {
namespace {

using Phase = ActivityTime::Phase;

}  // namespace

bool isSettlingAt(const ActivityTime& time, int64_t now, LastSecond end) {
  const int64_t settled = time.settledAt();
  // With settledAt() at 100, second 99 can still be settling and 101 cannot; 100 itself counts
  // only when `end` includes the last second. The comparison of phases leans on their order in the
  // enum.
  return time.phaseAt(now) >= Phase::settling &&
         (now < settled || (now == settled && end == LastSecond::included));
}

RaceTier RaceTier::from(const Value& row) {
  constexpr int leader = 1, member = 4;
  RaceTier tier{row["min"].asInt(), row["max"].asInt(), Award::listFrom(row["rewardFormat"])};
  // A tier can split its awards by post: position 1 is the leader, 4 the member. Other positions
  // are passed over.
  for (const Value& share : row["getAllianceRankreward"]) {
    if (share["position"] == leader) tier.leaderAwards = Award::listFrom(share["rewardFormat"]);
    if (share["position"] == member) tier.memberAwards = Award::listFrom(share["rewardFormat"]);
  }
  return tier;
}

Contender Contender::from(const Value& row) { return {row[1].text(), row[3].integer(), row[4].integer()}; }

// From the first second of play to the last of claiming.
std::vector<ActivityTime> RaceModel::getOpenActive() const {
  std::vector<ActivityTime> races = ActivityTime::all(raceBigID);
  std::erase_if(races, [this](const ActivityTime& time) {
    const Phase phase = time.phase(ActivityTime::claimThroughEnd);
    return !admits(time.smallType) || phase < Phase::running || phase == Phase::over;
  });
  return races;
}

ActivityTime RaceModel::getRankActiveConfig(int kind) {
  return ActivityTime::first(raceBigID, kind).value_or(ActivityTime{.smallType = kind});
}

std::vector<RaceTier> RaceModel::getRankActiveAwardConfig(int kind) {
  for (const Value& row : serverData::table(isRush(kind) ? "rankGrowth2" : "rankGrowth")) {
    if (row["rankType"] == kind) return row["rankDetail"].rows<RaceTier>();
  }
  return {};
}

int RaceModel::getAwardGrade(const Rank& rank, int kind) {
  // Grades count from 1 in table order, and 0 means no award. With tiers 1-1, 2-3 and 4-10, rank 3
  // has grade 2 and rank 11 has 0.
  int grade = 0;
  for (const RaceTier& tier : getRankActiveAwardConfig(kind)) {
    ++grade;
    if (rank.isWithin(tier.min, tier.max)) return grade;
  }
  return 0;
}

int RaceModel::lastAwardedRank(int kind) {
  const std::vector<RaceTier> tiers = getRankActiveAwardConfig(kind);
  // Relies on the table ending with the lowest-placed tier: tiers 1-1, 2-3 and 4-10 give 10.
  return tiers.empty() ? 0 : tiers.back().max;
}

RaceData::Standing RaceModel::standing(int kind) const {
  const auto found = data.atListinfo.find(kind);
  return found == data.atListinfo.end() ? RaceData::Standing() : found->second;
}

int RaceModel::rankState(int kind, int, const Rank&) const { return isClaimed(standing(kind).state) ? 0 : 1; }

int RaceModel::checkInRankByRankType(int kind, int, const Rank&) const {
  const Rank rank = standing(kind).rank;
  // 1 means an unclaimed award within reach, 2 anything else. isNumber() comes first, so place()
  // is not asked of a rank that is no number. Without tiers the limit is 0, which no place from 1
  // up meets.
  return rankState(kind) == 1 && rank.isNumber() && rank.place() <= lastAwardedRank(kind) ? 1 : 2;
}

RedPoint RaceModel::redPoint(int kind) { return RedPoint(gUI::runDotName(isRush(kind) ? 2000 : 1000, kind)); }

// Never while settling; an award within reach until the last second of claiming.
bool RaceModel::showsRedDot(const ActivityTime& time, int64_t now) const {
  // Comes first, so that even a raised red point stays hidden while results are being settled.
  if (isSettlingAt(time, now)) return false;
  if (redPoint(time.smallType).isRaised()) return true;
  return isAwardDue(time, now) && time.phaseAt(now, ActivityTime::claimThroughEnd) != Phase::over &&
         checkInRankByRankType(time.smallType) == 1;
}

void RaceModel::mapEntered(const Value& reply) {
  // Cleared so that a race missing from the reply does not keep an old standing.
  data.atListinfo.clear();
  for (const Value& row : reply["info"])
    data.atListinfo[row[1].asInt()] = {Rank::from(row[2]), row[3].asInt()};
}

void RaceModel::reqEnter(const SceneParams&, Reply done) {
  request("090700", {}, [this, done](const Value& reply) {
    mapEntered(reply);
    done();
  });
}

void RaceModel::requestFor(int kind, const std::string& code, Reply onReply, const Value& more) {
  Value fields{{"rankType", kind}};
  request(code, fields.merge(more), onReply);
}

void RaceModel::claim(int kind, const std::string& code, int claimedState, Paid done) {
  requestFor(kind, code, [this, kind, claimedState, done](const Value& reply) {
    const Rank myRank = Rank::from(reply["myRank"]);
    const Awards reward = Award::listFrom(reply["reward"]);
    // Stored before the award and the callback, so that whatever they redraw finds the new state.
    data.atListinfo[kind] = {myRank, claimedState};
    userModel::award(reward);
    done(reward, myRank);
  });
}

void RaceModel::mapEntryCondition(const Value& reply) {
  const Value& limit = reply["scoreUpLimit"];
  // Assigning the struct puts mayJoin back to its default; the reply's second value replaces it
  // only when present.
  data.rankLimit = {limit[1].asInt()};
  if (limit[2].optionalInteger()) data.rankLimit.mayJoin = limit[2].asInt();
}

void RaceModel::mapRankList(int kind, const Value& reply) {
  const Value& own = reply["info"];
  data.tPlayerData = reply["rank"].rows<Contender>();
  data.tMyData = {Rank::from(own[1]), own[2].integer(), own[3].text()};
  // Just the rank is renewed; the claim state from reqEnter() stays.
  data.atListinfo[kind].rank = data.tMyData.rank;
}

bool AtlistRankViewModel::admits(int kind) const {
  return isPlayerRace(kind) && (kind != aptitudeKind || userModel::data().isOpenAptitudeRank.isOn());
}

void AtlistRankViewModel::reqEnterList(int kind, Callback done) {
  requestFor(kind, "090709", [this, done](const Value& reply) {
    mapEntryCondition(reply);
    done();
  });
}

void AtlistRankViewModel::reqPlayerData(int kind, Callback done) {
  requestFor(kind, "090701", [this, kind, done](const Value& reply) {
    mapRankList(kind, reply);
    done();
  });
}

}  // namespace rankRace
