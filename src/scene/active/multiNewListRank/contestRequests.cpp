/*
 * Sends the requests of the area and alliance contests and stores the replies in the model's
 * `data`. A method takes its code from the contest's family, adds the group's field and a scope,
 * and has its `take` handler store the reply before `done` runs, so that the callback reads fresh
 * data. `mapEntered` belongs before the contest requests, because it learns the `areaType` that
 * their scopes carry. Votes pass through `checkVoteData` and `setMvpInfo`, which reorder the
 * members of `data.myAlliRank`, so that group has to be stored before them.
 */
#include <algorithm>

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiNewListRank/contestTypes.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

using namespace multiNewListRank;
using namespace contest;

namespace {

bool compares(const AreaScore& a, const AreaScore& b) {
  if (a.score != b.score) return a.score > b.score;
  // On equal scores the earlier time leads, but only if both rows have one; otherwise neither goes
  // before the other. With times 1, none and 2 the first ties with the second and the second with
  // the third, yet the first precedes the third. `std::sort` doesn't allow such an order, so it
  // can't replace `bubbleSort` here.
  return a.time && b.time && *a.time < *b.time;
}

bool sortAlliPer(const Member& a, const Member& b) {
  // The scores are swapped between the two sides, which sorts them downwards, while position and
  // time run upwards. Scores 50 and 30 compare as 30 < 50, so the 50 comes first.
  return std::tie(b.score, a.position, a.time) < std::tie(a.score, b.position, b.time);
}

AllianceGroup orderedGroup(const Value& row) {
  AllianceGroup group = AllianceGroup::from(row);
  tablelib::bubbleSort(group.members, sortAlliPer);
  return group;
}

// Adds the prizes to the player's goods as well as returning them, so it must run once per reply.
Awards credit(const Value& reply) {
  const Awards reward = Award::listFrom(reply["reward"]);
  userModel::award(reward);
  return reward;
}

}  // namespace

RequestScope MultiNewListRankViewModel::scopeOf(int activeType) const {
  return {.rankType = activeType, .areaID = areaID(activeType), .areaType = areaType, .isByUserID = true};
}

// The older families name the player's server as it is, not as the list learnt it.
RequestScope MultiNewListRankViewModel::contestScope(int activeType) const {
  const Family family = contestType(activeType).family;
  RequestScope scope = scopeOf(activeType);
  if (family != Family::newActivity && family != Family::newYamen)
    scope.areaType = runtimeData::data().areaType;
  return scope;
}

// A contest's own requests name the group twice.
Value MultiNewListRankViewModel::groupField(int activeType) const { return {{"area", areaID(activeType)}}; }

void MultiNewListRankViewModel::takeScores(const Value& rows) {
  data.score = rows.rows<AreaScore>();
  // The order matters beyond the display: `getTextHint` names the area in front as the winner.
  tablelib::bubbleSort(data.score, compares);
}

void MultiNewListRankViewModel::takeStandings(const Value& reply) {
  takeScores(reply["score"]);
  data.rankList = reply["rank"].rows<RankRow>();
  data.myScore = OwnScore::from(reply["info"]);
}

// What the reply leaves out stays as it was. A `firstMvp` that is present but has no slot 1 is
// different: it clears the stored name.
void MultiNewListRankViewModel::takeMvpState(const Value& reply) {
  if (reply["vote"].has(1)) data.isMvpGet = reply["vote"][1] == 1;
  if (const Value& first = reply["firstMvp"]; first.isPresent()) {
    data.firstMvp = first.has(1) ? std::optional(first[3].text()) : std::nullopt;
  }
}

void MultiNewListRankViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("200200", {}, [this, enter](const Value& reply) {
    mapEntered(reply);
    logging::info("crossUrl ", reply["crossUrl"].toJson());
    enter();
  });
}

void MultiNewListRankViewModel::mapEntered(const Value& reply) {
  for (const Value& row : reply["rankInfo"]) {
    // The assignment replaces the whole record of the contest, so claim states from an earlier
    // entry don't linger.
    ContestData::AwardState& stored = data.awardState[row[1].asInt()] = {.voucherID = row[3].asInt()};
    for (const auto& [kind, state] : row[2].fields()) stored.states[kind.asInt()] = state.asInt(1);
  }
  const Value& info = reply["info"];
  runtimeData::data().areaRankUrl = info[1].text();
  // Without slot 2 the reply tells nothing about the player's area, and both copies of it keep
  // their values.
  if (!info.has(2)) return;
  areaType = info[2].asInt();
  userModel::data().myArea = info[2].asInt();
}

void MultiNewListRankViewModel::reqEnterContest(int activeType, Callback done) {
  const char* code = contestType(activeType).pairCode;
  // Types without a pair code take the general entry. The pair request stores the standings alone
  // and leaves the alliance, the MVP and `showRankMax` untouched.
  if (!code) return reqEnterMultiRank(activeType, done);
  request(code, {{"area", areaID(activeType)}, {"areaType", runtimeData::data().areaType}},
          [this, done](const Value& reply) {
            takeStandings(reply);
            done();
          });
}

void MultiNewListRankViewModel::reqEnterMultiRank(int activeType, Callback done, Callback onFailed) {
  const auto take = [this, activeType, done](const Value& reply) {
    takeStandings(reply);
    const Value& info = reply["info"];
    data.myAllianceInfo = {info[3].integer(), info.has(3) ? info[4].text() : ""};
    data.showRankMax = reply["rankConfig"][1].asInt(data.showRankMax);
    // Has to come before `checkVoteData`, which reads `isMvpGet` to decide whether the members are
    // reordered.
    takeMvpState(reply);
    if (reply.has("TopInfo")) data.mvp = Mvp::from(reply["TopInfo"]);
    if (reply.has("voteInfo")) checkVoteData(activeType, reply["voteInfo"].rows<Vote>());
    done();
  };
  request(codesOf(activeType).enter, groupField(activeType), take,
          {.onFailed = std::move(onFailed), .scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqAreaRank(int activeType, Callback done) {
  const auto take = [this, done](const Value& reply) {
    takeScores(reply["score"]);
    done();
  };
  request("140002_GC", groupField(activeType), take, {.scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqRankList(int activeType, Callback done) {
  const auto take = [this, done](const Value& reply) {
    // Kept apart from `myScore` and `rankList`, so the standings of the entry survive this
    // request.
    data.tMyData = OwnScore::from(reply["info"]);
    data.tPlayerData = reply["rank"].rows<RankRow>();
    done();
  };
  request(codesOf(activeType).rankList, {}, take, {.scope = scopeOf(activeType)});
}

void MultiNewListRankViewModel::reqMultiDetailRank(int activeType, int64_t area, Callback done) {
  const ContestType& type = contestType(activeType);
  Value fields = groupField(activeType).set("scanAreaType", area);
  // The older request knows no `scanAreaType`.
  if (type.family == Family::classic || type.isAlliance()) fields.set("areaType", area);
  const auto take = [this, done](const Value& reply) {
    data.detailScore = reply["info"].rows<AreaPlayer>();
    done();
  };
  request(codesOf(activeType).areaPlayers, fields, take, {.scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqAwardList(int activeType, int64_t allianceID,
                                             Fn<void(const std::optional<std::string>&)> done) {
  const auto take = [this, done](const Value& reply) {
    data.myScore = OwnScore::from(reply["info"]);
    // Slot 1 being 0 means that the alliance's award is still to be claimed; without the slot the
    // earlier answer stands.
    if (reply["rankInfo"].has(1)) isAlliAwardUnclaimed_ = reply["rankInfo"][1] == 0;
    takeMvpState(reply);
    const Value& mvpName = reply["myMvpName"][1];
    done(mvpName.isPresent() ? std::optional(mvpName.text()) : std::nullopt);
  };
  request(codesOf(activeType).awardList, {{"allianceID", allianceID}}, take, {.scope = scopeOf(activeType)});
}

void MultiNewListRankViewModel::reqGetAtListAward(int activeType, int awardType, Claimed done) {
  const auto take = [this, activeType, awardType, done](const Value& reply) {
    // Area and personal awards have a claim state of their own; any other kind is recorded as
    // `join`.
    const bool hasOwnSlot = awardType == awardKind::area || awardType == awardKind::personal;
    markClaimed(activeType, hasOwnSlot ? awardType : awardKind::join);
    // `credit` is evaluated before `done` is called, so the callback finds the award marked as
    // claimed and the goods already added.
    done(credit(reply));
  };
  RequestScope scope = scopeOf(activeType);
  // The claim goes out without the group's id that `scopeOf` filled in.
  scope.areaID.reset();
  request(codesOf(activeType).claim, {{"rewardType", awardType}}, take, {.scope = scope});
}

void MultiNewListRankViewModel::reqGetAlliAward(int activeType, Claimed done) {
  const auto take = [this, activeType, done](const Value& reply) {
    markClaimed(activeType, awardKind::alliance);
    done(credit(reply));
  };
  // The wire calls this award `personal` and the code tells it apart, while the model records it
  // as `alliance`.
  request(codesOf(activeType).allianceClaim, {{"rewardType", awardKind::personal}}, take,
          {.scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqGatAlliDetail(int activeType, const RankRow& alliance, Callback done) {
  const Value fields =
      groupField(activeType).merge({{"allianceAreaType", alliance.area}, {"allianceID", alliance.id}});
  const auto take = [this, done](const Value& reply) {
    // Stored apart from `myAlliRank`, so looking into an alliance doesn't replace the player's own
    // group.
    data.alliDatail = orderedGroup(reply["groupInfo"]);
    done();
  };
  request("140005_GC", fields, take, {.scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqGetAlliRankList(int activeType, int64_t allianceID, Callback done) {
  const Value fields = groupField(activeType).set("allianceID", allianceID);
  const auto take = [this, activeType, allianceID, done](const Value& reply) {
    // This family sends the group under `info`, the others under `groupInfo`.
    const bool isYamen = contestType(activeType).family == Family::allianceYamen;
    data.rankList = reply["rank"].rows<RankRow>();
    // The group and `isMvpGet` are stored before the votes are looked at, since `checkVoteData`
    // rearranges the one depending on the other.
    data.myAlliRank = orderedGroup(reply[isYamen ? "info" : "groupInfo"]);
    if (reply["vote"].has(1)) data.isMvpGet = reply["vote"][1] == 1;

    const PlayerData& player = userModel::data();
    if (reply.has("voteInfo")) {
      checkVoteData(activeType, reply["voteInfo"].rows<Vote>());
      // After `checkVoteData`, whose regrouping would otherwise undo the move to the front.
      if (reply["vote"].has(2)) setMvpInfo(reply["vote"][2].integer());
    } else if (player.isOpenMvpVote.isOn() && player.isPlayer == participant) {
      // The reply brought no votes, so a second request fetches them, and `done` waits for that
      // one. The favourite goes along as the member to put in front if nobody has voted.
      const std::optional<int64_t> favourite = reply["nbUserID"][1].optionalInteger();
      return requestVotes(
          "140007_GC", activeType, {{"allianceID", allianceID}}, [done] { done(); }, favourite);
    }
    done();
  };
  request(codesOf(activeType).allianceList, fields, take, {.scope = contestScope(activeType)});
}

void MultiNewListRankViewModel::reqAllianceVote(int activeType, int64_t allianceID, Voted done) {
  requestVotes("140007_GC", activeType, {{"allianceID", allianceID}}, done);
}

void MultiNewListRankViewModel::reqVote(int activeType, int64_t allianceID, int64_t mvpUserID, Voted done) {
  requestVotes("140008_GC", activeType, {{"mvpUserID", mvpUserID}, {"allianceID", allianceID}}, done);
}

void MultiNewListRankViewModel::requestVotes(const std::string& code, int activeType, const Value& fields,
                                             Voted done, std::optional<int64_t> favourite) {
  // Captures copies, because the reply arrives after this call's parameters are gone.
  const auto take = [=, this](const Value& reply) {
    const VoteData vote = VoteData::from(reply);
    if (reply.has("voteInfo")) {
      checkVoteData(activeType, vote.votes);
      // With no votes `checkVoteData` may have put the leader in front; the favourite then goes
      // ahead of the leader.
      if (vote.votes.empty() && favourite) setMvpInfo(*favourite);
    }
    done(vote);
  };
  request(code, groupField(activeType).merge(fields), take, {.scope = contestScope(activeType)});
}

// A decided MVP (the leader, if nobody voted) comes first, then those who have scored, then the rest.
void MultiNewListRankViewModel::checkVoteData(int activeType, std::vector<Vote> votes) {
  // Most votes first and, among equals, the earlier time: 5 votes at time 10 go before 5 at time
  // 20, and both before 3 votes.
  tablelib::bubbleSort(votes, [](const Vote& a, const Vote& b) {
    return std::tie(b.votes, a.time) < std::tie(a.votes, b.time);
  });
  data.mvpVoteData.clear();
  for (const Vote& vote : votes) data.mvpVoteData[vote.userID] = vote;
  // Until the MVP is decided the votes are stored, but the members keep their order.
  if (!data.isMvpGet) return;

  const int64_t start = getRankActiveConfig(activeType).aStart;
  std::vector<Member> mvp, scorers, rest;
  for (const Member& member : data.myAlliRank.members) {
    // The emptiness test also guards `front()`, which must not be called on an empty vector.
    const bool isMvp =
        votes.empty() ? member.position == Member::leader : member.userID == votes.front().userID;
    (isMvp ? mvp : member.time > start ? scorers : rest).push_back(member);
  }
  // Scorers are ordered by score and time alone, without the position that `sortAlliPer` also
  // weighs. `rest` keeps the order it had.
  tablelib::bubbleSort(scorers, [](const Member& a, const Member& b) {
    return std::tie(b.score, a.time) < std::tie(a.score, b.time);
  });
  data.myAlliRank.members = tablelib::combineArray(mvp, scorers, rest);
}

void MultiNewListRankViewModel::setMvpInfo(int64_t userID) {
  std::vector<Member>& members = data.myAlliRank.members;
  const auto found = std::ranges::find(members, userID, &Member::userID);
  // Rotating just up to the found member moves it to the front and keeps the others in order: A,
  // B, C, D with C found becomes C, A, B, D. An unknown id changes nothing.
  if (found != members.end()) std::rotate(members.begin(), found, found + 1);
}
