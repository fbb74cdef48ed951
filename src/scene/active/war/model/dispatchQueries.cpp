// The tournament's reads of a race's line-up, the player's servants and the battle on show.
#include "data/storageData.hpp"
#include "model/queries.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace war {
namespace {

using allianceFight::CheckType;

const char* const seenReplays = "tIsFirstLookWarID";

}  // namespace

// Replaces the line-up and recomputes from it the total, the head count and the own place. The own
// row is marked last, because markOwnRowFirst goes by the index found here.
void WarViewModel::readJoinList(const Value& rows) {
  data.joinList = rows.rows<allianceFight::JoinRow>();
  data.totalFightValue = 0;
  for (const auto& row : data.joinList)
    data.totalFightValue = mathlib::added(data.totalFightValue, row.power);
  data.myAllianceJoinNum = static_cast<int>(data.joinList.size());
  const int64_t own = userModel::data().userID;
  // The index counts from 1, so the first row gives 1 and 0 means no own row.
  for (size_t i = 0; i < data.joinList.size(); ++i)
    if (data.joinList[i].userID == own) data.myJoinIndex = static_cast<int>(i) + 1;
  markOwnRowFirst();
}

// Compares a servant with the own row only, the one sent before the one in ambush. An index
// outside the list gives noRow, which keeps the access below within bounds.
CheckType WarViewModel::getCheckType(int servantID) const {
  if (data.myJoinIndex <= 0 || data.myJoinIndex > std::ssize(data.joinList)) return CheckType::noRow;
  const auto& own = data.joinList[data.myJoinIndex - 1];
  if (own.servantID == servantID)
    return own.planID > 0 ? CheckType::sentWithPlan : CheckType::sentWithoutPlan;
  if (own.ambushServantID == servantID) return CheckType::ambush;
  return CheckType::other;
}

// Keeps the servants who are neither sent nor in ambush. When there is no own row, nobody is
// filtered out.
std::vector<int> WarViewModel::removeCurServant(const std::vector<int>& servants) const {
  std::vector<int> kept;
  for (const int id : servants) {
    const CheckType type = getCheckType(id);
    if (type != CheckType::sentWithPlan && type != CheckType::sentWithoutPlan && type != CheckType::ambush)
      kept.push_back(id);
  }
  return kept;
}

std::set<int> WarViewModel::getHadFightServantDic() const {
  return {data.servantList.begin(), data.servantList.end()};
}

// Builds two lists, unused and used servants, sorts each by power and joins them with the unused
// in front. For unused 30 and 60 and used 90, upDown 1 gives 30, 60, 90; otherwise the order is
// 60, 30, 90.
std::vector<int> WarViewModel::getServantOrder(int upDown) const {
  const std::set<int> spentSet = getHadFightServantDic();
  std::vector<std::pair<int64_t, int>> fresh, spent;
  for (const Servant* servant : userModel::getNotExileServants())
    if (!spentSet.contains(servant->servantID))
      fresh.push_back({servant->getFightValue(), servant->servantID});
  for (const int id : data.servantList) {
    // Exiled servants are missing from the unused list already and are skipped here for the used
    // one.
    if (userModel::data().exileServants.contains(id)) continue;
    spent.push_back({servantModel::getFightValue(id), id});
  }
  std::vector<int> order;
  for (auto* part : {&fresh, &spent}) {
    tablelib::bubbleSort(*part, [upDown](const auto& a, const auto& b) {
      return upDown == 1 ? a.first < b.first : a.first > b.first;
    });
    for (const auto& [power, id] : *part) order.push_back(id);
  }
  return order;
}

// Splits the line-up by position, index 0 holding position 1. Rows outside 1 to 4 are left out.
// The rows are copies, so the sorting leaves data.joinList as it is.
std::array<std::vector<allianceFight::JoinRow>, 4> WarViewModel::joinList() const {
  std::array<std::vector<allianceFight::JoinRow>, 4> groups;
  for (int i = 1; i <= std::ssize(data.joinList); ++i) {
    allianceFight::JoinRow row = data.joinList[i - 1];
    if (row.positionID < 1 || row.positionID > 4) continue;
    auto& group = groups[row.positionID - 1];
    if (i == data.myJoinIndex) {
      // With the key -1 the own row sorts ahead of positive keys: 4 among 1 and 2 gives -1, 1, 2.
      // A key of 0 stays, since it means there is none.
      if (row.orderKey != 0) row.orderKey = -1;
      group.insert(group.begin(), row);
    } else {
      group.push_back(row);
    }
  }
  // A row without a key (0) compares equal to any.
  for (auto& group : groups) {
    tablelib::bubbleSort(group, [](const auto& a, const auto& b) {
      return a.orderKey != 0 && b.orderKey != 0 && a.orderKey < b.orderKey;
    });
  }
  return groups;
}

// Changes the stored row itself, so later readers of the list find the own row's key already
// lowered.
void WarViewModel::markOwnRowFirst() {
  if (data.myJoinIndex <= 0 || data.myJoinIndex > std::ssize(data.joinList)) return;
  auto& order = data.joinList[data.myJoinIndex - 1].orderKey;
  if (order != 0) order = -1;
}

bool WarViewModel::isUsePlan(int planID) const {
  if (data.myJoinIndex <= 0 || data.myJoinIndex > std::ssize(data.joinList)) return false;
  return data.joinList[data.myJoinIndex - 1].planID == planID;
}

// Reading also marks: the first call for a war gives 0 and later ones give 1.
int WarViewModel::isFirstLookCombat(int warID) const {
  Value& seen = storageData::data().slot(seenReplays);
  if (seen.has(warID)) return 1;
  seen.set(warID, 1);
  return 0;
}

// Looks only at whether the first side reaches the minimum, which counts as 1 when set lower. Two
// members against a minimum of 2 are enough to win.
allianceFight::Outcome WarViewModel::myIsWin() const {
  const bool isShort = std::ssize(data.battle.tFightList[0].members) < std::max(data.minJoinPerNum, 1);
  return isShort ? allianceFight::Outcome::lost : allianceFight::Outcome::won;
}

bool WarViewModel::bothIsNormalFight(int) const {
  const auto& sides = data.battle.tFightList;
  return !sides[1].isBye() && !sides[0].members.empty() && !sides[1].members.empty();
}

// Needs both sides in data.battle; reqFightPlayback calls it only when each has members.
void WarViewModel::resolveBattle() {
  const auto rules = allianceFight::Rules::tournament(planConfig(), allianceAdd());
  data.battle.take(allianceFight::calculateFightStream(data.battle.tFightList, rules));
}

// Passes on IDs alone, and only of cards marked isShow.
std::vector<allianceFight::PlanOffer> WarViewModel::planOffers() const {
  std::vector<allianceFight::PlanOffer> offers;
  for (const PlanCard& card : planCards_)
    if (card.isShow) offers.push_back({card.planID, card.propID});
  return offers;
}

}  // namespace war
