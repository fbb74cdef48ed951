// The merged rankings and what the screens ask of them.
#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/config.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

int lowestOf(const AwardTiers& tiers) {
  // The lowest place is the largest number: tiers ending at 1, 10 and 100 give 100. No tiers give
  // 0, which no place from 1 up can meet.
  int lowest = 0;
  for (const AwardTier& tier : tiers) lowest = std::max(lowest, tier.max);
  return lowest;
}

int lowestOf(const std::vector<AllianceTier>& tiers) {
  int lowest = 0;
  for (const AllianceTier& tier : tiers) lowest = std::max(lowest, tier.max);
  return lowest;
}

}  // namespace

Who ownWho() { return {runtimeData::data().areaType, userModel::data().userID}; }

std::vector<PersonRow> survivorsOf(const Value& rows, bool isNumbered) {
  std::vector<PersonRow> read = rows.rows<PersonRow>();
  for (size_t i = 0; i < read.size(); ++i) {
    // Places start at 1 in the order received; unnumbered rows keep the place they were read with.
    if (isNumbered) read[i].rank = int64_t(i) + 1;
  }
  return read;
}

std::vector<AllianceRow> alliancesOf(const Value& rows, int strengthField) {
  std::vector<AllianceRow> read;
  for (const Value& row : rows) read.push_back(AllianceRow::from(row, strengthField));
  return read;
}

RowState JueDiYaMenViewModel::stateOf(OutRule outType, int64_t place) const {
  // Measured against weedLine as it stands, so callers refresh the clock first.
  return stateAt(outType, weedLine, place);
}

void JueDiYaMenViewModel::getMyInfoFill() {
  // Everything below is rebuilt from the survivor and out lists, so the method can be run again
  // whenever one of them changes.
  tAllPerson.clear();
  tAllAlliance.clear();
  tThisAllianceInfo.clear();
  rankData.allianceCurNum = rankData.allianceTotalNum = 0;
  // Asked before any stateOf, since it may move weedLine. Outside any phase the rule is unknown,
  // and the places are judged under that.
  const WeedTime weed = getWeedNumTime();
  const OutRule outType = weed.phase == Phase::none ? OutRule::unknown : weed.outType;
  const Who ownAlliance{ownWho().areaType, rankData.allianceID};

  const std::vector<AllianceRow> outAlliances = outLists::alliances(release_.own.strengthField);
  // Survivors come first and the eliminated after them, in one run of indexes: with 8 survivors,
  // index 8 is the first eliminated alliance. getAllianceRank relies on this order.
  for (size_t i = 0; i < tSurvivalAlliance.size() + outAlliances.size(); ++i) {
    const bool isOut = i >= tSurvivalAlliance.size();
    const AllianceRow& row = isOut ? outAlliances[i - tSurvivalAlliance.size()] : tSurvivalAlliance[i];
    tAllAlliance.push_back(row);
    if (row.who() != ownAlliance) continue;
    rankData.allianceName = row.name;
    rankData.allianceScore = row.score;
    // A survivor's rank is its position, while an eliminated alliance keeps the rank it went out
    // with.
    rankData.allianceRank = isOut ? row.outRank : int64_t(i) + 1;
  }

  std::vector<PersonRow> survivors = tablelib::combineArray(tSurvivalPserSon, tOutLineRank, tEndPerson);
  // Only these rows are judged against the line; those from the out list keep the state they come
  // with.
  for (PersonRow& row : survivors) row.state = stateOf(outType, row.rank);
  bool isOwnOut = false, isOwnListed = false;
  for (PersonRow& row : tablelib::combineArray(survivors, outLists::persons())) {
    const bool isOut = row.state == RowState::out;
    if (row.who() == ownWho()) {
      isOwnOut = isOwnOut || isOut;
      isOwnListed = true;
      // The out list is walked last, so if the player is in both, the eliminated row is the one
      // kept.
      myPerRankInfo = row;
      if (!release_.own.isRankWindowed) {
        rankData.iScore = row.score;
        rankData.name = row.name;
        rankData.areaType = row.areaType;
        rankData.userID = row.userID;
        rankData.myRank = Rank(mathlib::heldTo<int>(row.rank));
      }
    }
    // Eliminated rows beyond the shown limit are left out of the list and of the alliance counts
    // below. With a limit of 200, place 201 is skipped if out but kept if surviving. The player's
    // own row has been handled above by then.
    if (isOut && release_.own.isRankWindowed && row.rank > numShowRank) continue;
    tAllPerson.push_back(row);
    if (row.alliance() == ownAlliance) {
      ++rankData.allianceTotalNum;
      if (!isOut) ++rankData.allianceCurNum;
      tThisAllianceInfo.push_back(row);
    }
  }
  // The mark of a seen elimination goes only once the player is in no out list.
  if (isOwnOut) {
    rankData.isOut = true;
    shifoutaotai(true);
  } else if (release_.own.isRankWindowed ? !rankData.isOut : isOwnListed) {
    // The first release needs the player to be listed before it says surviving. The second's list
    // is partial, so there it is enough that no elimination was recorded.
    shifoutaotai(false);
  }

  // Sorted as a copy, because the order of tAllAlliance is the ranking itself.
  jueDiAllianceSortId = tAllAlliance;
  tablelib::bubbleSort(jueDiAllianceSortId, [](const AllianceRow& a, const AllianceRow& b) {
    return a.allianceID < b.allianceID;
  });
}

void JueDiYaMenViewModel::shifoutaotai(bool isEliminated) {
  const int64_t userID = ownWho().id;
  const bool isMarked = outLists::isMarked(userID);
  if (isEliminated) {
    // The first call for an eliminated player gives seenNow and sets the mark, so the next one
    // gives seenBefore. Another getMyInfoFill is enough for that change, so seenNow has to be used
    // before the rankings are merged again.
    isFirstTaoTai = isMarked ? FirstLook::seenBefore : FirstLook::seenNow;
    outLists::setMark(userID, true);
    return;
  }
  // Cleared while the player survives, so that a later elimination counts as new.
  if (isMarked) outLists::setMark(userID, false);
  isFirstTaoTai = FirstLook::surviving;
}

void JueDiYaMenViewModel::takeOwnRank(const Value& myrank) {
  // An absent place is stored as 0, but the colour is asked with a default Rank instead of place
  // 0.
  rankData.myRank = myrank[1].isPresent() ? Rank::from(myrank[1]) : Rank(0);
  rankData.iScore = myrank[2].integer();
  getRankColorState(myrank[1].isPresent() ? rankData.myRank : Rank{});
}

void JueDiYaMenViewModel::getRankColorState(const Rank& rank) {
  if (!rank.isNumber()) {
    // A rank that is no number is shown as eliminated, without asking the clock.
    myRankColorState = RowState::out;
    return;
  }
  const WeedTime weed = getWeedNumTime();
  const RowState state = weed.phase == Phase::none ? RowState::none : stateOf(weed.outType, rank.place());
  // When the clock gives no verdict the former colour stays.
  if (state != RowState::none) myRankColorState = state;
  // The out list has the last word: a player in it is out even if the place lies above the line.
  for (const PersonRow& row : outLists::persons()) {
    if (row.who() == ownWho()) myRankColorState = RowState::out;
  }
}

AllianceState JueDiYaMenViewModel::getThisAllianceState(const Who& alliance) const {
  AllianceState state;
  // The second release lists only part of the ranking: the alliance row counts its members, and the
  // last member list fetched names them.
  if (release_.own.isRankWindowed) {
    // An unlisted alliance counts as 0 of 0 and is reported as out by getIsAllianceOUT.
    const auto counts = getAllianceNum(alliance).value_or(std::pair<int64_t, int64_t>{0, 0});
    state.surviving = int(counts.first);
    state.listed = int(counts.second);
    state.out = state.listed - state.surviving;
    state.state = getIsAllianceOUT(alliance).second;
    // tAllianceInfo holds the last alliance fetched. Asked about another one, the counts are still
    // its own but the rows stay empty until reqGetMemberInfo has brought them.
    for (const PersonRow& row : tAllianceInfo) {
      if (row.alliance() == alliance) state.rows.push_back(row);
    }
    return state;
  }
  for (const PersonRow& row : tAllPerson) {
    if (row.alliance() != alliance) continue;
    state.rows.push_back(row);
    ++state.listed;
    // The conditional picks which of the two counters is raised, so together they make up
    // `listed`.
    ++(row.survives() ? state.surviving : state.out);
  }
  // Zero survivors is tested first, or an alliance with nobody listed would pass as complete
  // through 0 == 0. With 3 listed, 2 surviving gives atRisk and 3 gives RowState::safe.
  state.state = state.surviving == 0              ? RowState::out
                : state.surviving == state.listed ? RowState::safe
                                                  : RowState::atRisk;
  return state;
}

std::vector<PersonRow> JueDiYaMenViewModel::getSurvival(const Who& alliance) const {
  std::vector<PersonRow> rows;
  for (const PersonRow& row : release_.own.isRankWindowed ? tAllianceInfo : tAllPerson) {
    // Only eliminated members are dropped; a row without a verdict yet still counts as surviving
    // here.
    if (row.alliance() == alliance && row.state != RowState::out) rows.push_back(row);
  }
  return rows;
}

const AllianceRow* JueDiYaMenViewModel::allianceRow(const Who& alliance) const {
  for (const AllianceRow& row : tAllAlliance) {
    // The pointer leads into tAllAlliance and dies when getMyInfoFill refills it, so use it at
    // once and do not store it.
    if (row.who() == alliance) return &row;
  }
  return nullptr;
}

std::optional<std::pair<int64_t, int64_t>> JueDiYaMenViewModel::getAllianceNum(const Who& alliance) const {
  const AllianceRow* row = allianceRow(alliance);
  // Absent counts are told apart from a count of zero, so a caller can see that nothing is known.
  if (!row || !row->hasCounts) return std::nullopt;
  return std::pair{row->survivors, row->members};
}

std::pair<bool, RowState> JueDiYaMenViewModel::getIsAllianceOUT(const Who& alliance) const {
  const auto counts = getAllianceNum(alliance);
  // Unknown counts are treated like no survivors. Of 5 members, 0 left gives out, 2 atRisk and 5
  // RowState::safe.
  if (!counts || counts->first == 0) return {true, RowState::out};
  return {false, counts->first == counts->second ? RowState::safe : RowState::atRisk};
}

std::string JueDiYaMenViewModel::getAllianceName(const Who& alliance) const {
  const AllianceRow* row = allianceRow(alliance);
  return row ? row->name : "暂无联盟";
}

std::string JueDiYaMenViewModel::getAllianceQuFu(const Who& alliance) const {
  for (const PersonRow& row : tAllPerson) {
    // Alliance rows are not asked for this; the server name comes from the first listed member, so
    // an alliance without one gets the fallback text.
    if (row.alliance() == alliance) return gFunc::getPlatString(row.areaType);
  }
  return "未找到区服";
}

std::string JueDiYaMenViewModel::placeOf(const PersonRow& member) const {
  return release_.own.isRankWindowed ? concat(member.rank) : getPersonRank(member.who());
}

std::string JueDiYaMenViewModel::getPersonRank(const Who& player) const {
  for (size_t i = 0; i < tAllPerson.size(); ++i) {
    // The place is the position in the merged list, eliminated players included, not the row's own
    // `rank`.
    if (tAllPerson[i].who() == player) return concat(i + 1);
  }
  return "未参赛";
}

std::optional<int> JueDiYaMenViewModel::getAllianceRank(const Who& alliance) const {
  for (size_t i = 0; i < tAllAlliance.size(); ++i) {
    if (tAllAlliance[i].who() == alliance) return int(i) + 1;
  }
  return std::nullopt;
}

std::string JueDiYaMenViewModel::getPersonName(const Who& player) const {
  for (const PersonRow& row : tAllPerson) {
    if (row.who() == player) return row.name;
  }
  return "";
}

int JueDiYaMenViewModel::getIsTaoTai(const Who& player) const {
  // The second release lists only part of the ranking: whoever is not in the out list survives.
  if (release_.own.isRankWindowed)
    return std::ranges::any_of(outLists::persons(), [&](const PersonRow& row) { return row.who() == player; })
               ? 0
               : 1;
  for (const PersonRow& row : tAllPerson) {
    // A row without a verdict is passed over, so a player listed only that way gets 2, as if not
    // listed.
    if (row.who() == player && row.state != RowState::none) return row.state == RowState::out ? 0 : 1;
  }
  return 2;
}

int JueDiYaMenViewModel::getAbleGetMinAward(int kind) const {
  // Any kind other than 1 is read as the alliance's.
  return kind == 1 ? lowestOf(perAward) : lowestOf(aliAward);
}

AwardRed JueDiYaMenViewModel::getIsAcceptRed() const {
  AwardRed red;
  // The ranges are worked out before the time is checked, so they are filled in even when no claim
  // is open yet; rankState needs them to tell "not yet" from "not entitled".
  red.personInRange = rankData.myRank.isPlaced() && rankData.myRank.place() <= getAbleGetMinAward(1);
  // Rank 0 means the alliance has no place, hence the lower bound.
  red.allianceInRange = rankData.allianceRank > 0 && rankData.allianceRank <= getAbleGetMinAward(2);
  const std::optional<ActivityTime> time =
      ActivityTime::last(codeOf(Family::crossServer), release_.activeType);
  const int64_t now = timelib::getCurTime();
  if (!time || now < time->settledAt()) return red;
  // Two conditions must hold: the settlement time has passed and the clock reports the contest
  // over.
  const bool isOver = weedNumTime(*time, schedule, survivorsForWindow(), isDecided, now).phase == Phase::over;
  red.person = isOver && !awardState.isPersonClaimed && red.personInRange;
  red.alliance = isOver && !awardState.isAllianceClaimed && red.allianceInRange;
  return red;
}

bool JueDiYaMenViewModel::isAwardDotShown(int awardType) {
  // Also refreshes activeTimeIEnd, which is why this method is not const.
  const std::optional<ActivityTime> time = getRankActiveConfig();
  if (!time || timelib::getCurTime() < time->settledAt()) return false;
  // Only the alliance's dot goes out here; a personal award keeps its dot until it is claimed.
  if (awardType == 2 && time->phase(ActivityTime::claimThroughEnd) == ActivityTime::Phase::over) return false;
  return rankState(release_.activeType, awardType) == 1;
}

int JueDiYaMenViewModel::rankState(int, int awardType, const Rank&) const {
  // 2 means not entitled, 1 ready to claim, and 0 in range but not open yet or already claimed.
  // Without a voucher it is 2 whatever the place. The contest type and the rank passed in are
  // ignored, since the answer is about the player's own standing.
  if (!isExistPlay) return 2;
  const AwardRed red = getIsAcceptRed();
  if (awardType == 1) return red.personInRange ? int(red.person) : 2;
  return red.allianceInRange ? int(red.alliance) : 2;
}

int JueDiYaMenViewModel::checkInRankByRankType(int activeType, int awardType, const Rank& rank) const {
  return rankState(activeType, awardType, rank);
}

}  // namespace jueDiYaMen
