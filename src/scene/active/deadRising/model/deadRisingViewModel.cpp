/*
 * Holds the state of the zombie siege that its screens read, and fills it from the server's
 * answers. Entering runs three requests in a row: award states, entry, then configuration; the
 * later ones use the area and version that the earlier ones brought. The mode chosen at the start,
 * alliances or whole servers, decides the request scope, the key of the own camp and the stored
 * slot used. The remaining methods derive ranks, gate pictures, prices and lists from that state
 * when asked.
 */
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/queries.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/deadRising/rules/mainRules.hpp"
#include "scene/shared/boss/hours.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// Seconds before the entry that an early-ended contest counts as ended: past the settlement already.
constexpr int64_t earlyEndLead = 310;
constexpr int stripRows = 5;

// One slot for each mode, so the counts of an alliance siege and a server siege do not overwrite
// each other.
const storageData::Slot<SiegeMemory> allianceMemory{storageData::tUserPerData, {"deadRisingInfo"}};
const storageData::Slot<SiegeMemory> serverMemory{storageData::tUserPerData, {"deadRisingInfoArea"}};

}  // namespace

SiegeMemory SiegeMemory::from(const Value& stored) {
  SiegeMemory memory{stored["iStart"].integer()};
  // The stored table counts kinds from 1, the array from 0.
  for (int kind = 1; kind <= kindCount; ++kind)
    memory.tZombieNum[size_t(kind) - 1] = stored["tZombieNum"][kind].integer();
  return memory;
}

Value SiegeMemory::toValue() const { return {{"iStart", iStart}, {"tZombieNum", Value::listOf(tZombieNum)}}; }

DeadRisingViewModel::DeadRisingViewModel() : areaType(runtimeData::data().areaType) {}

RequestScope DeadRisingViewModel::scope() const {
  return {.rankType = activeType, .areaID = areaID, .areaType = areaType, .isByUserID = true};
}

bool DeadRisingViewModel::getIsOpen(int smallType) const {
  return std::ranges::any_of(ActivityTime::all(crossServerBigID), [smallType](const ActivityTime& run) {
    return run.smallType == smallType && run.isOpen();
  });
}

NoticeGoto DeadRisingViewModel::getIsNoticeGoto(int digit) const {
  const PlayerData& player = userModel::data();
  if (digit == 2) return !player.isOpenDeadRising.isOff() && getIsOpen(allianceCamps);
  if (digit == 3) return !player.isOpenDeadRisingArea.isOff() && getIsOpen(serverCamps);
  return false;
}

// The two fields must change together: requests go by activeType, while camp keys and stored slots
// go by isServerCamps.
void DeadRisingViewModel::isArea(int type) {
  activeType = type;
  isServerCamps = type == serverCamps;
}

// The mode is set first because the scope of the requests depends on it. Both answers are mapped
// together once the configuration is in, so `enter` finds a filled model.
void DeadRisingViewModel::reqEnter(const SceneParams& params, Reply enter) {
  isArea(params.values["openType"].asInt(allianceCamps));
  request("200500", {},
          [this, enter](const Value& awardStates) {
            mapAwardStates(awardStates);
            reqEntry([this, enter](const Value& entry) {
              const gReq::ConfigQuery query{
                  .verNo = entry["verNo"], .rankType = activeType, .areaID = areaID};
              gReq::reqConfigGC(query, keepingAlive([this, enter, entry](const Value& config) {
                                  mapAnswers(entry, config);
                                  enter();
                                }));
            });
          },
          {.isReservationRefused = true, .scope = RequestScope{.rankType = activeType}});
}

// The area is read again before asking, because scope() puts areaID and areaType into the request.
// The voucher flag sent is the one mapAwardStates worked out.
void DeadRisingViewModel::reqEntry(Reply done) {
  mappingEnterUrl();
  ask("330000_GC", {{"hasVoucher", isPlayer}}, done, {});
}

void DeadRisingViewModel::mapAnswers(const Value& entry, const Value& config) {
  // The entry goes first: mapConfig compares the stored siege with activeTimeConfig, which
  // mapEntry sets.
  mapEntry(entry);
  mapConfig(config);
}

// Besides returning the address, it refreshes areaType, areaID and the joined servers and
// publishes the address in the runtime data. A mode without an address gives an empty string.
std::string DeadRisingViewModel::mappingEnterUrl() {
  areaType = runtimeData::data().areaType;
  const auto& addresses = userModel::data().crossUrl;
  const std::string address = addresses.contains(activeType) ? addresses.at(activeType) : "";
  const Value& group = serverData::table("multiAreaConfig")[activeType];
  areaID = group["areaID"].integer();
  tJoinArea = group["areaList"].integers();
  runtimeData::data().areaRankUrl = address;
  return address;
}

void DeadRisingViewModel::mapAwardStates(const Value& reply) {
  const Value& info = reply["info"];
  // An empty reply keeps the earlier award states and voucher ID; the voucher is still counted
  // anew below.
  if (!info.empty()) {
    for (int slot = 1; slot <= 2; ++slot) tAwardState[size_t(slot) - 1] = info[1][slot].asInt();
    propID = info[2][1].asInt();
  }
  mappingEnterUrl();
  isPlayer = propID != 0 && userModel::propNumber(propID) > 0 ? 1 : 0;
}

// Writes the user model's flag, which is 1 or 2, unlike this model's own isPlayer of 0 or 1.
// Holding the voucher is not enough: the server must allow joining too.
void DeadRisingViewModel::getIsCanJoin(int canJoin) {
  const bool holds = propID != 0 && userModel::propNumber(propID) > 0;
  userModel::data().isPlayer = holds && canJoin == 1 ? 1 : 2;
}

void DeadRisingViewModel::mapEntry(const Value& reply) {
  activeTimeConfig = ActivityTime::last(crossServerBigID, activeType, timeDefaults).value_or(ActivityTime{});
  const Value& info = reply["info"];
  getIsCanJoin(info[1].asInt());
  myInfo.personal = siegeRank(reply["myRank"][1]);
  myInfo.camp = siegeRank(reply["myRank"][2]);
  myInfo.earlyEnd = info[2].asInt();
  myInfo.gateHP = info[5].integer();
  allianceName = info[3].text();
  allianceID = info[4].integer();
  const int64_t now = timelib::getCurTime();
  const bool isPlaying = activeTimeConfig.phaseAt(now) <= ActivityTime::Phase::running;
  // An early end is placed 310 seconds back. At 10000 this gives 9690, and the default settlement
  // of 300 seconds is over at 9990. Once the running phase has passed, the planned end is used
  // instead.
  iActiveEarlyEndTime = myInfo.earlyEnd == 1 && isPlaying ? now - earlyEndLead : activeTimeConfig.aEnd;
}

void DeadRisingViewModel::mapConfig(const Value& config) {
  deadViewInfo = Config::from(config, isServerCamps);
  const storageData::Slot<SiegeMemory>& slot = isServerCamps ? serverMemory : allianceMemory;
  // Another start date means another siege, so the old counts are cleared and do not enter this
  // one's offline summary.
  if (slot.get().iStart != activeTimeConfig.iStart) {
    slot.set(SiegeMemory{activeTimeConfig.iStart, {}});
    storageData::saveUserAreaStroage();
  }
}

SiegeMemory DeadRisingViewModel::memory() const {
  return (isServerCamps ? serverMemory : allianceMemory).get();
}

// The own map's counts: an enemy map's never stand in for them.
void DeadRisingViewModel::storeZombieNum() const {
  // Starts from the stored record so that its iStart survives; only the counts are replaced.
  SiegeMemory stored = memory();
  for (size_t kind = 0; kind < kindCount; ++kind) stored.tZombieNum[kind] = defendMap.counts.kinds[kind];
  (isServerCamps ? serverMemory : allianceMemory).set(stored);
  storageData::saveUserAreaStroage();
}

int DeadRisingViewModel::rankState(int, int rankType, const Rank&) const {
  // The award array holds the camp first and the personal award second, the reverse of the rank
  // types. The result is 0 once claimed, otherwise 1.
  const int claimed = rankType == 1 ? tAwardState[1] : tAwardState[0];
  return claimed == 1 ? 0 : 1;
}

// Gives 1 when an award is unclaimed and the place earns one, else 2. If the lowest rewarded place
// is 100, place 100 gives 1 and place 101 gives 2.
int DeadRisingViewModel::checkInRankByRankType(int, int rankType, const Rank&) const {
  const Rank& own = rankType == 1 ? myInfo.personal : myInfo.camp;
  const int64_t lowest = deadViewInfo.lowestRewarded(rankType != 1);
  const bool isPlaced = own.isNumber() && own.place() > 0 && own.place() <= lowest;
  return rankState(0, rankType) == 1 && isPlaced ? 1 : 2;
}

boss::WindowStatus DeadRisingViewModel::getTimeStatus() const {
  // The settlement time is added to the end of the fighting before the window is judged.
  return boss::windowStatus(activeTimeConfig, iActiveEarlyEndTime + activeTimeConfig.computeTime,
                            {.start = true, .end = true});
}

ActivityTime DeadRisingViewModel::campClock() const {
  return mainClock(activeTimeConfig, iActiveEarlyEndTime);
}

void DeadRisingViewModel::fightLongConnectData(const Value& push) {
  fight.takePush(push);
  if (fight.isDead()) isMyKill = false;
}

// Choice 0 lifts the filter and choice 1 takes the first joined server. The choice must not exceed
// the number of joined servers, as the index is not checked.
void DeadRisingViewModel::chooseCampServer(int choice) {
  iSortArea = choice == 0 ? std::nullopt : std::optional(tJoinArea[size_t(choice) - 1]);
}

void DeadRisingViewModel::readDefenceNews() {
  // Cleared before the announcement, so that listeners read the new value.
  isShowDefendViewRed = 0;
  changed(Topic::defenceNews);
}

// In server mode the user part is 0, so the server alone identifies the camp.
PlayerKey DeadRisingViewModel::ownCamp() const { return {isServerCamps ? 0 : allianceID, areaType}; }

bool DeadRisingViewModel::isOwn(PlayerKey player) const {
  return player == PlayerKey{userModel::data().userID, areaType};
}

// Takes the first five rows and makes sure the player's own is among them. If the own row is
// third, the five are returned as they are; if it is seventh, the fifth is dropped and the own row
// is added with its real place.
std::vector<SiegeRankRow> DeadRisingViewModel::getMainRankData(int rankType) const {
  const bool isCamps = rankType == 1;
  const std::vector<SiegeRankRow>& rows = isCamps ? tOtherRank : tPersonRank;
  // An empty list stays empty, except for server camps, where the own server is then shown alone.
  if (rows.empty() && !(isCamps && isServerCamps)) return {};
  const PlayerKey own = isCamps ? ownCamp() : PlayerKey{userModel::data().userID, areaType};
  const auto isOwnRow = [&](const SiegeRankRow& row) {
    return isCamps && isServerCamps ? row.key.area == own.area : row.key == own;
  };
  std::vector<SiegeRankRow> shown;
  bool hasOwn = false;
  for (const SiegeRankRow& row : rows) {
    if (int(shown.size()) == stripRows) break;
    shown.push_back(row);
    // Places are numbered anew by position, from 1, whatever the row carried.
    shown.back().place = Rank(int(shown.size()));
    hasOwn |= isOwnRow(row);
  }
  if (hasOwn) return shown;
  const Rank& place = isCamps ? myInfo.camp : myInfo.personal;
  SiegeRankRow ownRow{.key = own, .place = place.isNumber() ? place : Rank::outside()};
  if (isCamps) {
    ownRow.name = isServerCamps ? "" : allianceName;
    ownRow.score = defendMap.gateHP;
  } else {
    ownRow.name = userModel::data().nickName;
    ownRow.score = myInfo.score;
  }
  if (int(shown.size()) == stripRows) shown.pop_back();
  shown.push_back(ownRow);
  return shown;
}

// With a full gate of 1000, 1000 or more is whole, 1 to 999 is burning, and 0 or less has fallen.
// The side's number becomes part of the picture's name.
GatePicture DeadRisingViewModel::getDoorImgPathBgHp(int64_t gateHP, Side side) const {
  const char* state = "crash";
  int code = 3;
  if (gateHP >= deadViewInfo.other.fullGateHP) {
    state = "normal", code = 1;
  } else if (gateHP > 0) {
    state = "fire", code = 2;
  }
  return {concat("assets/newImage/scene/deadRising/bg/imghouse_", state, int(side), ".png"), code};
}

// Built anew on each call with the time of that moment, so a result that is kept does not follow
// the clock.
March DeadRisingViewModel::march() const {
  const int64_t now = timelib::getCurTime();
  return March(deadViewInfo,
               MarchClock::at(now, timelib::get24Sec(now), activeTimeConfig.pStart, activeTimeConfig.pEnd));
}

BuffTable DeadRisingViewModel::getGroupBuff(PlayerKey camp) const {
  // Server camps are looked up with a user part of 0, as in ownCamp, so a key naming a player
  // still finds the server's buffs. A camp without an entry gets an empty table.
  if (isServerCamps) camp.userID = 0;
  const auto found = tGroupBuff.find(camp);
  return found == tGroupBuff.end() ? BuffTable{} : found->second;
}

std::vector<CampRow> DeadRisingViewModel::getNoSelfAllianceOrAreaMsg() const {
  return otherCamps(tAllianceList, ownCamp(), isServerCamps, iSortArea);
}

std::vector<DeployMsg> DeadRisingViewModel::getDeployMsgByType(int listType) const {
  if (listType != 1) return {};
  return deployOrder(tDeployMsg, {userModel::data().userID, areaType});
}

int64_t DeadRisingViewModel::getNeedInt(int exchangeID, int64_t exchanged) const {
  const auto& rows = deadViewInfo.exchange;
  // IDs count from 1 by the row's place; one outside the table costs 0 instead of reading past its
  // end.
  if (exchangeID < 1 || exchangeID > int(rows.size())) return 0;
  return boss::bandedPrice(rows[size_t(exchangeID) - 1].basePrice, exchanged, deadViewInfo.exchangeAddend);
}

// Judges a pack by its first award alone and returns the first match. The pointer leads into
// deadViewInfo, so it must not be kept across mapConfig, which replaces the configuration.
const ShopRow* DeadRisingViewModel::getQianghuaGift() const {
  for (const ShopRow& row : deadViewInfo.shop) {
    if (row.awards.empty()) continue;
    const Award& head = row.awards.front();
    if (head.kind == Award::Kind::player && (head.id == 58 || head.id == 59)) return &row;
  }
  return nullptr;
}

// Servants in exile are left out. Without an argument the order follows upDown.
std::vector<boss::ServantTurn> DeadRisingViewModel::getServantOrder(std::optional<bool> ascending) const {
  std::vector<boss::ServantPower> servants;
  for (const Servant* servant : userModel::getNotExileServants()) {
    servants.push_back({servant->servantID, double(servantModel::getFightValue(servant->servantID))});
  }
  return boss::servantOrder(servants, fight.servants, ascending.value_or(upDown));
}

void DeadRisingViewModel::checkVoteData(const Value& tallyRows) {
  std::vector<VoteTally> rows = tallyRows.rows<VoteTally>();
  tablelib::bubbleSort(rows, [](const VoteTally& a, const VoteTally& b) {
    return a.votes != b.votes ? a.votes > b.votes : a.order < b.order;
  });
  // The map is keyed by user, so walking it does not follow the votes. Rows are written in sorted
  // order: a user listed twice keeps the later one, and users missing from this reply keep their
  // earlier entry.
  for (const VoteTally& row : rows) mvpVoteData[row.userID] = row;
}

}  // namespace deadRising
