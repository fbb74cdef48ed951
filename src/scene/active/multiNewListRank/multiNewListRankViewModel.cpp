/*
 * Finds the cross-server contests open to this user and works out what each one pays and whether
 * that can still be claimed. An award kind selects a table of tiers, a rank is placed in one of
 * them, and rankState combines the result with the claim state and the voucher count. Claim states
 * sit in data.awardState, apart from one alliance flag held by the model; stateSlot decides which
 * is used, for reading and marking alike.
 */
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"

#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiNewListRank/contestTypes.hpp"
#include "util/logging.hpp"

using namespace multiNewListRank;
using namespace contest;

namespace {

// The null test on the gate must come first, because a null member pointer cannot be dereferenced.
// A contest without a gate is listed.
bool isListed(const ContestType& type) {
  if (type.smallType == 0 || type.venue == Venue::summit) return false;
  return !type.gate || !(userModel::data().*type.gate).isOff();
}

// The alliance yamen contest keeps its alliance award where the others keep the personal one.
int stateSlot(int activeType, int awardType) {
  // In this family both kinds share one slot, so claiming either marks both, and the model's own
  // alliance flag is not consulted.
  const bool isAllianceYamen = contestType(activeType).family == Family::allianceYamen;
  return isAllianceYamen && awardType == awardKind::alliance ? awardKind::personal : awardType;
}

}  // namespace

MultiNewListRankViewModel::MultiNewListRankViewModel() {
  const std::optional<int> myArea = userModel::data().myArea;
  areaType = myArea ? *myArea : runtimeData::data().areaType;
}

std::vector<ActivityTime> MultiNewListRankViewModel::getOpenActive() const {
  std::vector<ActivityTime> open = ActivityTime::all(crossServerType);
  std::erase_if(open, [](const ActivityTime& time) {
    return !time.isOpen() || !isListed(contestType(time.smallType));
  });
  return open;
}

ActivityTime MultiNewListRankViewModel::getRankActiveConfig(int activeType) const {
  return ActivityTime::first(crossServerType, activeType).value_or(ActivityTime{});
}

bool MultiNewListRankViewModel::isAlliActive(int activeType) const {
  return contestType(activeType).isAlliance();
}

bool MultiNewListRankViewModel::isNewSummit(int activeType) const {
  return contestType(activeType).venue == Venue::summit;
}

int MultiNewListRankViewModel::getAreaRank() const { return placeOf(areaType, data.score); }

int MultiNewListRankViewModel::voucherID(int activeType) const {
  const auto row = data.awardState.find(activeType);
  return row == data.awardState.end() ? 0 : row->second.voucherID;
}

// The result goes into the shared user data, not to the caller. A voucher of 0 is logged, then
// counted like any other.
void MultiNewListRankViewModel::getIsCanJoin(int activeType) const {
  const int voucher = voucherID(activeType);
  if (voucher == 0) logging::info("道具配置错误，道具ID为0");
  userModel::data().isPlayer = userModel::propNumber(voucher) >= 1 ? participant : spectator;
}

AwardTiers MultiNewListRankViewModel::getAwardTiers(int activeType, int awardType) const {
  switch (awardType) {
    case awardKind::area:
      if (isNewSummit(activeType)) return {};
      return tiersOf(isAlliActive(activeType) ? "multiPerPositionRankAward" : "multiAreaRankAward",
                     activeType);
    case awardKind::personal: return tiersOf("multiPerRankAward", activeType);
    case awardKind::join: return tiersOf("multiJoinRankAward", activeType);
    case awardKind::alliance: return tiersOf("multiTeamPositionRankAward", activeType);
    default: return {};
  }
}

auto MultiNewListRankViewModel::getMyRankTypeAndAward(int activeType, int awardType, const Rank& rank) const
    -> Tier {
  const bool goesByOwnRank = awardType == awardKind::personal || awardType == awardKind::alliance;
  // For the other kinds an unknown rank is judged as 0.
  const Rank judged = goesByOwnRank ? data.myScore.rank : rank.isKnown() ? rank : Rank(0);
  Tier found;
  int index = 0;
  for (const AwardTier& tier : getAwardTiers(activeType, awardType)) {
    ++index;
    // The loop runs on after a match, so the last of overlapping tiers wins. With tiers 1-3, 4-10
    // and 11-20, rank 5 gives index 2.
    if (judged.isWithin(tier.min, tier.max)) found = {index, tier.rewardFormat};
  }
  return found;
}

bool MultiNewListRankViewModel::isUnclaimed(int activeType, int awardType) const {
  const int slot = stateSlot(activeType, awardType);
  // This flag is shared by the contests of the model, while the other kinds are kept per contest.
  // A contest without a row counts as claimed.
  if (slot == awardKind::alliance) return isAlliAwardUnclaimed_;
  const auto row = data.awardState.find(activeType);
  return row != data.awardState.end() && row->second.isUnclaimed(slot);
}

void MultiNewListRankViewModel::markClaimed(int activeType, int awardType) {
  const int slot = stateSlot(activeType, awardType);
  if (slot == awardKind::alliance) {
    isAlliAwardUnclaimed_ = false;
  } else {
    // The subscript adds a row for the contest if it has none yet.
    data.awardState[activeType].states[slot] = 1;
  }
}

int MultiNewListRankViewModel::rankState(int activeType, int awardType, const Rank& rank) const {
  if (!isUnclaimed(activeType, awardType)) return claimState::claimed;
  // The area award needs no voucher; the other kinds need at least one in hand.
  const bool isEntitled = awardType == awardKind::area || userModel::propNumber(voucherID(activeType)) >= 1;
  return isEntitled && getMyRankTypeAndAward(activeType, awardType, rank).index > 0 ? claimState::claimable
                                                                                    : claimState::notEligible;
}

int MultiNewListRankViewModel::checkInRankByRankType(int activeType, int awardType, const Rank& rank) const {
  return rankState(activeType, awardType, rank);
}

// From the end of play to the last second of claiming.
int MultiNewListRankViewModel::getIsShowRed(const ActivityTime& time) const {
  const ActivityTime::Phase phase = time.phase(ActivityTime::claimThroughEnd);
  if (phase != ActivityTime::Phase::settling && phase != ActivityTime::Phase::claiming) return 0;
  // Area is asked first and wins when both are unclaimed. Rank and voucher play no part here.
  for (const int kind : {awardKind::area, awardKind::personal}) {
    if (isUnclaimed(time.smallType, kind)) return kind;
  }
  return 0;
}
