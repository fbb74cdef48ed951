/*
 * Holds the player's and the scene's data in context state and fills them from config tables and
 * the server's answers. `init` empties everything, so it comes first; `initUserData` then creates
 * the objects, and later steps such as unlocking and exile only touch those that exist. Bonuses
 * are rebuilt from nothing rather than adjusted: `initWifeAdd` does so for the wives' skills, and
 * `setServantAdd` for the fief welfares that `getServantIndex` has found to count.
 */
#include "model/userModel.hpp"

#include <climits>

#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/lookup.hpp"
#include "model/pollTimer.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

struct Poll {
  Task timer;
};

constexpr int countNotGiven = -999;

std::map<int, int>* purchasesOf(int sType) {
  switch (sType) {
    case 0: return &data().buyRmbGiftTimes;
    case 1: return &data().weekGiftTimes;
    case 2: return &data().monthGiftTimes;
    case 4: return &data().regressionGiftTimes;
    default: return nullptr;
  }
}

std::vector<int> configuredIDs(std::string_view table, std::string_view idField) {
  std::vector<int> ids;
  for (const Value& row : serverData::table(table)) ids.push_back(row[idField].asInt());
  return ids;
}

// Rows [cost, ratio, -, servant id], one for each level.
const Value& welfareLevels(const Value& countryConfigRow) { return countryConfigRow["tWelfareConsume"]; }

}  // namespace

PlayerData& data() { return state<PlayerData>(); }
SceneData& sceneData() { return state<SceneData>(); }

Servant* servant(int servantID) { return lookUp(data().servants, servantID); }
Wife* wife(int wifeID) { return lookUp(data().wives, wifeID); }
Prop* prop(int propID) { return lookUp(data().props, propID); }
Skin* skin(int skinID) { return lookUp(data().skins, skinID); }
Child* child(int childID) { return lookUp(data().childs, childID); }

int64_t propNumber(int propID) { return prop(propID) ? prop(propID)->number : 0; }
bool ownsServant(int servantID) { return servant(servantID) && !servant(servantID)->isLock; }
bool ownsWife(int wifeID) { return wife(wifeID) && !wife(wifeID)->isLock; }

void init() {
  // Replaces the whole record, so pointers into it become invalid, and the name rule must be
  // loaded after this, not before.
  data() = {};
  sceneData() = {};
  data().nameCheckRule = clientData::table("nameCheckRule");
}

void setGuid(const std::string& guid) {
  if (storageData::data()["UserData"]["guid"].text() != guid) {
    logging::info("重置用户的存储数据");
    storageData::data().set("UserData", Value::record());
    storageData::initUserData();
  }
  // Written after the possible reset, which would have wiped it; the next call with the same guid
  // then finds it and keeps the store.
  storageData::data().slot("UserData").set("guid", guid);
  data().guid = guid;
  storageData::saveStroage();
}

void initUserData() {
  PlayerData& player = data();
  // Assignment overwrites an existing entry, so a second run puts all of these objects back to
  // their configured state.
  for (const int id : configuredIDs("servants", "servantID")) player.servants[id] = Servant::of(id, true);
  for (const int id : configuredIDs("props", "propID")) player.props[id] = Prop::of(id);
  for (const int id : configuredIDs("skinBaseConfig", "skinID")) player.skins[id] = Skin::of(id);
  // After the servants, whom a wife marks as hers.
  for (const int id : configuredIDs("wife", "wifeID")) player.wives[id] = Wife::of(id);
}

void initBookID() {
  for (const int id : configuredIDs("books", "bookID")) data().bookServants[id].clear();
}

void initCountryData(const Value& loginAnswer) {
  const Value& info = loginAnswer["userCountryInfo"];
  if (!info.has(2)) return;
  const PlayerFief& fief = data().countryData = {info[1].asInt(), info[2].integer(), info[3].text()};
  logging::info("查看是否是君主", fief.isLeader);
  logging::info("查看国家ID", fief.countryID);
  logging::info("查看君主昵称", fief.countryUserName);
}

void initUnlockWife(const std::vector<int>& ownedIDs) {
  for (auto& [id, each] : data().wives) each.isLock = !tablelib::contains(ownedIDs, id);
}

void initHanlinAdd(int academyLevel) {
  data().tHanlinBookLVAdd.clear();
  for (const Value& row : serverData::table("academyLv")) {
    // Each row up to the level reached counts one for the id it names: at level 3, an id named by
    // the rows of levels 1 and 3 gets 2. Clearing first keeps a repeated call from counting twice.
    if (row["academyLv"].asInt() <= academyLevel)
      ++data().tHanlinBookLVAdd[row["rewardFormat"][1][2].asInt()];
  }
}

void initWifeAdd() {
  // `callSkill` adds to what is there, so without this a second run would double each bonus.
  for (auto& [id, each] : data().servants) each.wifeFlat = each.wifePercent = {};
  for (const auto& [id, each] : data().wives) {
    if (!each.isLock) each.callSkill();
  }
}

void unLockServant(int servantID) {
  Servant* unlocked = servant(servantID);
  if (!unlocked) return logging::info("no servant ", servantID, " to unlock");
  unlocked->isLock = false;
  // A servant already listed is unlocked but not queued for a second ceremony.
  if (tablelib::contains(data().unLockServantList, servantID)) return;
  data().unLockServantList.push_back(servantID);
  data().needShowServantRed.push_back(servantID);
}

void initExileServant(const std::vector<int>& servantIDs) {
  for (const int id : servantIDs) {
    if (servant(id)) data().exileServants.insert(id);
  }
}

void initExileWife(const std::vector<int>& wifeIDs) {
  for (const int id : wifeIDs) {
    if (wife(id)) data().exileWifes.insert(id);
  }
}

void recallServant(int servantID) { data().exileServants.erase(servantID); }
void recallWife(int wifeID) { data().exileWifes.erase(wifeID); }

std::map<int, int> initHasVipProp(const std::vector<int>& propIDs) {
  constexpr int skippedPosition = 4;
  std::map<int, int> shown;
  for (int position = 1; const int id : propIDs) {
    // Positions count from 1: of five ids the fourth is dropped.
    if (position++ != skippedPosition) shown[id] = id;
  }
  const auto settle = [&shown](int id, Switch feature) {
    // A held decoration keeps its own id, one not held gives 0. A switch that was never sent
    // counts as off here, since only `isOn()` is tested.
    shown[id] = feature.isOn() ? lookUpOr(shown, id) : -1;
  };
  settle(vipProp::background, data().isVip13ShowBg);
  for (const int id : vipProp::companions) settle(id, data().isVip14ShowBg);
  settle(vipProp::board, data().isOpenTabled);
  return shown;
}

void setRmbGiftBuyNum(const GiftPurchase& purchase) {
  std::map<int, int>* counts = purchasesOf(purchase.sType);
  if (!counts) return;
  int& count = (*counts)[purchase.giftID];
  // A given count replaces the old one, even if it is 0. Without one, or with -999, the count
  // rises by one and stops at `INT_MAX` instead of overflowing; a gift not bought before starts at
  // 0 and becomes 1.
  count = purchase.num && purchase.num != countNotGiven ? *purchase.num : std::min(count, INT_MAX - 1) + 1;
}

const std::set<int>& getServantIndex() {
  std::set<int>& index = data().servantAddIDIndex;
  index.clear();
  for (const Value& row : serverData::table("countryConfig")) {
    if (welfareLevels(row)[1][4].number() > 0) index.insert(row["id"].asInt());
  }
  return index;
}

void setServantAdd(const std::vector<Leveled>& welfare) {
  data().servantFightAdd.clear();
  Value shown = Value::record();
  for (const auto& [id, level] : welfare) {
    // With the index still empty nothing would pass this test, so `getServantIndex` must have run.
    if (level <= 0 || !data().servantAddIDIndex.contains(id)) continue;
    const Value& reached = welfareLevels(serverData::table("countryConfig")[id])[level];
    if (reached.isAbsent()) continue;
    // The ratio of the level reached, not a sum over levels: level 3 takes row 3 alone. If two
    // welfares name one servant, the later one stands.
    data().servantFightAdd[reached[4].asInt()] = reached[2].number();
    shown.set(reached[4], reached[2]);
  }
  logging::info("查看", shown.toJson());
}

Task& pollTimer() { return state<Poll>().timer; }

void stopLoop() {
  logging::info("stopLoop()");
  pollTimer().cancel();
}

std::vector<int> idsFrom(const Value& list) {
  // An absent value is no single id; it falls through to the loop and gives an empty list.
  if (list.isPresent() && !list.isTable()) return {list.asInt()};
  std::vector<int> ids;
  for (const Value& id : list) ids.push_back(id.asInt());
  return ids;
}

}  // namespace userModel
