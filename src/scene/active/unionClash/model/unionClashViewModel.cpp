/*
 * Turns the server's entry answer into the state that the war's queries and duels read, and keeps
 * part of it in local storage between visits. An entry runs through reqEntry, which sends the
 * request, has mapEntered map the answer and then lets isReqMapping decide whether the city
 * mapping must be fetched as well. The activity clock has to be taken first, since its start and
 * end key what is stored. Names and maximum hit points come from a table and the stored record,
 * while current hit points live in the city rows found by cityOf.
 */
#include "scene/active/unionClash/model/unionClashViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/yamen/tables.hpp"
#include "scene/shared/yamen/visits/recentTargets.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/logging.hpp"
#include "util/mathlib.hpp"

namespace unionClash {
namespace {

constexpr int defaultOneKeyVIP = 6;

// When the user data has no address for this activity, the address already in the runtime data
// stays in place.
void setCrossUrl() {
  const auto& addresses = userModel::data().crossUrl;
  if (const auto found = addresses.find(activeType()); found != addresses.end())
    runtimeData::data().areaRankUrl = found->second;
}

const Value& groupRow() { return serverData::table("multiAreaConfig")[activeType()]; }

// Returns the slot itself, so storeMarks writes to the store simply by assigning to it.
Value& storedNotices() { return storageData::tUserPerData().slot("myUnionInfo"); }

const char* sectionOf(TargetList kind) { return kind == TargetList::chase ? "unionChase" : "unionProtect"; }

}  // namespace

WarRecord WarRecord::from(const Value& record) {
  return {record["iStart"].integer(), ChiefInfo::from(record["tChiefInfo"]),
          record["cityMapping"].rows<MappingRow>(), BloodConfig::from(record["cityBloodConfig"])};
}

Value WarRecord::toValue() const {
  Value rows = Value::list();
  for (const MappingRow& row : mapping) rows.push(row.toValue());
  return {{"iStart", iStart},
          {"tChiefInfo", chief.toValue()},
          {"cityMapping", rows},
          {"cityBloodConfig", blood.toValue()}};
}

// The marks are kept as a plain list whose positions count from 1: the event's start, then the two
// flags as 0 or 1. The order must match toValue.
NoticeMarks NoticeMarks::from(const Value& row) { return {row[1].integer(), row[2] == 1, row[3] == 1}; }

Value NoticeMarks::toValue() const {
  return Value::list({iStart, isGameOverShown ? 1 : 0, isJoinShown ? 1 : 0});
}

UnionClashViewModel::UnionClashViewModel()
    : areaType(userModel::data().myArea.value_or(runtimeData::data().areaType)) {}

bool UnionClashViewModel::getIsOpen(int) const {
  const std::optional<ActivityTime> time = ActivityTime::last(bigType(), activeType());
  return time && time->isOpen();
}

WarRecord UnionClashViewModel::storedRecord() const {
  return WarRecord::from(storageData::tUserAreaData()["unionClashInfo"]);
}

void UnionClashViewModel::storeRecord(const WarRecord& record) const {
  storageData::tUserAreaData().set("unionClashInfo", record.toValue());
}

// Marks kept under another start belong to another event and are answered as fresh ones; the store
// itself is left untouched here.
NoticeMarks UnionClashViewModel::storedMarks() const {
  const NoticeMarks marks = NoticeMarks::from(storedNotices());
  return marks.iStart == eventStart() ? marks : NoticeMarks{.iStart = eventStart()};
}

void UnionClashViewModel::storeMarks(const NoticeMarks& marks) const { storedNotices() = marks.toValue(); }

// Gives 0 without a clock, and that 0 is then what the record and the marks are compared with.
int64_t UnionClashViewModel::eventStart() const {
  return clash.activeTimeConfig ? clash.activeTimeConfig->iStart : 0;
}

int64_t UnionClashViewModel::eventEnd() const {
  return clash.activeTimeConfig ? clash.activeTimeConfig->iEnd : 0;
}

void UnionClashViewModel::takeActivityTime() {
  clash.activeTimeConfig = ActivityTime::last(bigType(), activeType());
}

// The limit may be written with either sign, since only its size is taken: -3000 and 3000 both
// mean 3000. A missing outNumber means there is no limit, which isMyGameOver checks for.
void UnionClashViewModel::takeGroup() {
  const Value& group = groupRow();
  clash.areaID = group["areaID"].integer();
  clash.areaList = group["areaList"].integers();
  const std::optional<int64_t> out = group["outNumber"].optionalInteger();
  clash.outBlood = out ? mathlib::magnitude(*out) : noOutLimit;
}

void UnionClashViewModel::reqEnter(const SceneParams&, Reply enter) {
  reqEntry([this, enter](const Value& answer, bool isFetched) {
    // The screen opens on the entry mapped over the city mapping that was just stored.
    if (isFetched) mapEntered(answer);
    enter();
  });
}

// Unlike reqEnter it ignores whether the mapping was fetched, so the answer is mapped once only,
// inside reqEntry.
void UnionClashViewModel::reqReenter(Callback done) {
  reqEntry([done](const Value&, bool) { done(); });
}

void UnionClashViewModel::reqEntry(Fn<void(const Value& answer, bool isFetched)> done) {
  setCrossUrl();
  clash.areaID = groupRow()["areaID"].integer();
  send({"100000_GC", true}, {{"SchoolFightCount", userModel::getServant60Num()}},
       [this, done](const Value& answer) {
         // Has to come before isReqMapping, which relies on the clock, the city rows and the
         // stored record that this call brings up to date.
         mapEntered(answer);
         if (!isReqMapping()) return done(answer, false);
         reqAreaCityMapping([done, answer] { done(answer, true); });
       });
}

void UnionClashViewModel::mapEntered(const Value& answer) {
  setCrossUrl();
  // Everything below that asks for eventStart or eventEnd depends on this, so it cannot move
  // further down.
  takeActivityTime();
  const int64_t iStart = eventStart();
  handUnionInfo();
  // A record of another event is replaced by one holding just the new start. Its mapping is then
  // empty, which makes isReqMapping ask for a new one once naming is over.
  if (storedRecord().iStart != iStart) storeRecord({.iStart = iStart});
  if (NoticeMarks::from(storedNotices()).iStart != iStart) storeMarks({.iStart = iStart});
  takeGroup();

  if (!answer["lastChallenge"].empty()) {
    data.lastChallenge = yamen::LastChallenge::from(answer["lastChallenge"]);
    clash.lastChallengePosition = answer["lastChallenge"][4].asInt();
  }
  // An answer without info leaves the previous visit state as it was; lastChallenge above is
  // treated the same way.
  if (const Value& info = answer["info"]; !info.empty()) {
    data.myServantID = info[1].asInt(-1);
    data.fightTimes = info[3].asInt();
    data.nextFightTime = ActivityTime::secondsFrom(info[4]);
    data.haveAccept = info[5] == 1;
    const int type = info[7].asInt();
    // Only 1 to 5 are cast; another number, such as 0 or 6, becomes none, so the enum never holds
    // an undefined value.
    data.fightType = type >= 1 && type <= 5 ? yamen::FightType(type) : yamen::FightType::none;
    data.haveReceive = info[8] == 1;
    // The same answer can be mapped twice during one entry, so the list is emptied first or its
    // ids would appear twice.
    data.hadFightList.clear();
    for (const int64_t id : info[9].integers()) data.hadFightList.push_back(static_cast<int>(id));
    data.lastCombo = countFrom(info[11]);
    data.noticeConditions = info[12].asInt();
    data.propTimes = info[13].asInt();
    data.isOpenOnekey = info[14] == 1;
  }
  data.protectInfo = answer["protect"].rows<yamen::Protection>();
  clash.proveConfig = WarConfig::from(answer["configInfo"]);
  const int vip = userModel::data().oneKeyNeedVIP;
  data.oneKeyNeedVIP = vip != 0 ? vip : defaultOneKeyVIP;

  // Cleared first so that an activity without a row ends with 0, the value getIsPlayer takes as a
  // configuration error. If several rows match, the last one counts.
  clash.prop1 = clash.prop2 = 0;
  for (const Value& row : serverData::table("propActive")[bigType()]["propDetail"]) {
    if (row["smallType"] == activeType()) {
      clash.prop1 = row["prop1"].asInt();
      clash.prop2 = row["prop2"].asInt();
    }
  }
  clash.infoProve = InfoProve::from(answer["base"]);
  // Needs the vouchers and infoProve set just above, and must itself come before the notices and
  // mappingCity, which both depend on isPlayer.
  getIsPlayer();

  clash.receiveInfo.clear();
  for (const auto& [type, flag] : answer["receiveInfo"].fields()) clash.receiveInfo[type.asInt()] = flag == 1;
  clash.tLampInfo = answer["warToast"].rows<LampRow>();
  data.noticeInfo = clash.isPlayer ? noticesOf(answer["notice"]) : std::vector<yamen::NoticeRow>{};
  // Must come before the mapping: it empties areaCityMapping, and mappingCity writes each area
  // into the city rows created here.
  takeCities(answer["unionInfo"]);

  // Rows sent with the answer win over the stored ones. If neither can be used, areaCityMapping
  // stays empty until a fetched mapping has been applied.
  if (const std::vector<MappingRow> rows = answer["mapping"].rows<MappingRow>(); !rows.empty()) {
    mappingCity(rows);
  } else if (!isReqMapping()) {
    mappingCity(storedRecord().mapping);
  }
  data.tWinTimes = yamen::winTimesOf(yamen::tables().combo);
  clash.coalitionAwards = contest::tiersOf("multiAreaRankAward", activeType());
  clash.personalAwards = contest::tiersOf("multiPerRankAward", activeType());
  clash.mvpAwards = contest::tiersOf("multiJoinRankAward", activeType());
}

// The mapping and the own city are dropped along with the old rows, so no area stays tied to a
// place from an earlier answer.
void UnionClashViewModel::takeCities(const Value& unionInfo) {
  clash.cityInfo = unionInfo.rows<Coalition>();
  clash.areaCityMapping.clear();
  clash.myCity = {};
}

void UnionClashViewModel::mappingCity(const std::vector<MappingRow>& rows) {
  for (const MappingRow& row : rows) {
    // Rows are tied to an event by its end, so those left from another event are passed over.
    if (row.iEnd != eventEnd()) continue;
    clash.areaCityMapping[row.areaType] = row.place;
    if (CityRow* city = cityOf(row.place)) city->areaType = row.areaType;
    // Only a player gets a city of their own; for others myCity stays unplaced, and isMyGameOver
    // is then false.
    if (row.areaType == areaType && clash.isPlayer) clash.myCity = row.place;
  }
}

// Tells whether the stored mapping falls short of the cities the server listed. With 12 cities, 11
// stored rows ask for a new mapping, and so do 12 rows if two share a place or one belongs to
// another event, as that leaves only 11 places seen. Nothing is asked before naming is over or
// while the record is of another event.
bool UnionClashViewModel::isReqMapping() const {
  if (!clash.activeTimeConfig || activeState().phase <= Phase::naming) return false;
  const WarRecord stored = storedRecord();
  if (stored.iStart != eventStart()) return false;
  size_t cities = 0;
  for (const Coalition& coalition : clash.cityInfo) cities += coalition.cities.size();
  if (stored.mapping.size() < cities) return true;  // an empty mapping too
  std::vector<CityPlace> seen;
  for (const MappingRow& row : stored.mapping) {
    if (row.iEnd != eventEnd()) continue;
    const Coalition* coalition = coalitionOf(row.place.unionID);
    // A row naming a coalition that is not listed, or one without cities, shows that the mapping
    // does not fit the current rows.
    if (!coalition || coalition->cities.empty()) return true;
    if (std::ranges::find(seen, row.place) != seen.end()) return true;
    seen.push_back(row.place);
  }
  // With no cities listed both counts are 0 and the comparison asks for nothing, so an empty
  // mapping needs its own test.
  return seen.size() < cities || stored.mapping.empty();
}

// The maximum hit points are copied from the stored record's blood limits at this moment, so after
// a change to those limits the names have to be built again. Entries are keyed by the row's
// unionID, not by the table's key.
void UnionClashViewModel::handUnionInfo() {
  const BloodConfig blood = storedRecord().blood;
  clash.handleData.clear();
  for (const auto& [key, row] : serverData::table("cityUniconClash").fields()) {
    CoalitionNames names{row["unionID"].integer(), row["unionName"].text(), {}};
    for (const Value& pair : row["cityInfo"]) {
      const int cityID = pair[1].asInt();
      names.cities[cityID] = {cityID, pair[2].text(), blood.maxOf(cityID)};
    }
    clash.handleData[names.unionID] = names;
  }
}

// Names and the maximum come from handleData, the area and current hit points from the city row,
// and either source may be missing. A known coalition with an unknown city gets its real name
// beside the placeholder for the city.
yamen::CityName UnionClashViewModel::getCityName(int dynastyID, int cityID) const {
  yamen::CityName name{"暂无联军", "暂无联军"};
  if (const auto names = clash.handleData.find(dynastyID); names != clash.handleData.end()) {
    name.coalition = names->second.unionName;
    if (const auto city = names->second.cities.find(cityID); city != names->second.cities.end()) {
      name.city = city->second.cityName;
      name.maxHP = city->second.cityBlood;
    }
  }
  if (const CityRow* city = cityOf({dynastyID, cityID})) {
    name.areaType = city->areaType;
    name.hp = city->hp;
  }
  return name;
}

// Joins the same two sources as getCityName, but unknown names stay empty here instead of showing
// a placeholder.
CityView UnionClashViewModel::getUnionInfo(int64_t unionID, int cityID) const {
  CityView view;
  if (const auto names = clash.handleData.find(unionID); names != clash.handleData.end()) {
    view.unionName = names->second.unionName;
    if (const auto city = names->second.cities.find(cityID); city != names->second.cities.end()) {
      view.cityName = city->second.cityName;
      view.maxHP = city->second.cityBlood;
    }
  }
  if (const CityRow* city = cityOf({unionID, cityID})) {
    view.areaType = city->areaType;
    view.hp = city->hp;
  }
  return view;
}

void UnionClashViewModel::getIsPlayer() {
  if (clash.prop1 == 0 || clash.prop2 == 0) {
    logging::info("unionClash", "道具配置错误，道具ID为0");
    return;
  }
  // One voucher of either kind is enough, but the entry must also have marked the player as
  // qualified.
  const bool hasVoucher = userModel::propNumber(clash.prop1) > 0 || userModel::propNumber(clash.prop2) > 0;
  clash.isPlayer = hasVoucher && clash.infoProve.isQualified;
}

std::vector<yamen::RecentTarget> UnionClashViewModel::getStorageDataNumber(TargetList kind) const {
  return yamen::recentTargets(sectionOf(kind), eventEnd());
}

void UnionClashViewModel::saveStorageDataNumber(const yamen::RecentTarget& target, TargetList kind) {
  yamen::saveRecentTarget(sectionOf(kind), eventEnd(), target);
}

// Gives null for an unknown id. The pointer leads into cityInfo and is void once takeCities
// replaces the list.
const Coalition* UnionClashViewModel::coalitionOf(int64_t unionID) const {
  for (const Coalition& coalition : clash.cityInfo) {
    if (coalition.unionID == unionID) return &coalition;
  }
  return nullptr;
}

// The first coalition with the id settles the search. Callers must expect null, both for an
// unknown coalition and for a city it does not have.
CityRow* UnionClashViewModel::cityOf(CityPlace place) {
  for (Coalition& coalition : clash.cityInfo) {
    if (coalition.unionID == place.unionID) return coalition.city(place.cityID);
  }
  return nullptr;
}

const CityRow* UnionClashViewModel::cityOf(CityPlace place) const {
  // Reuses the search above, which changes nothing itself, and the result is handed out as const
  // again.
  return const_cast<UnionClashViewModel*>(this)->cityOf(place);
}

}  // namespace unionClash
