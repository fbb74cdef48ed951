// The tournament's reads of a race's line-up, the player's servants and the battle on show.
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/warViewModel.hpp"
#include "util/tablelib.hpp"

namespace war {
namespace {

using allianceFight::CheckType;

// The storage slot in which isFirstLookCombat marks its war IDs. Under another name the replays
// already seen would count as new.
const char* const seenReplays = "tIsFirstLookWarID";

}  // namespace

// Takes over a fresh line-up and derives the total power, the head count and the place of the own
// row from it. The total starts from 0 again, so reading a second answer does not add to the
// first.
void WarViewModel::readJoinList(const Value& rows) {
  data.joinList = rows.rows<JoinRow>();
  data.totalFightValue = 0;
  for (const JoinRow& row : data.joinList) data.totalFightValue += row.power;
  data.myAllianceJoinNum = static_cast<int>(data.joinList.size());
  const int64_t own = userModel::data().userID;
  // Stored counting from 1, which leaves 0 free to mean no own row: a match at i = 2 gives 3.
  // Readers subtract 1 and check both bounds first.
  for (size_t i = 0; i < data.joinList.size(); ++i)
    if (data.joinList[i].userID == own) data.myJoinIndex = static_cast<int>(i) + 1;
}

// Tells what a servant is doing in the own row. Without a valid own row the answer is noRow for
// any servant. The servant sent is compared before the ambush, and a plan ID above 0 makes him
// sentFixed.
int WarViewModel::getCheckType(int servantID) const {
  if (data.myJoinIndex <= 0 || data.myJoinIndex > std::ssize(data.joinList)) return int(CheckType::noRow);
  const JoinRow& own = data.joinList[data.myJoinIndex - 1];
  if (own.servantID == servantID) return int(own.plan.id > 0 ? CheckType::sentFixed : CheckType::sent);
  if (own.plan.ambushServantID == servantID) return int(CheckType::ambush);
  return int(CheckType::other);
}

// Drops the servant sent and the one in ambush. Without an own row getCheckType gives noRow, so
// the list comes back whole.
std::vector<int> WarViewModel::removeCurServant(const std::vector<int>& servants) const {
  std::vector<int> kept;
  for (const int id : servants) {
    const auto type = CheckType{getCheckType(id)};
    if (type != CheckType::sentFixed && type != CheckType::sent && type != CheckType::ambush)
      kept.push_back(id);
  }
  return kept;
}

std::set<int> WarViewModel::getHadFightServantDic() const {
  return {data.servantList.begin(), data.servantList.end()};
}

// Servants not yet used come first, whatever their power, then the used ones; each part is sorted
// by itself. With fresh powers 50 and 80 and a spent 90, upDown 1 gives 50, 80, 90 and any other
// value gives 80, 50, 90.
std::vector<int> WarViewModel::getServantOrder(int upDown) const {
  const std::set<int> spentSet = getHadFightServantDic();
  std::vector<std::pair<int64_t, int>> fresh, spent;
  for (const Servant* servant : userModel::getNotExileServants())
    if (!spentSet.contains(servant->servantID))
      fresh.push_back({servant->getFightValue(), servant->servantID});
  for (const int id : data.servantList) {
    // The fresh part is drawn from servants not in exile, so the spent part has to leave out the
    // exiled ones itself.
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

// Sorts the rows into positions 1 to 4 and drops rows with any other position. It works on copies,
// so the key written below does not reach the caller's rows. Own key 5 beside keys 2 and 3 becomes
// -1 and sorts first.
std::array<std::vector<JoinRow>, 4> groupsOf(const std::vector<JoinRow>& rows, int ownIndex) {
  std::array<std::vector<JoinRow>, 4> groups;
  for (int i = 1; i <= std::ssize(rows); ++i) {
    JoinRow row = rows[i - 1];
    if (row.positionID < 1 || row.positionID > 4) continue;
    auto& group = groups[row.positionID - 1];
    if (i == ownIndex) {
      // A row without a key keeps none and relies on being inserted at the front.
      if (row.order) row.order = -1;
      group.insert(group.begin(), row);
    } else {
      group.push_back(row);
    }
  }
  // Rows without a key compare equal to any.
  for (auto& group : groups) {
    tablelib::bubbleSort(
        group, [](const JoinRow& a, const JoinRow& b) { return a.order && b.order && *a.order < *b.order; });
  }
  return groups;
}

// Unlike dispatchView, this also writes -1 into the stored own row, so it cannot be const. Calling
// it again changes nothing further.
std::array<std::vector<JoinRow>, 4> WarViewModel::joinGroups() {
  if (data.myJoinIndex > 0 && data.myJoinIndex <= std::ssize(data.joinList)) {
    auto& order = data.joinList[data.myJoinIndex - 1].order;
    if (order) order = -1;
  }
  return groupsOf(data.joinList, data.myJoinIndex);
}

bool WarViewModel::isUsePlan(int planID) const {
  if (data.myJoinIndex <= 0 || data.myJoinIndex > std::ssize(data.joinList)) return false;
  return data.joinList[data.myJoinIndex - 1].plan.id == planID;
}

// Returns 1 for a replay seen before and 0 for a new one. Asking marks it as seen, so a second
// call with the same ID gives 1.
int WarViewModel::isFirstLookCombat(int warID) const {
  Value& seen = storageData::data().slot(seenReplays);
  if (seen.has(warID)) return 1;
  seen.set(warID, 1);
  return 0;
}

double WarViewModel::getAllianceAdd(int allianceLV, int positionID) const {
  return serverData::table("positionAdditionDic")[allianceLV]["positionAdd"][positionID].number();
}

// Judged by the size of the first side alone: with a minimum of 3, two members mean lost. The
// minimum is raised to at least 1, so an empty side loses even when the setting is 0.
allianceFight::Outcome WarViewModel::myIsWin() const {
  const bool isShort = std::ssize(data.battle.tFightList[0].members) < std::max(data.minJoinPerNum, 1);
  return isShort ? allianceFight::Outcome::lost : allianceFight::Outcome::won;
}

bool WarViewModel::bothIsNormalFight(int) const {
  const auto& sides = data.battle.tFightList;
  return !sides[1].isBye() && !sides[0].members.empty() && !sides[1].members.empty();
}

// Adds up every servant of every member, the first side in first and the second in second.
std::pair<int64_t, int64_t> WarViewModel::getVsAllianceFightValue() const {
  std::array<int64_t, 2> totals{};
  for (int side = 0; side < 2; ++side)
    for (const auto& member : data.battle.tFightList[side].members)
      for (const auto& servant : member.servants) totals[side] += servant.power;
  return {totals[0], totals[1]};
}

// Computes the fight from the line-up already in data.battle and stores the outcome there, so both
// sides must be filled in before.
void WarViewModel::resolveBattle() {
  const auto rules = allianceFight::Rules::tournament(
      planConfig_, [this](int level, int position) { return getAllianceAdd(level, position); });
  data.battle.take(allianceFight::calculateFightStream(data.battle.tFightList, rules));
}

allianceFight::DispatchView WarViewModel::dispatchView() const {
  allianceFight::DispatchView view{.memberCount = static_cast<int>(data.joinList.size()),
                                   .totalPower = data.totalFightValue,
                                   .allianceLV = data.myAllianceLV,
                                   .myJoinServantID = data.myJoinServantID};
  const auto groups = groupsOf(data.joinList, data.myJoinIndex);
  const int64_t own = userModel::data().userID;
  for (int position = 1; position <= 4; ++position) {
    // Empty positions are left out, so an index into view.groups is not a position; each group
    // carries its own number.
    if (groups[position - 1].empty()) continue;
    allianceFight::LineUpGroup group{position, getAllianceAdd(data.myAllianceLV, position), {}};
    for (const JoinRow& row : groups[position - 1]) {
      group.rows.push_back({row.nickName, row.userID == own, row.servantID, row.power, row.plan.id,
                            row.plan.ambushServantID, row.plan.ambushPower});
    }
    view.groups.push_back(std::move(group));
  }
  // ownPlanID is filled only together with hasOwnRow, so a reader checks that flag first.
  if (data.myJoinIndex > 0 && data.myJoinIndex <= std::ssize(data.joinList)) {
    view.hasOwnRow = true;
    view.ownPlanID = data.joinList[data.myJoinIndex - 1].plan.id;
  }
  return view;
}

// Offers just the cards marked isShow, in the order of planCards_.
std::vector<allianceFight::PlanOffer> WarViewModel::planOffers() const {
  std::vector<allianceFight::PlanOffer> offers;
  for (const PlanCard& card : planCards_)
    if (card.isShow)
      offers.push_back({card.planID, propModel::getPropName(card.propID), card.propID, card.planName});
  return offers;
}

}  // namespace war
