/*
 * Turns server replies and config tables into the state the banquet screens draw from, and answers
 * their questions about seats, end times and hosts. An opening goes through mapEntered: the list
 * is mapped first, which also loads the table of kinds, then the banquet entered, if the reply
 * holds one. Seats and end times are looked up in that table by kind, so it has to be filled
 * before the list is sorted or a clock is asked for. Checks on hosts and guests pair a user ID
 * with a server area, and an absent area means the player's own.
 */
#include "scene/active/officialBanquet/officialBanquetViewModel.hpp"

#include <cmath>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace officialBanquet {
namespace {

// Own-server and cross-server lookups share one shape but have a slot each, told apart by the last
// key, so neither kind pushes the other out of its list.
const storageData::Slot<Searches> ownSearches{storageData::tUserPerData,
                                              {"oBanquetStorageInfo", "selectStorage"}};
const storageData::Slot<Searches> crossSearches{storageData::tUserPerData,
                                                {"oBanquetStorageInfo", "selectStorageArea"}};

int64_t ownArea() { return runtimeData::data().areaType; }

// Looks at the ID alone, so callers test isOwnArea first: the same number on another server need
// not be the same player.
bool isAlly(int64_t userID) { return userModel::data().memberData.contains(userID); }

// Whole minutes or seconds, rounded up: the interval may be a fraction.
std::string intervalText(double seconds) {
  // From 60 seconds up the text is in minutes: 60 gives 1 and 90 gives 2, while 59.2 stays in
  // seconds and becomes 60.
  if (seconds >= 60) return concat(mathlib::wholeOf(std::ceil(seconds / 60)), "分钟");
  return concat(mathlib::wholeOf(std::ceil(seconds)), "秒");
}

RuleTexts rulesFor(double interval) {
  RuleTexts rules{{"1.", "玩家消耗道具举办宴会，其他玩家可前来参宴"},
                  {"2.", "参宴玩家向开宴方申请入席资格，开宴方同意后方可入席"},
                  {"3.", "参宴玩家入席后可获得丰厚奖励，入席后无法再申请入席资格"},
                  {"4.", "开宴方可驱逐参宴玩家，被驱逐后无法再前往该宴会"}};
  // Without a positive interval there is nothing to wait for, and the list ends after four rules.
  if (interval > 0)
    rules.push_back({"5.", concat("当参宴玩家的入席申请过期，且申请间隔大于", intervalText(interval),
                                  "后，才可再次申请")});
  return rules;
}

}  // namespace

Value Searches::toValue() const {
  Value rows = Value::list();
  for (const Searched& each : list) rows.push(each.toValue());
  return rows;
}

// Either switch is enough, but the banquet counts as open only while bigParty is also a table with
// at least one entry.
bool OfficialBanquetViewModel::getIsOpen(int) const {
  const PlayerData& player = userModel::data();
  const bool isOn = player.isOpenOfficalBanquet.isOn() || player.isOpenOfficalBanquetArea.isOn();
  return isOn && player.bigParty.isTable() && player.bigParty.size() > 0;
}

void OfficialBanquetViewModel::setConfigData() {
  const Value& config = serverData::table("officalBanquetConfig");
  officeNeeded = config[1].asInt();
  applyInterval = config[2].number();
  // An absent entry leaves the flag as it was instead of switching it off.
  if (config[4].isPresent()) isOpenYouhua = config[4].asInt() != 0;
  // Rows are keyed by their first column. Loading again replaces a kind with the same ID but keeps
  // kinds that the table no longer lists.
  for (const Value& row : config[3]) oBanquetConfig.insert_or_assign(row[1].asInt(), Kind::from(row));
}

std::optional<std::string> OfficialBanquetViewModel::mappingEnterUrl() {
  const Value& area = serverData::table("systemAreaConfig")[6];
  areaID = area["areaID"].integer();
  tJoinArea.clear();
  for (const Value& each : area["areaList"]) tJoinArea.push_back(each.integer());
  // An empty area list falls back to the player's own server, so tJoinArea holds at least one area
  // after this call.
  if (tJoinArea.empty()) tJoinArea.push_back(ownArea());
  const auto& addresses = userModel::data().crossUrl;
  const auto found = addresses.find(crossAreaType);
  // Written even when no address is found, so that one from an earlier call does not linger.
  runtimeData::data().areaRankUrl = found == addresses.end() ? "" : found->second;
  if (found == addresses.end()) return std::nullopt;
  return found->second;
}

void OfficialBanquetViewModel::mapEntered(const Value& enterData) {
  mapList(enterData[1]);
  mapBanquet(enterData[2]);
}

// The order matters: sorting reads each kind's level, so the config comes first, and the rules
// quote applyInterval, which the config sets.
void OfficialBanquetViewModel::mapList(const Value& reply) {
  setConfigData();
  sortEnterList(reply["info"]);
  // Without its kind's row a banquet has no seats, reward or end to show.
  std::erase_if(banquetList, [this](const ListEntry& entry) { return !kindOf(entry.row.kind); });
  // Called for what it stores, the areas and areaRankUrl; the returned address is not used here.
  mappingEnterUrl();
  tCurRule = rulesFor(applyInterval);
}

bool OfficialBanquetViewModel::isOwnArea(std::optional<int64_t> area) const {
  return !area || *area == ownArea();
}

// Null for an unknown kind, which callers have to handle. The pointer leads into the map, whose
// entries stay in place when others are added.
const Kind* OfficialBanquetViewModel::kindOf(int kindID) const {
  const auto found = oBanquetConfig.find(kindID);
  return found == oBanquetConfig.end() ? nullptr : &found->second;
}

int OfficialBanquetViewModel::enteredSeats() const {
  const Kind* kind = enteredKind();
  return kind ? kind->seats : 0;
}

// A kind without a row never ends, so its banquet stays until the server drops it.
int64_t OfficialBanquetViewModel::endOf(int kindID, int64_t start) const {
  const Kind* kind = kindOf(kindID);
  // The length is in minutes and the clock in seconds: a start of 1000 with 30 minutes ends at
  // 2800.
  return kind ? mathlib::added(start, secondsOfMinutes(kind->minutes)) : std::numeric_limits<int64_t>::max();
}

ActivityTime OfficialBanquetViewModel::clockOf(int kindID, int64_t start) const {
  const int64_t end = endOf(kindID, start);
  return {.aEnd = end, .iEnd = end};
}

bool OfficialBanquetViewModel::hasEnded(const BanquetRow& row, int64_t now) const {
  return !clockOf(row.kind, row.start).isOpenAt(now, LastSecond::excluded);
}

// Ended rows are only flagged here and stay listed until dropEnded. A second call with the same
// time returns false, so a caller can tell when something new has to be redrawn.
bool OfficialBanquetViewModel::markEnded(int64_t now) {
  bool isNew = false;
  for (ListEntry& entry : banquetList) {
    if (entry.isEnded || !hasEnded(entry.row, now)) continue;
    entry.isEnded = true;
    isNew = true;
  }
  return isNew;
}

// Skips flagged rows, so after markEnded it moves on to the next banquet; nullopt means that none
// is left to wait for.
std::optional<int64_t> OfficialBanquetViewModel::nextEnd() const {
  std::optional<int64_t> next;
  for (const ListEntry& entry : banquetList) {
    if (entry.isEnded) continue;
    const int64_t end = endOf(entry.row.kind, entry.row.start);
    if (!next || end < *next) next = end;
  }
  return next;
}

void OfficialBanquetViewModel::dropEnded() {
  // One reading of the time serves the whole pass. The change is announced even when no row was
  // dropped.
  const int64_t now = timelib::getCurTime();
  std::erase_if(banquetList, [&](const ListEntry& entry) { return hasEnded(entry.row, now); });
  changed(Topic::list);
}

void OfficialBanquetViewModel::sortEnterList(const Value& rows) {
  const int64_t self = userModel::data().userID;
  banquetList.clear();
  for (const BanquetRow& row : rows.rows<BanquetRow>()) {
    const bool isOwn = isOwnArea(row.hostArea);
    // The first match wins, so an expelled player's row ranks 1 even with a red dot. Sorted from
    // high to low, this puts red dots first, then the player's own banquet, those not joined,
    // those joined and last the expelled.
    const int stateRank = row.isExpelled                ? 1
                          : row.isRed                   ? 5
                          : isOwn && row.hostID == self ? 4
                          : row.isSeated                ? 2
                                                        : 3;
    const Kind* kind = kindOf(row.kind);
    banquetList.push_back({row, stateRank, kind ? kind->level() : 0, isOwn && isAlly(row.hostID) ? 1 : 0});
  }
  // Ties in rank go to the higher kind level, then to an ally's banquet, then to the later start.
  tablelib::bubbleSort(banquetList, [](const ListEntry& a, const ListEntry& b) {
    return std::tuple(a.stateRank, a.kindLevel, a.allianceMark, a.row.start) >
           std::tuple(b.stateRank, b.kindLevel, b.allianceMark, b.row.start);
  });
}

void OfficialBanquetViewModel::sortApplyList(std::vector<Applicant> rows) {
  const int count = static_cast<int>(rows.size());
  for (int at = 0; at < count; ++at) {
    Applicant& row = rows[at];
    // Numbers the rows downwards, so three rows get 3, 2 and 1. Sorting by the higher number then
    // keeps the reply's order within allies and within the others, while the mark of -1 brings
    // allies to the front.
    row.arrival = count - at;
    row.allianceMark = isOwnArea(row.area) && isAlly(row.userID) ? -1 : 0;
  }
  tablelib::bubbleSort(rows, [](const Applicant& a, const Applicant& b) {
    return a.allianceMark != b.allianceMark ? a.allianceMark < b.allianceMark : a.arrival > b.arrival;
  });
  tApplyInfo = std::move(rows);
}

// A player in neither list is open. A seat makes him accepted, or barred if that seat is marked
// expelled, and an entry in forbbidenStr overrides both. Seats compare the area only in a
// cross-server banquet, the expelled list in both kinds.
chat::SeatStat OfficialBanquetViewModel::setSeatStat(int64_t userID, int64_t areaType) const {
  using chat::SeatStat;
  SeatStat stat = SeatStat::open;
  const auto seat = std::ranges::find_if(joinStr, [&](const Seat& each) {
    return each.userID == userID && (!isCross || each.area == areaType);
  });
  if (seat != joinStr.end()) stat = seat->isExpelled ? SeatStat::barred : SeatStat::accepted;
  const bool isBarred = std::ranges::any_of(
      forbbidenStr, [&](const Expelled& each) { return each.userID == userID && each.area == areaType; });
  return isBarred ? SeatStat::barred : stat;
}

std::vector<Searched> OfficialBanquetViewModel::selectStorage() const {
  return (isCross ? crossSearches : ownSearches).get().list;
}

void OfficialBanquetViewModel::setselectStorage(const Searched& player) {
  std::vector<Searched> list = selectStorage();
  // Removing the same player first makes a repeated search move to the front instead of appearing
  // twice; the oldest entries beyond maxSearches fall off the end.
  std::erase_if(
      list, [&](const Searched& each) { return each.area == player.area && each.userID == player.userID; });
  list.insert(list.begin(), player);
  if (list.size() > maxSearches) list.resize(maxSearches);
  (isCross ? crossSearches : ownSearches).set({list});
}

// An absent reply leaves the banquet entered before untouched. Otherwise isHost is worked out from
// the new info and isInRoom from isHost and the new seats, so those fields have to be filled
// first.
void OfficialBanquetViewModel::mapBanquet(const Value& reply) {
  if (reply.isAbsent()) return;
  PlayerData& player = userModel::data();
  isCross = reply["isAreaFlag"].flag();
  player.partyID = reply["partyID"].integer();
  banquetEnterInfo = EnterInfo::from(reply["info"]);
  joinReward = Award::listFrom(reply["joinReward"]);
  joinStr = reply["joinStr"].rows<Seat>();
  forbbidenStr = reply["forbbidenStr"].rows<Expelled>();
  player.nameBoss = banquetEnterInfo.hostName;
  player.areaBoss = static_cast<int>(banquetEnterInfo.hostArea.value_or(ownArea()));
  isHost = banquetEnterInfo.hostID == player.userID && isOwnArea(banquetEnterInfo.hostArea);
  isInRoom = isHost || std::ranges::any_of(joinStr, [&](const Seat& seat) {
               return seat.userID == player.userID && isOwnArea(seat.area);
             });
}

void OfficialBanquetViewModel::keepApplicantsPending() {
  banquetEnterInfo.pending = static_cast<int64_t>(tApplyInfo.size());
  changed(Topic::applicants);
}

// Reading resets the count, so a second call returns 0 until new applicants are counted.
int64_t OfficialBanquetViewModel::takePending() { return std::exchange(banquetEnterInfo.pending, 0); }

const ListEntry* OfficialBanquetViewModel::entryOf(int64_t partyID) const {
  const auto found =
      std::ranges::find(banquetList, partyID, [](const ListEntry& each) { return each.row.partyID; });
  return found == banquetList.end() ? nullptr : &*found;
}

// The cast only undoes the const added for the shared lookup. The pointer leads into banquetList,
// so don't keep it across a sort, a drop or a new mapping.
ListEntry* OfficialBanquetViewModel::editedEntry(int64_t partyID) {
  return const_cast<ListEntry*>(std::as_const(*this).entryOf(partyID));
}

void OfficialBanquetViewModel::countSeats(int64_t partyID) {
  if (ListEntry* entry = editedEntry(partyID)) entry->row.seatsTaken = static_cast<int>(joinStr.size());
}

void OfficialBanquetViewModel::markSeated(int64_t partyID) {
  // A host is in the room without being a guest, so his own row is not marked as seated.
  if (ListEntry* entry = editedEntry(partyID)) entry->row.isSeated = !isHost;
}

void OfficialBanquetViewModel::markInside(int64_t partyID) {
  if (ListEntry* entry = editedEntry(partyID)) {
    entry->row.isRed = false;
    entry->row.isSeated = !isHost;
  }
}

std::string OfficialBanquetViewModel::nameWithArea(const std::string& name,
                                                   std::optional<int64_t> area) const {
  return concat(name, " (", gFunc::getPlatString(area.value_or(ownArea())), ")");
}

}  // namespace officialBanquet
