/*
 * Groups the married adult children by identity, earliest marriage first, and works out from each
 * group's size which bonus tier the identity has reached. getMarriaged rebuilds the groups and,
 * while the clan hall is open, goes on to setAddition. setAddition can also be called alone, but
 * it then counts the groups that getMarriaged last left in the record.
 */
#include "data/serverData.hpp"
#include "model/lookup.hpp"
#include "model/userModel.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace childModel {
namespace {

struct Tier {
  int threshold = 0;
  double value = 0;

  static Tier from(const Value& row) { return {row[1].asInt(), row[2].number()}; }
};

// Keeps the marriage order of `married`, not the order of the data. An identity without a row
// credits nobody.
std::vector<int> creditedChildren(const std::vector<int>& married, int identityID,
                                  const std::vector<BonusChildren>& data) {
  const auto row = std::ranges::find(data, identityID, &BonusChildren::identityID);
  std::vector<int> credited;
  for (const int childID : married) {
    if (row != data.end() && tablelib::contains(row->childIDs, childID)) credited.push_back(childID);
  }
  return credited;
}

void countIdentity(int identityID, const std::optional<std::vector<BonusChildren>>& data) {
  PlayerData& player = userModel::data();
  const std::vector<int> married = lookUpOr(player.marriedList, identityID);
  const Value& addition = serverData::table("marryAddition")[identityID];
  std::vector<Tier> tiers = addition["tAdd"].rows<Tier>();
  // The loop below stops at the first threshold not reached, so the tiers must ascend.
  tablelib::bubbleSort(tiers, [](const Tier& a, const Tier& b) { return a.threshold < b.threshold; });

  MarriageBonus bonus{.identityID = identityID,
                      .identityName = getIdentityName(identityID),
                      .marriedCount = static_cast<int>(married.size()),
                      .kind = MarriageBonus::Kind(addition["iType"].asInt()),
                      .tierCount = static_cast<int>(tiers.size())};
  std::vector<int> reached;
  // With thresholds 2, 5 and 10 and 6 married children, reachedTier goes up twice and tierValue is
  // that of threshold 5: a higher tier replaces the value of the lower one and does not add to it.
  for (const Tier& tier : tiers) {
    if (tier.threshold > bonus.marriedCount) break;
    ++bonus.reachedTier;
    bonus.tierValue = tier.value;
    if (const int* childID = tablelib::at(married, tier.threshold)) reached.push_back(*childID);
  }
  // Given data wins even when it is empty; the children found above count only when there is none.
  player.marriedBreakList[identityID] = data ? creditedChildren(married, identityID, *data) : reached;
  player.addMarryData[identityID] = bonus;
}

}  // namespace

void getMarriaged(const MarriageNews& news) {
  PlayerData& player = userModel::data();
  for (const int64_t childID : news.notice) player.childNotice.insert(mathlib::heldTo<int>(childID));

  std::vector<const Child*> married;
  for (const auto& [id, child] : player.childs) {
    if (child.isAdult && child.getIsMarriage()) married.push_back(&child);
  }
  tablelib::bubbleSort(married, [](const Child* a, const Child* b) {
    return a->family.marriageTime < b->family.marriageTime;
  });
  // Rebuilt from nothing, so an identity without marriages has no entry and countIdentity reads it
  // as an empty list.
  player.marriedList.clear();
  for (const Child* child : married) player.marriedList[child->identityID].push_back(child->childID);

  if (player.isOpenClanHall.isOn()) setAddition(news.data);
}

void setAddition(const std::optional<std::vector<BonusChildren>>& data) {
  for (const auto& identity : serverData::table("childIdentity").rows<ChildIdentityConfig>()) {
    countIdentity(identity.identityID, data);
  }
}

}  // namespace childModel
