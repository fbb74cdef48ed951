// What the coalition screens ask of the model between requests.
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace unionClash {
// Without a clock this is a default PhaseAt, so callers that must treat a missing clock in a
// particular way test activeTimeConfig themselves.
PhaseAt UnionClashViewModel::activeState() const {
  if (!clash.activeTimeConfig) return {};
  return phaseAt(*clash.activeTimeConfig, timelib::getCurTime());
}

bool UnionClashViewModel::isNamed() const {
  return !clash.activeTimeConfig || clash.activeTimeConfig->phase() >= ActivityTime::Phase::running;
}

bool UnionClashViewModel::isNamingOver() const {
  return !clash.activeTimeConfig || activeState().phase > Phase::naming;
}

// A missing clock counts as not settled, the opposite of isNamed and isNamingOver, which answer
// true without one.
bool UnionClashViewModel::isSettled() const {
  // From the settlement's end, even where it outlasts the end of claiming.
  return clash.activeTimeConfig && timelib::getCurTime() >= clash.activeTimeConfig->settledAt();
}

std::vector<RuleRow> UnionClashViewModel::getCurRule() const {
  return rulesOf({.prop1 = propModel::getPropName(clash.prop1),
                  .prop2 = propModel::getPropName(clash.prop2),
                  .oneKeyVIP = data.oneKeyNeedVIP,
                  .oneKeyLimitHours = userModel::data().oneKeyLimitTime,
                  .config = clash.proveConfig,
                  .outBlood = clash.outBlood});
}

// A coalition that is not in cityInfo counts as open to attack, while isCanFire refuses it.
bool UnionClashViewModel::isCanAttack(int64_t unionID) const {
  const Coalition* coalition = coalitionOf(unionID);
  return !coalition || unionClash::isCanAttack(*coalition);
}

// The blood limits come from the stored record, read anew on each call, not from clash.
bool UnionClashViewModel::isCanFire(int64_t unionID) const {
  const Coalition* coalition = coalitionOf(unionID);
  return coalition && unionClash::isCanFire(*coalition, storedRecord().blood);
}

// There are two ways out: the own city is down to zero, or the damage suffered reaches outBlood.
// With an outBlood of 1000, suffering 999 is still in and 1000 is out; noOutLimit switches that
// second test off. A player without a placed city is never out.
bool UnionClashViewModel::isMyGameOver() const {
  if (!clash.myCity.isPlaced()) return false;
  if (const CityRow* city = cityOf(clash.myCity); city && city->hp <= 0) return true;
  return clash.outBlood != noOutLimit && clash.infoProve.suffered >= clash.outBlood;
}

// The checks run from the player's own elimination to the target's city and then to the target's
// own state in listPerson, and the first that holds gives the text. An area or user missing from a
// map passes that check.
std::string UnionClashViewModel::isGameOver(int64_t userID, int64_t targetArea) const {
  if (isMyGameOver()) return "大人已被淘汰，无法进行挑战";
  if (const auto place = clash.areaCityMapping.find(targetArea); place != clash.areaCityMapping.end()) {
    if (const CityRow* city = cityOf(place->second); city && city->hp <= 0)
      return "对方已被淘汰，无法进行挑战";
  }
  if (const auto area = clash.listPerson.find(targetArea); area != clash.listPerson.end()) {
    if (const auto state = area->second.find(userID); state != area->second.end() && state->second != 0)
      return "对方已被淘汰，无法进行挑战";
  }
  return "";
}

// Holds until markGameoverShown is called for this event, so the caller has to mark the notice
// once it is shown, or it is due again at the next question.
bool UnionClashViewModel::isShowGameover() const {
  if (activeState().phase <= Phase::naming || !clash.isPlayer) return false;
  return !storedMarks().isGameOverShown && isMyGameOver();
}

bool UnionClashViewModel::isShowJoin() const {
  if (activeState().phase <= Phase::naming || !clash.isPlayer) return false;
  return !storedMarks().isJoinShown && clash.myCity.unionID > 0;
}

// Reads the marks, changes one and writes all of them back, so the join mark survives. As
// storedMarks starts afresh for a new event, the write also moves the stored marks to the current
// event.
void UnionClashViewModel::markGameoverShown() {
  NoticeMarks marks = storedMarks();
  marks.isGameOverShown = true;
  storeMarks(marks);
}

void UnionClashViewModel::markJoinShown() {
  NoticeMarks marks = storedMarks();
  marks.isJoinShown = true;
  storeMarks(marks);
}

// Lists the other coalitions, those whose imperial city still stands ahead of the fallen ones,
// with the order of cityInfo kept inside each group. A coalition without an imperial city row
// counts as fallen. The pointers lead into clash.cityInfo and do not outlive its replacement in
// takeCities.
std::vector<const Coalition*> UnionClashViewModel::filterCity() const {
  std::vector<const Coalition*> standing, fallen;
  for (const Coalition& coalition : clash.cityInfo) {
    if (coalition.unionID == clash.myCity.unionID) continue;
    const CityRow* imperial = coalition.city(imperialCity);
    (imperial && imperial->hp > 0 ? standing : fallen).push_back(&coalition);
  }
  return tablelib::combineArray(standing, fallen);
}

// Only a target placed in an imperial city can be refused; an unmapped area and the other cities
// give an empty text, which means the revenge may go on.
std::string UnionClashViewModel::refusesRevenge(int64_t targetArea) const {
  const auto place = clash.areaCityMapping.find(targetArea);
  if (place == clash.areaCityMapping.end() || place->second.cityID != imperialCity) return "";
  return isCanAttack(place->second.unionID) ? "" : "目标处于被保护的皇城中，无法复仇";
}

yamen::PostInfo UnionClashViewModel::getPosInfo(int position, int cityID) const {
  return posInfo(positionOf(position), cityID);
}

int64_t UnionClashViewModel::getPosSub(int position, bool isChase) const {
  return posSub(clash.proveConfig, positionOf(position), isChase);
}

const AwardTiers& UnionClashViewModel::tiersOf(RankType type) const {
  switch (type) {
    case RankType::personal: return clash.personalAwards;
    case RankType::coalition: return clash.coalitionAwards;
    default: return clash.mvpAwards;
  }
}

// Gathers what awardStateOf decides by. A type missing from receiveInfo counts as unclaimed, and
// one missing from myRankInfo gets a default Rank. The MVP is matched by area as well as user id,
// because ids repeat across servers.
ClaimState UnionClashViewModel::getAwardStatus(RankType type) const {
  const auto rank = clash.myRankInfo.find(static_cast<int>(type));
  const auto claimed = clash.receiveInfo.find(static_cast<int>(type));
  const MvpInfo& mvp = clash.mvpInfo;
  return awardStateOf(type, {.isPlayer = clash.isPlayer,
                             .isClaimed = claimed != clash.receiveInfo.end() && claimed->second,
                             .rank = rank == clash.myRankInfo.end() ? Rank() : rank->second,
                             .tiers = &tiersOf(type),
                             .isOwnMvp = mvp.areaType == areaType && mvp.userID == userModel::data().userID});
}

// The rank passed in is not used; the player's own from myRankInfo decides. Award types outside 1
// to 3 are read as 1, so 0 or 7 asks about the same award as 1 and no undefined RankType is
// formed.
int UnionClashViewModel::rankState(int, int awardType, const Rank&) const {
  const int type = awardType >= 1 && awardType <= 3 ? awardType : 1;
  return rankStateOf(getAwardStatus(RankType(type)));
}

int UnionClashViewModel::checkInRankByRankType(int activeType, int awardType, const Rank& rank) const {
  return rankState(activeType, awardType, rank);
}

// Sorts the stored list itself and returns a reference to it, which is why the method is not
// const. The rows a caller holds change when defendInfo is next filled.
const std::vector<yamen::DefendRow>& UnionClashViewModel::getDefendListTimes() {
  tablelib::bubbleSort(clash.defendInfo,
                       [](const yamen::DefendRow& a, const yamen::DefendRow& b) { return a.time > b.time; });
  return clash.defendInfo;
}

const std::vector<yamen::EnemyRow>& UnionClashViewModel::getEnemyListTimes() {
  tablelib::bubbleSort(clash.enemyInfo,
                       [](const yamen::EnemyRow& a, const yamen::EnemyRow& b) { return a.time > b.time; });
  return clash.enemyInfo;
}

// Until the player has a placed city no area counts as own, and the whole mapping goes into the
// first list.
std::pair<std::vector<int64_t>, std::vector<int64_t>> UnionClashViewModel::getChaseAreaList() const {
  std::vector<int64_t> others, own;
  for (const auto& [area, place] : clash.areaCityMapping) {
    const bool isOwn = clash.myCity.isPlaced() && place.unionID == clash.myCity.unionID;
    (isOwn ? own : others).push_back(area);
  }
  return {others, own};  // the map keeps them ascending
}

bool UnionClashViewModel::isOwn(int64_t rowArea, int64_t rowUserID) const {
  return rowArea == areaType && rowUserID == userModel::data().userID;
}

std::string UnionClashViewModel::getVisitTime(int64_t time) const { return timelib::getTimePass(time); }

// Works on a sorted copy, so cityDefenders keeps its order; only rows with an eliminated value of
// 0 are counted as still fighting.
std::pair<std::vector<Defender>, int> UnionClashViewModel::getDetailsList() const {
  std::vector<Defender> rows = sortedDefenders(clash.cityDefenders);
  int standing = 0;
  for (const Defender& row : rows) standing += row.eliminated == 0 ? 1 : 0;
  return {rows, standing};
}

std::vector<HurtRow> UnionClashViewModel::getHurtRankList() const {
  return sortedHurtRows(clash.hurtRankData);
}

}  // namespace unionClash
