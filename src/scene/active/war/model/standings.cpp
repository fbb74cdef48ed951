// The tournament's reads of its standings, awards and bracket.
#include "scene/active/war/model/warViewModel.hpp"
#include "tools/timelib.hpp"

namespace war {
namespace {

// Which of two went on, by one pair of the next round: its first seat is looked at before its second, and a
// bye loses to whoever it met. 0 when the pair tells nothing.
int winnerIn(const BracketPair& pair, int64_t idA, int64_t idB) {
  // With both ids in the pair the earlier seat decides: for idA 7 and idB 9, the pair (9, 7) gives
  // 2. The `byeID` tests keep a bye seated in the next round from being taken for the bye of this
  // one.
  for (const int64_t seat : {pair.firstID, pair.secondID}) {
    if (seat == idA && idA != byeID) return 1;
    if (seat == idB && idB != byeID) return 2;
  }
  // Reached when no real id matched, so even an unrelated pair settles a match against a bye. Two
  // byes give 2.
  if (idA == byeID) return 2;
  if (idB == byeID) return 1;
  return 0;
}

}  // namespace

// Gives the last place that still earns a reward: tiers ending at 1, 3 and 10 give 10. Empty tiers
// give 0, which puts no positive place in range. The pointer refers to the model's own tiers, so
// it shows whatever `mapEntry` last stored there.
std::pair<int, const AwardTiers*> WarViewModel::getAbleGetMinAward(int kind) const {
  const AwardTiers& tiers = kind == 1 ? data.perAward : data.aliAward;
  int largest = 0;
  for (const AwardTier& tier : tiers) largest = std::max(largest, tier.max);
  return {largest, &tiers};
}

// The clock is read once, so both stages are judged at the same moment. The windows arrive
// knockout first, while the result lists promotion first; keep the two orders apart when editing.
AwardStates WarViewModel::getIsGetAward() const {
  const auto [knockoutWindow, promotionWindow] = data.schedule.getGameTimeType(timelib::getCurTime());
  const auto stateOf = [&](const Rank& rank, int kind, bool isClaimed, int window) {
    // `isNumber` is tested before `place`, and place 0 counts as unranked.
    const bool isInRange =
        rank.isNumber() && rank.place() != 0 && rank.place() <= getAbleGetMinAward(kind).first;
    int state = isInRange && !isClaimed && window == 1 ? 1 : 0;
    // The later assignment wins: a claimed reward gives 2 in window 1, but window 2 turns any
    // state into 3.
    if (isClaimed) state = 2;
    if (window == 2) state = 3;
    return std::pair{state, isInRange};
  };
  const auto [promotion, promotionIn] =
      stateOf(data.myAlliancsecondeRank, 1, data.AccepThestatus[0], promotionWindow);
  const auto [knockout, knockoutIn] =
      stateOf(data.myAllianceRankThefinal, 2, data.AccepThestatus[1], knockoutWindow);
  return {promotion, promotionIn, knockout, knockoutIn};
}

// The ranks are copied only for a voucher holder whose alliance takes part. The badge's topic is
// announced either way, so its listeners also hear of a change that left the ranks alone.
void WarViewModel::reviewAwards() {
  if (data.myAdmireID == -1 && data.isPlayer) {
    data.myAlliancsecondeRank = data.redInfo.promotionRank;
    data.myAllianceRankThefinal = data.redInfo.finalRank;
  }
  changed(Topic::awardBadge);
}

// An open claim window is not enough: the stage must also be marked settled in `redInfo`. Players
// without the voucher, or whose alliance does not take part, are turned away first.
bool WarViewModel::isAwardWaiting() const {
  if (data.myAdmireID != -1 || !data.isPlayer) return false;
  const AwardStates states = getIsGetAward();
  return (data.redInfo.isPromotionSettled && states.promotion == 1 && states.isPromotionInRange) ||
         (data.redInfo.isFinalSettled && states.knockout == 1 && states.isKnockoutInRange);
}

// Renumbers the states of `getIsGetAward`: claimed 2 becomes 0, claimable 1 stays 1, and 0 or 3
// become 2. The rank passed in is ignored, since the states come from the ranks stored in `data`.
int WarViewModel::rankState(int, int kind, const Rank&) const {
  if (!data.isPlayer) return 2;
  const AwardStates states = getIsGetAward();
  const int state = kind == 1 ? states.promotion : states.knockout;
  return state == 2 ? 0 : state == 1 ? 1 : 2;
}

// Adds the settled flag to `rankState` and keeps two answers, so a claimed reward (0 there) comes
// out as 2 here.
int WarViewModel::checkInRankByRankType(int activeType, int kind, const Rank& rank) const {
  const bool isSettled = kind == 1 ? data.redInfo.isPromotionSettled : data.redInfo.isFinalSettled;
  return rankState(activeType, kind, rank) == 1 && isSettled ? 1 : 2;
}

// The position of the first won and unclaimed race, counted from 1, so that 0 can mean none.
int WarViewModel::getRewardIndex() const {
  const auto& list = data.myAllianceFightList;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].result == 1 && !list[i].isClaimed) return static_cast<int>(i) + 1;
  return 0;
}

// Relies on the fight list running parallel to the schedule: entry 0 is race 1. Promotion losses
// are passed over, because only a knockout loss puts the alliance out. Positions without a race
// are skipped.
int WarViewModel::checkAllianceFail() const {
  const auto& list = data.myAllianceFightList;
  for (size_t i = 0; i < list.size(); ++i) {
    const Race* race = data.schedule.race(static_cast<int>(i) + 1);
    if (list[i].result == -1 && race && race->raceType == RaceType::knockout) return list[i].warID;
  }
  return -1;
}

// The pointer leads into the fight list itself, so it must not be kept once that list is refilled.
const FightRow* WarViewModel::getOneFightInfo(int warID) const {
  const auto found = std::ranges::find(data.myAllianceFightList, warID, &FightRow::warID);
  return found == data.myAllianceFightList.end() ? nullptr : &*found;
}

// Copies the dispatch fields as they stand now, so call it while they still describe this race.
void WarViewModel::takeLineUp(int warID) {
  for (FightRow& record : data.myAllianceFightList) {
    if (record.warID != warID) continue;
    record.ownCount = data.myAllianceJoinNum;
    record.ownPower = data.totalFightValue;
    record.servantID = data.myJoinServantID;
  }
}

void WarViewModel::markWinClaimed(int warID) {
  for (FightRow& record : data.myAllianceFightList)
    if (record.warID == warID) record.isClaimed = true;
}

// A given area restricts the lookup to the index by area and id. A miss there returns the fallback
// and does not try the id alone, which could name another server's alliance with the same id.
std::string WarViewModel::getDetailName(int64_t allianceID, std::optional<int64_t> areaID,
                                        const std::string& fallback) const {
  if (allianceID == byeID) return "轮空";
  if (areaID) {
    const auto found = data.enterDataAreaIndex.find({*areaID, allianceID});
    return found == data.enterDataAreaIndex.end() ? fallback : found->second.name;
  }
  const auto found = data.enterDataIndex.find(allianceID);
  return found == data.enterDataIndex.end() ? fallback : found->second.name;
}

// Looks for either side of `pair` in the next round's pairs and returns the name of the one that
// went on. Until one is found the placeholder stands. `next` serves as an index into the
// placeholders, so its values must stay within 0 to 3.
std::string WarViewModel::selectWinName(const BracketPair& pair, NextRound next) const {
  static constexpr const char* placeholders[] = {"", "16强联盟", "8强联盟", "4强联盟"};
  std::string name = placeholders[static_cast<int>(next)];
  if (!data.tNextGameDetails) return name;
  const auto nameOf = [&](const AllianceKey& key, bool byArea) -> std::optional<std::string> {
    if (byArea) {
      const auto found = data.enterDataAreaIndex.find(key);
      if (found != data.enterDataAreaIndex.end()) return found->second.name;
    } else if (const auto found = data.enterDataIndex.find(key.allianceID);
               found != data.enterDataIndex.end()) {
      return found->second.name;
    }
    return std::nullopt;
  };
  for (const BracketPair& next : *data.tNextGameDetails) {
    // Areas are compared only when both pairs carry them; otherwise the ids alone decide, and the
    // name comes from the index by id.
    const bool byArea = next.hasAreas && pair.hasAreas;
    const auto same = [&](int64_t id, int64_t area, int64_t otherID, int64_t otherArea) {
      return id == otherID && (!byArea || area == otherArea);
    };
    const auto inPair = [&](int64_t id, int64_t area) {
      return same(id, area, pair.firstID, pair.firstArea) || same(id, area, pair.secondID, pair.secondArea);
    };
    if (inPair(next.firstID, next.firstArea)) {
      // A first seat that matches but has no known name falls through to the second seat. Once
      // named, it ends this pair's turn, though a later pair may still replace the name.
      if (const auto found = nameOf({next.firstArea, next.firstID}, byArea)) {
        name = *found;
        continue;
      }
    }
    if (inPair(next.secondID, next.secondArea))
      if (const auto found = nameOf({next.secondArea, next.secondID}, byArea)) name = *found;
  }
  return name;
}

// The last pair with a verdict decides, and pairs that tell nothing leave the earlier one
// standing. An absent or empty next round gives 0, even against a bye.
int WarViewModel::winnerNum(int64_t idA, int64_t idB) const {
  if (!data.tNextGameDetails) return 0;
  int value = 0;
  for (const BracketPair& p : *data.tNextGameDetails) {
    if (const int winner = winnerIn(p, idA, idB)) value = winner;
  }
  return value;
}

// Both id and area must match. Without a match the previous selection stays.
void WarViewModel::selectAllianceIDData(int64_t allianceID, int64_t areaID) {
  for (const RankRow& row : data.enterData)
    if (row.allianceID == allianceID && row.area == areaID) data.tCharmpionID = row;
}

const AdmireLogRow* WarViewModel::getAdmireInfo(int warID) const {
  const auto found = std::ranges::find(data.myAdmireLogbush, warID, &AdmireLogRow::warID);
  return found == data.myAdmireLogbush.end() ? nullptr : &*found;
}

void WarViewModel::updateAdmireInfo(int warID) {
  for (AdmireLogRow& row : data.myAdmireLogbush)
    if (row.warID == warID) row.isClaimed = true;
}

int WarViewModel::getAwardState() const {
  const auto& log = data.myAdmireLogbush;
  for (size_t i = 0; i < log.size(); ++i)
    if (!log[i].isClaimed && log[i].result == 1) return static_cast<int>(i) + 1;
  return 0;
}

// Goes by the schedule's order, not the log's, so the earliest lost knockout race is returned.
// Rows are matched by `warID`, as the log need not hold a row for each race.
int WarViewModel::checkAdmireAllianceFail() const {
  for (const Race& race : data.schedule.races) {
    if (race.raceType != RaceType::knockout) continue;
    for (const AdmireLogRow& row : data.myAdmireLogbush)
      if (row.warID == race.warID && row.result == -1) return race.warID;
  }
  return -1;
}

// Keeps the first two parts: "a_b_c" gives "a" and "b", with cut 1, next 3 and length 3 - 1 - 1 =
// 1. Without a second underscore `npos` as the length takes the whole rest.
std::pair<std::string, std::string> WarViewModel::subStrings(const std::string& text) {
  const size_t cut = text.find('_');
  if (cut == std::string::npos) return {text, ""};
  const size_t next = text.find('_', cut + 1);
  return {text.substr(0, cut), text.substr(cut + 1, next == std::string::npos ? next : next - cut - 1)};
}

// An exchange that is not listed counts as 0.
int64_t WarViewModel::getExchangeNum(int exchangeID) const {
  const auto found = data.exchange.find(exchangeID);
  return found == data.exchange.end() ? 0 : found->second;
}

}  // namespace war
