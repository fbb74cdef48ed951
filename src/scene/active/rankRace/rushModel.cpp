/*
 * Requests the alliances' rush data and keeps it in `rush` for the page and the dialogs. Replies
 * are mapped in full before the caller's callback runs, so the callback can read the model at
 * once. The vote requests differ: they hand their result straight to the caller and store nothing.
 */
#include "scene/active/rankRace/rushModel.hpp"

#include <algorithm>

#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace rankRace {
namespace {

using contest::Vote;
using contest::VoteData;

std::vector<RushMember> byGrowth(const Value& rows) {
  std::vector<RushMember> members = rows.rows<RushMember>();
  tablelib::bubbleSort(members, [](const RushMember& a, const RushMember& b) { return a.growth > b.growth; });
  return members;
}

// Keeps a missing state apart from a state of 0.
std::optional<int> mvpStateOf(const Value& vote) {
  return vote[1].optionalInteger() ? std::optional(vote[1].asInt()) : std::nullopt;
}

}  // namespace

RushMember RushMember::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].integer(), row[4] == 1};
}

bool AllianceRankViewModel::admits(int kind) const { return isRush(kind); }

// An open vote delays the dot by its length, which may be fractional: a settlement at 1000 and a
// length of 7200.5 give floor(8200.5) = 8200, so the dot is due from 8201.
bool AllianceRankViewModel::isAwardDue(const ActivityTime& time, int64_t now) const {
  const PlayerData& player = userModel::data();
  const double voteLength =
      player.isOpenMvpVote.isOn() ? player.mvpVoteConfig[2].number() * timelib::hour : 0;
  return standing(time.smallType).state == claimable &&
         now > floorToInteger(static_cast<double>(time.settledAt()) + voteLength);
}

bool AllianceRankViewModel::isShowMVP(const ActivityTime& time) {
  const PlayerData& player = userModel::data();
  // Strictly after the chosen moment: the start of the race with the tuning on, else the end of
  // the settlement.
  return player.isOpenMvpVote.isOn() &&
         timelib::getCurTime() > (player.openMvpVoteTuning.isOn() ? time.aStart : time.settledAt());
}

void AllianceRankViewModel::reqEnterAward(int kind, Callback done) {
  requestFor(kind, "090706", [this, done](const Value& reply) {
    const Value &firstMvp = reply["firstMvp"], &ownMvp = reply["myMvpName"][1];
    rush.isMvpGet = mvpStateOf(reply["vote"]);
    rush.mvpInfo = firstMvp.empty() ? std::nullopt : std::optional(firstMvp[3].text());
    rush.mvpName = ownMvp.isAbsent() ? std::nullopt : std::optional(ownMvp.text());
    mapEntryCondition(reply);
    done();
  });
}

void AllianceRankViewModel::reqPlayerData(int kind, Callback done) {
  requestFor(kind, "090703", [this, kind, done](const Value& reply) {
    mapRankList(kind, reply);
    mapMembers(reply);
    done();
  });
}

void AllianceRankViewModel::mapMembers(const Value& reply) {
  const std::vector<Vote> votes = reply["voteInfo"].rows<Vote>();
  rush.allianceMenberInfo = byGrowth(reply["members"]);
  rush.voteInfo.clear();
  for (const Vote& vote : votes) rush.voteInfo[vote.userID] = vote.votes;
  // A reply without `vote` leaves the state from `reqEnterAward` in place.
  if (reply.has("vote")) rush.isMvpGet = mvpStateOf(reply["vote"]);
  // Cleared first, so an earlier MVP doesn't linger while the new reply names none.
  rush.voteUserID = 0;
  if (reply.has("voteInfo") && rush.isMvpGet == 1) bringMvpForward(reply["vote"][2].integer(), votes);
}

// The server's choice, else whoever first reached the most votes, else the leader.
void AllianceRankViewModel::bringMvpForward(int64_t namedID, std::vector<Vote> votes) {
  // With 5 votes at time 20 and 5 at time 10, the latter comes first.
  tablelib::bubbleSort(votes, [](const Vote& a, const Vote& b) {
    return a.votes != b.votes ? a.votes > b.votes : a.time < b.time;
  });
  std::vector<RushMember>& members = rush.allianceMenberInfo;
  const auto mvp = std::ranges::find_if(members, [&](const RushMember& member) {
    if (namedID > 0) return member.userID == namedID;
    return votes.empty() ? member.isLeader : member.userID == votes.front().userID;
  });
  // Kept even when the named player isn't among the members; the list then stays in order of
  // growth.
  if (namedID > 0) rush.voteUserID = namedID;
  if (mvp == members.end()) return;
  rush.voteUserID = mvp->userID;
  // Moves one member and keeps the others in order: A, B, C, D with C as MVP becomes C, A, B, D.
  // The id is read beforehand, as `mvp` points at another member afterwards.
  std::rotate(members.begin(), mvp, mvp + 1);
}

// Each reply replaces the last alliance's members, so `done` should take what it needs from them.
void AllianceRankViewModel::reqGetAllianceInfo(int kind, int64_t allianceID, Callback done) {
  const auto onReply = [this, done](const Value& reply) {
    rush.allianceSprintInfo = byGrowth(reply["members"]);
    done();
  };
  requestFor(kind, "090705", onReply, {{"allianceID", allianceID}});
}

void AllianceRankViewModel::reqAllianceVote(int kind, Voted done) {
  requestFor(kind, "090707", [done](const Value& reply) { done(VoteData::from(reply)); });
}

void AllianceRankViewModel::reqVote(int kind, int64_t mvpUserID, Voted done) {
  requestFor(kind, "090708", [done](const Value& reply) { done(VoteData::from(reply)); },
             {{"mvpUserID", mvpUserID}});
}

}  // namespace rankRace
