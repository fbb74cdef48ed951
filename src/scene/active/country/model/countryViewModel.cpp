/*
 * Turns the server's answers and the device's stored data into the fields that the fief screens
 * read. mapEntered chooses the mapping by `activeType`, so takeOpening or another setter has to
 * come first; each mapping loads the configuration before it reads the answer. Two things live in
 * the main store beside the model: the cached member rows, changed through setCacheData, and a
 * member's edicts with the mark that homeOpenType reads. Changes that parts of a screen redraw for
 * are announced with a topic once the data is in place.
 */
#include "scene/active/country/model/countryViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/model/courtRules.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// A reference into the live store: writing through it changes the stored data at once, and
// saveStroage follows when the change is complete.
Value& officialStore() { return storageData::data().slot("tCountOfficialInfo"); }
// Rows of equal keys keep their order.
template <class Row, class Key>
void sortKeepingTies(std::vector<Row>& rows, Key key) {
  // Pairing each key with its old index makes the index break ties. Keys 5, 2, 5 sort as (2, 1),
  // (5, 0), (5, 2), so the two fives stay in order.
  std::vector<std::pair<double, size_t>> order;
  for (size_t at = 0; at < rows.size(); ++at) order.emplace_back(key(rows[at]), at);
  std::ranges::sort(order);
  std::vector<Row> sorted;
  for (const auto& [unused, at] : order) sorted.push_back(rows[at]);
  rows = std::move(sorted);
}

// Area type and user ID together keep the fetch times of different players apart in one store.
std::string ownKey() { return concat(runtimeData::data().areaType, userModel::data().userID); }

}  // namespace

std::vector<MemberRow> cachedMembers() { return officialStore()["tOfficial"].rows<MemberRow>(); }

// Without `fetchedAt` the stored time stays as it was, so a local edit of the rows does not make
// them pass for newly fetched.
void cacheMembers(const std::vector<MemberRow>& rows, std::optional<int64_t> fetchedAt) {
  Value list = Value::list();
  for (const MemberRow& row : rows) list.push(row.toValue());
  officialStore().set("tOfficial", list);
  if (fetchedAt) officialStore().slot("strTime").set(ownKey(), *fetchedAt);
  storageData::saveStroage();
}

int64_t membersFetchedAt() { return officialStore()["strTime"][ownKey()].integer(); }

MemberEdict MemberEdict::from(const Value& row) {
  return {row[1].asInt(), row[2].integer(), ActivityTime::secondsFrom(row[3]),
          numlib::unescape(row[4].text())};
}

OwnFief OwnFief::defaultFief() {
  OwnFief fief;
  fief.YF = Value::list({10888, 0, 888});
  return fief;
}

// Uses find, since indexing the map would insert the missing kind.
int OwnFief::levelOf(int kind) const {
  const auto found = activeInfoKV.find(kind);
  return found == activeInfoKV.end() ? 0 : found->second;
}

std::vector<AnswerRow> AnswerPages::noRepeat(const std::vector<AnswerRow>& fresh, int mode) {
  std::vector<AnswerRow> kept;
  for (const AnswerRow& row : fresh) {
    // The parts stay separate strings in the key, so "1" with "23" cannot collide with "12" with
    // "3". `keys` outlives the call, which drops rows repeated on a later page as well as within
    // `fresh`.
    std::vector<std::string> key{row.first.text(), concat(row.server)};
    if (mode != 1) key.push_back(row.fourth.text());
    if (keys.insert(key).second) kept.push_back(row);
  }
  return kept;
}

bool CountryViewModel::getIsOpen(int) const { return !userModel::data().isOpenCountry.isOff(); }

RequestScope CountryViewModel::scope() const {
  return {.areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

// Leading a fief is tested first, so a monarch gets the own fief even while the edict mark is set.
// isShowCountryEunuch sets that mark.
OpenType CountryViewModel::homeOpenType() {
  if (userModel::data().countryData.isLeader == 1) return OpenType::ownFief;
  return storageData::data()["isExistCountryInfo"].asInt() == 1 ? OpenType::memberEdicts : OpenType::fiefList;
}

void CountryViewModel::mapConfig() {
  config = Config::load();
  officials.changeTdataType(config.posts);
}

void CountryViewModel::mapCrossServer() {
  for (const auto& [type, address] : userModel::data().crossUrl) {
    if (type == activeTypeNum) runtimeData::data().areaRankUrl = address;
  }
  const Value& area = serverData::table("systemAreaConfig")[activeTypeNum2];
  areaID = area["areaID"].integer();
  areaIDList = area["areaList"].integers();
}

void CountryViewModel::mapFiefList(const Value& answer) {
  mapConfig();
  const Value& info = answer["info"];
  declarationsVersion = info[1].text();
  fiefs = info[2].rows<FiefRow>();
  MyranSata = OwnStatus::from(answer["myInfo"]);
  // Has to be set before myKingstr below, which looks up the own fief by this ID when called
  // without one.
  userModel::data().countryData.countryID = MyranSata.countryID;
  if (!fiefs.empty()) {
    // Most members first; equal counts go by the smaller ID, which keeps the order definite.
    std::ranges::sort(fiefs, [](const FiefRow& a, const FiefRow& b) {
      return a.members != b.members ? a.members > b.members : a.id < b.id;
    });
    myKingstr();
  }
  for (const Value& each : answer["myInfo"][7]) tLastCountry[each[1].integer()] = each[2].integer();
  officials.tGaiHName = answer["positionModifyInfo"].rows<PostName>();
  officials.tUserInfo = answer["memberStr"].rows<PostHolderName>();
  tIsExistInfo = OwnPost::from(answer["myPosition"]);
}

void CountryViewModel::mapOwnFief(const Value& answer) {
  mapConfig();
  const Value& info = answer["info"];
  const Value& fief = info[1];
  // Starts with all issues left and nothing to regain; an answer with [6] then replaces both. The
  // hours must be in place by then, as regainAfter reads them: 2 hours put the regain 7200 seconds
  // after the time in [6][2].
  cdTime = {config.maxIssues(), 0, config.maxIssues(), config.hoursPerIssue()};
  if (fief.has(6)) {
    cdTime.left = fief[6][1].integer();
    cdTime.regainAt = cdTime.regainAfter(fief[6][2].integer());
  }
  noticeInfo = info[5].rows<NoticeRow>();
  const PlayerData& player = userModel::data();
  countryInfo.id = player.countryData.countryID;
  countryInfo.name = fief[1].text();
  countryInfo.leaderName = player.nickName;
  countryInfo.wealth = fief[4].integer();
  countryInfo.pNum = fief[2].integer();
  const Welfare cap = Welfare::from(fief[3]);
  countryInfo.activeInfoKV[memberCapKind] = cap.level;
  countryInfo.maxpNum = mathlib::wholeOf(getLevelNum(config, memberCapKind, cap.level).value);
  for (const Value& locked : fief[5]) lockText.insert(locked.asInt());
  newInfo = info[2].rows<AnswerRow>();
  // Sorted only when every row carries [4]; otherwise the answer's own order stands. The key is
  // negated below to bring the largest first.
  const bool hasOrder = newInfo.size() > 1 && std::ranges::all_of(newInfo, [](const AnswerRow& row) {
                          return row.fourth.isPresent();
                        });
  if (hasOrder) sortKeepingTies(newInfo, [](const AnswerRow& row) { return -row.fourth.number(); });
  // A fresh value also empties the recorded keys, so noRepeat below compares the first page with
  // itself alone. Page 1 is already here, hence 2 as the next.
  eventSinglePage = {.page = 1, .nextPage = 2, .count = info[4][1].integer()};
  eventSinglePage.rows = eventSinglePage.noRepeat(info[4][2].rows<AnswerRow>(), 2);
  eventInfo.clear();
  for (const EdictState& row : info[3].rows<EdictState>()) {
    // Kinds outside the range are dropped here, which keeps the index `kind - 1` below inside
    // `perWealth`.
    if (row.kind >= 1 && row.kind <= edictKinds) eventInfo[row.kind] = row;
  }
  for (const auto& [kind, row] : eventInfo) perWealth[kind - 1] = row.tribute;
  officials.tRenMNum = answer["appointInfo"].rows<PostCount>();
  officials.tGaiHName = answer["positionModifyInfo"].rows<PostName>();
  officials.tUserInfo = answer["memberStr"].rows<PostHolderName>();
  countryInfo.YF = Value::list({player.figureID, player.officeLV});
  countryInfo.myQufu = runtimeData::data().areaType;
}

// Takes no server answer: a member's edicts are read from what the store holds.
void CountryViewModel::mapMemberEdicts() {
  mapConfig();
  mapLookedAffair(storageData::data()["tCountAffairInfo"]["tAffair"]);
}

// The state and the first-look flag fall back to their present values, while the names and rows
// are replaced outright.
void CountryViewModel::mapLookedAffair(const Value& info) {
  const EdictRecord record = EdictRecord::from(info);
  tCivilian.state = record.states[1].asInt(tCivilian.state);
  countryInfo.leaderName = record.heading[1].text();
  countryInfo.name = record.heading[3].text();
  isFirstLook = record.heading[2].asInt(isFirstLook);
  tCivilian.rows = record.rows.rows<MemberEdict>();
}

void CountryViewModel::takeOpening(const SceneParams& params) {
  activeType = OpenType(params["openType"].asInt(params.enterData[3].asInt(int(OpenType::fiefList))));
}

// The cross-server address and area are mapped for every opening. The last line takes whatever is
// left: the list, the list after a loss, and `none`.
void CountryViewModel::mapEntered(const Value& enterData) {
  mapCrossServer();
  if (activeType == OpenType::ownFief) return mapOwnFief(enterData[2]);
  if (activeType == OpenType::memberEdicts) return mapMemberEdicts();
  mapFiefList(enterData[2]);
}

std::vector<EdictState> CountryViewModel::edictStates() const {
  std::vector<EdictState> rows;
  for (const auto& [kind, row] : eventInfo) rows.push_back(row);
  return rows;
}

std::pair<EdictPhase, std::optional<EdictState>> CountryViewModel::getEventStatus(int kind) const {
  // The qualifier is needed: inside the class the member's name hides the free function.
  return country::getEventStatus(edictStates(), kind, timelib::getCurTime());
}

CountryViewModel::RankText CountryViewModel::textRank() const {
  const auto own = std::ranges::find(fiefs, MyranSata.countryID, &FiefRow::id);
  // A player without a fief, or whose fief is not on the list, gets the default texts and the
  // configured count.
  if (MyranSata.countryID == 0 || own == fiefs.end()) return {defaultFiefName, "无", config.at(5)};
  return {own->name, own->leaderName, own->members};
}

void CountryViewModel::myKingstr(std::optional<int64_t> countryID) {
  const int64_t id = countryID.value_or(userModel::data().countryData.countryID);
  const auto row = std::ranges::find(fiefs, id, &FiefRow::id);
  // An ID that is not listed leaves `countryInfo` untouched.
  if (row == fiefs.end()) return;
  countryInfo.id = userModel::data().countryData.countryID;
  countryInfo.name = row->name;
  countryInfo.leaderName = row->leaderName;
  countryInfo.myQufu = row->leaderServer;
  countryInfo.YF = row->figure;
  countryInfo.wealth = row->wealth.value_or(500);
  countryInfo.pNum = row->members;
  countryInfo.activeInfo = row->welfare;
  // Emptied first, or kinds that this fief lacks would keep the level of the fief shown before.
  countryInfo.activeInfoKV.clear();
  for (const Welfare& each : row->welfare) setWelfare(each.kind, each.level);
}

void CountryViewModel::updataTCor(int64_t left, int64_t leftCount, int64_t joined, int64_t joinedCount) {
  for (FiefRow& row : fiefs) {
    if (row.id == left) row.members = leftCount;
    if (row.id == joined) row.members = joinedCount;
  }
}

void CountryViewModel::removeTExistAffair(int kind) {
  for (MemberEdict& row : tCivilian.rows) {
    // The row stays, only ended: closeIsNoAffair counts an edict as open while its end lies after
    // now, and an end equal to now no longer does.
    if (row.kind == kind) row.endTime = timelib::getCurTime();
  }
}

void CountryViewModel::expireEdict(int kind) {
  removeTExistAffair(kind);
  changed(Topic::memberEdicts);
}

std::string CountryViewModel::regainIssue() { return regainStep(cdTime, timelib::getCurTime()); }

void CountryViewModel::readOwnDeclaration() {
  countryInfo.declaration = declarationOf(userModel::data().countryData.countryID);
}

bool CountryViewModel::closeIsNoAffair() const {
  const int64_t now = timelib::getCurTime();
  return std::ranges::none_of(tCivilian.rows, [now](const MemberEdict& row) { return row.endTime > now; });
}

void CountryViewModel::isShowCountryEunuch() const {
  Value& store = storageData::data();
  const bool isOpen = userModel::data().countryData.isLeader == 2 && !closeIsNoAffair();
  if (isOpen) {
    Value& rows = store.slot("tCountAffairInfo").slot("tAffair").slot(3);
    // The rows are copied out before the list is emptied, because `rows` refers to the stored list
    // itself. They go back in ascending order of [3].
    std::vector<Value> sorted(rows.begin(), rows.end());
    sortKeepingTies(sorted, [](const Value& row) { return static_cast<double>(row[3].integer()); });
    rows = Value::list();
    for (Value& row : sorted) rows.push(std::move(row));
  }
  store.set("isExistCountryInfo", isOpen ? 1 : 0);
  storageData::saveStroage();
}

void CountryViewModel::dropEdictMark() const { storageData::data().set("isExistCountryInfo", 0); }

// Edits a copy of the cached rows and writes it back with the fetch time unchanged. With
// `isRefused` the `post` is ignored, and the player also loses any post held in `officials`.
void CountryViewModel::setCacheData(PlayerKey player, int post, bool isRefused) {
  std::vector<MemberRow> rows = cachedMembers();
  if (isRefused) {
    std::erase_if(rows, [&](const MemberRow& row) { return row.key == player; });
    officials.dropHolder(player);
  } else {
    for (MemberRow& row : rows) {
      if (row.key == player) row.post = post;
    }
  }
  cacheMembers(rows);
}

void CountryViewModel::dropNonMember(PlayerKey player) {
  setCacheData(player, 0, true);
  // Announced last, so that listeners find the player already gone from the cache.
  changed(Topic::notMember);
}

// An index of 8 scrolls to 245 * 2 = 490.
void CountryViewModel::officeJumpJL(int post) { strPosition = 245.0 * (officials.getIDNumInfo(post) / 4); }

std::string CountryViewModel::declarationOf(int64_t countryID) const {
  return storageData::data()["tGuoJiaPerAllianceMD5"][concat(countryID)].text();
}

// 0 for the default fief or when no levels are configured; a fief without this welfare counts as
// level 0 and gets that level's value.
int64_t CountryViewModel::memberCap() const {
  if (countryInfo.id == 0 || config.levelsOf(memberCapKind).empty()) return 0;
  const auto cap = std::ranges::find(countryInfo.activeInfo, memberCapKind, &Welfare::kind);
  const int level = cap == countryInfo.activeInfo.end() ? 0 : cap->level;
  return mathlib::wholeOf(getLevelNum(config, memberCapKind, level).value);
}

// Hands over the levels of all kinds known so far, not just the changed one; in myKingstr's loop
// the last call therefore carries the full set.
void CountryViewModel::setWelfare(int kind, int level) {
  countryInfo.activeInfoKV[kind] = level;
  std::vector<Leveled> levels;
  for (const auto& [each, reached] : countryInfo.activeInfoKV) levels.push_back({each, reached});
  userModel::setServantAdd(levels);
}

}  // namespace country
