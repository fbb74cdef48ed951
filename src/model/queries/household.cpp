/*
 * Answers questions about the household by filtering and summing the objects in the player record.
 * The lists hold pointers into the record's maps, so a caller changes the real objects through
 * them. Attribute sums run from the children through the servants to the combined influence, and
 * the getters named after a single value write it back to the record, so calling one also
 * refreshes the stored figure. Production limits and wife book updates build on the same objects.
 */
#include "data/serverData.hpp"
#include "model/queries.hpp"

namespace userModel {
namespace {

constexpr int veteranLevel = 60;
constexpr int64_t longestCoolTime = 1800;

// Map order makes the result ascend by id. The pointers stay valid while their entries remain in
// the map.
template <class Item, class Test>
std::vector<Item*> those(std::map<int, Item>& items, const Test& isWanted) {
  std::vector<Item*> found;
  for (auto& [id, item] : items) {
    if (isWanted(item)) found.push_back(&item);
  }
  return found;
}

// Owned and not in exile; getUnLockServant, by contrast, includes the exiled.
bool isAtHome(const Servant& each) { return !each.isLock && !data().exileServants.contains(each.servantID); }

}  // namespace

std::vector<Servant*> getUnLockServant() {
  return those(data().servants, [](const Servant& each) { return !each.isLock; });
}

std::map<int, Servant*> getUnLockServantByID() {
  std::map<int, Servant*> byID;
  for (Servant* each : getUnLockServant()) byID[each->servantID] = each;
  return byID;
}

std::vector<Servant*> getNotExileServants() { return those(data().servants, isAtHome); }

std::vector<Servant*> getMax60LvServantList() {
  return those(data().servants,
               [](const Servant& each) { return isAtHome(each) && each.lv >= veteranLevel; });
}

int getServant60Num() { return static_cast<int>(getMax60LvServantList().size()); }

std::vector<Servant*> getExistServantByType(int servantType) {
  return those(data().servants,
               [=](const Servant& each) { return !each.isLock && each.servantType == servantType; });
}

std::vector<Wife*> getUnLockWife() {
  return those(data().wives, [](const Wife& each) { return !each.isLock; });
}

std::vector<Wife*> getNotLockWife() {
  return those(data().wives,
               [](const Wife& each) { return !each.isLock && !data().exileWifes.contains(each.wifeID); });
}

std::vector<Child*> getNotAdultChild(bool namedOnly) {
  return those(data().childs,
               [=](const Child& each) { return !each.isAdult && !(namedOnly && each.nickName.empty()); });
}

// A child with an in-law adds the in-law's attribute too. Minors count as well, and the sum is
// floored once, at the end.
int64_t getChildAttr(Attribute which) {
  double total = 0;
  for (const auto& [id, each] : data().childs) {
    total += each.attributes[which];
    if (each.hasInLaw()) total += each.family.attributes[which];
  }
  return floorToInteger(total);
}

int64_t getAttr(Attribute which) {
  double total = static_cast<double>(getChildAttr(which));
  // Exiled servants still contribute, as only locked ones are left out.
  for (Servant* each : getUnLockServant()) total += static_cast<double>(each->getAttr(which).total);
  return floorToInteger(total);
}

int64_t getForce() { return data().force = getAttr(Attribute::force); }
int64_t getBrains() { return data().brains = getAttr(Attribute::brains); }
int64_t getPolitical() { return data().political = getAttr(Attribute::political); }
int64_t getCharm() { return data().charm = getAttr(Attribute::charm); }

int64_t getInfluence() {
  double total = 0;
  // Each getter stores its own result, so this one call refreshes five fields of the record.
  for (const int64_t part : {getForce(), getBrains(), getPolitical(), getCharm()})
    total += static_cast<double>(part);
  return data().influence = floorToInteger(total);
}

int64_t getFavor() {
  double total = 0;
  // Wives in exile count too.
  for (const Wife* each : getUnLockWife()) total += static_cast<double>(each->favor);
  return data().favor = floorToInteger(total);
}

int64_t getFightValue(std::optional<int64_t> soldiers, std::optional<int64_t> force) {
  // A force passed in leaves the record alone; otherwise getForce recomputes and stores it. 1000
  // soldiers with a force of 500 give 1000 * 1.5 = 1500.
  const auto strength = static_cast<double>(force ? *force : getForce());
  return floorToInteger(static_cast<double>(soldiers.value_or(data().soldier)) * (1 + strength / 1000));
}

int64_t getProducingCoolTime() {
  const int64_t brains = getBrains();
  int64_t seconds = longestCoolTime;
  for (const Value& rule : serverData::table("warehouseRuleList")) {
    // The last matching rule wins, so the table's order matters. With rules from 0, 100 and 500 in
    // that order, brains of 100 still use the first, because the minimum must be exceeded. If none
    // matches, longestCoolTime stands.
    if (rule["min"].integer() < brains) seconds = rule["seconds"].integer();
  }
  return seconds;
}

std::optional<int> getProducingMax(Producing kind) {
  // Without an office row there is no limit to give, which callers must tell apart from a limit of
  // 0.
  const auto office = getOfficeCfg();
  if (!office) return std::nullopt;
  switch (kind) {
    case Producing::money: return office->moneyMaxTimes;
    case Producing::food: return office->foodMaxTimes;
    case Producing::soldier: return office->soldierMaxTimes;
    case Producing::affairs: return office->affairsMaxTimes;
  }
  return std::nullopt;
}

int64_t getProducingNumber(Producing kind) {
  switch (kind) {
    case Producing::money: return getCharm();
    case Producing::food: return getBrains();
    case Producing::soldier: return getPolitical();
    // Affairs have no attribute behind them and yield 0.
    default: return 0;
  }
}

std::vector<Prop*> getExistProps() {
  return those(data().props, [](const Prop& each) {
    // Status -4 with type 15 is listed as an ornament, while status -4 with type 13 is clothing
    // and is left to getClothProps. Type 18 is kept out of the ordinary props.
    const bool isOrdinary = each.status >= -1 && each.propType != Prop::unlistedType;
    const bool isOrnament = each.status == Prop::wearableStatus && each.propType != Prop::fashionType;
    return each.number != 0 && (isOrdinary || isOrnament);
  });
}

std::vector<Prop*> getClothProps() {
  // The number held is not checked, so clothing that the player lacks is returned too.
  return those(data().props, [](const Prop& each) { return each.isCloth(); });
}

WifeBookUpdate WifeBookUpdate::from(const Value& row) {
  return {row[1].asInt(), row[2].rows<SpecialtyValue>(), row[3].integer()};
}

void getBookSubValue(const std::vector<WifeBookUpdate>& updates) {
  for (const WifeBookUpdate& update : updates) {
    const Wife* author = wife(update.wifeID);
    Servant* reader = author ? servant(author->matchServantID) : nullptr;
    // An update whose wife or matching servant is not found is dropped whole.
    if (!reader) continue;
    WifeBookRise rise{update.wifeID};
    for (const auto& [specialty, value] : update.values) {
      // Measured before initWifeBook replaces the old values: 3 rising to 5 is recorded as 2. A
      // value that stays or falls is applied but not shown.
      const double gain = value - reader->wifeBookAdd[specialty];
      if (gain > 0) rise.rises.push_back({specialty, gain});
    }
    reader->initWifeBook(update.values);
    reader->wifeBookAddNext = update.next;
    if (!rise.rises.empty()) data().tShowWifeBookUp.push_back(rise);
  }
  // Runs once after all updates, even when nothing rose.
  state<Ceremonies>().wifeBookRises();
}

}  // namespace userModel
