/*
 * Holds the state of one activity theme and keeps it in step with the server's replies. The
 * opening fixes the theme id and the cross-server flag, and that flag then chooses the request
 * code, the fields, the scope and the award tables. Replies are mapped into the shared fields
 * before the caller's callback runs, so callbacks can read the new state directly. Standings,
 * tiers and the schedule together decide what can be claimed, and the results for awards and for
 * the shop go into one stored red-dot record. Cells of server lists are counted from 1.
 */
#include "scene/active/multiActive/multiActiveViewModel.hpp"

#include <algorithm>

#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/storage/resources.hpp"
#include "tools/timelib.hpp"
#include "util/counts.hpp"
#include "util/filelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace multiActive {
namespace {

// Stands in for the blood of a cross-server theme until the reply to an item use brings the real
// number.
constexpr int64_t crossServerBlood = 999999;

// Needs both the player's switch and a cross-server id, whereas `isAreaFlag` can also be set by
// the caller that opens the theme.
bool isSwitchedCrossServer(int activeID) {
  return userModel::data().isOpenAreaMultiActive.isOn() && isCrossServerID(activeID);
}

int64_t now() { return timelib::getCurTime(); }
int64_t ownServer() { return runtimeData::data().areaType; }

// A cell that is not a number means no rank, which keeps "unranked" apart from a rank of 0. The
// cell's text is kept separately for display.
std::optional<int64_t> rankOf(const Value& cell) {
  return cell.isNumber() ? cell.optionalInteger() : std::nullopt;
}

// Maps the id in cell 1 to the count in cell 2; if an id comes twice, the later row wins.
std::map<int, int64_t> countsOf(const Value& rows) {
  std::map<int, int64_t> counts;
  // Held as counts, so that a buy or an exchange raises them by one without overflow.
  for (const Value& row : rows) counts[row[1].asInt()] = countFrom(row[2]);
  return counts;
}

}  // namespace

// A row without a server number is taken to be from the player's own server.
RankLine RankLine::from(const Value& row) {
  return {row[1].text(), row[3].integer(), row[4].integer(ownServer()), row[5].integer()};
}

Notice Notice::from(const Value& row) {
  return {row[1].text(), row[2].asInt(), Award::listFrom(row[3]), row[4].integer(ownServer())};
}

// Both ends shut: the clock's preview opens on `iStart`, but a theme is not open in that very second.
bool MultiActiveViewModel::getIsOpen(int id) const {
  const int64_t time = now();
  // The schedule is chosen by the id asked about, not by the current theme, so themes that were
  // not entered can be checked too. An id may have several runs, and one open run is enough.
  const auto runs = ActivityTime::all(isSwitchedCrossServer(id) ? crossServerTimes : localTimes);
  return std::ranges::any_of(runs, [&](const ActivityTime& run) {
    return run.smallType == id && time != run.iStart && run.isOpenAt(time, LastSecond::excluded);
  });
}

// An id of 0 asks for the current theme. A theme without a row gives an empty value.
Value MultiActiveViewModel::getMultiActiveConfig(int id) const {
  const auto row = themeRow(id ? id : activeID, isSwitchedCrossServer(id ? id : activeID));
  if (!row) return {};
  return {{"activeID", row->activeID}, {"activityUrl", row->activityUrl}, {"activityVer", row->activityVer}};
}

bool MultiActiveViewModel::isCrossServer() const { return isSwitchedCrossServer(activeID); }

// Builds the options shared by the requests. `lift` is passed on as the failure callback for both
// kinds of theme, but a scope is added only for a cross-server one. The full form also names the
// area, the own server and the user.
RequestOptions MultiActiveViewModel::crossScope(bool isFull, Callback lift) const {
  RequestScope scope{.rankType = activeID};
  if (isFull) scope.areaID = areaID, scope.areaType = ownServer(), scope.isByUserID = true;
  return {.onFailed = std::move(lift), .scope = isAreaFlag ? std::optional{scope} : std::nullopt};
}

// Passing false leaves the choice between local and cross-server to the id alone.
void MultiActiveViewModel::reqPowerfulEnter(int activityID, Fn<void(const Value&)> done) {
  reqPowerfulEnter(activityID, false, std::move(done));
}

void MultiActiveViewModel::reqPowerfulEnter(int activityID, bool givenAreaFlag, Reply done) {
  // Both fields must be set before the request is built, because the code, the scope and the
  // mapping of the reply read them.
  activeID = activityID;
  isAreaFlag = givenAreaFlag || isCrossServerID(activityID);
  request(
      isAreaFlag ? "201400" : "091300", {{"activityID", activityID}},
      [this, done](const Value& reply) {
        Value entry = reply;
        // Replaces the recharge part with no money and no packs taken, so `mapEntered` can read
        // both kinds of reply alike. The callback gets this changed copy too.
        if (isAreaFlag) entry.set("charge", Value::list({0, Value::list()}));
        mapEntered(entry);
        done(entry);
      },
      crossScope(false));
}

void MultiActiveViewModel::takeOpening(const SceneParams& params) {
  const Value& values = params.values;
  const int id = values["activeID"].asInt();
  // Set before the early return, because the view needs it to find its way back even when there is
  // no entry.
  isFromList = values["isNewMultiActive"].flag();
  if (params.enterData.isAbsent() || !id) return;
  activeID = id;
  // A flag given by the opener wins over what the id suggests.
  isAreaFlag = values["isAreaFlag"].isPresent() ? values["isAreaFlag"].flag() : isCrossServerID(id);
  // A cross-server theme's tiers are found by its group.
  if (isAreaFlag) mappingEnterUrl();
  hasEntry_ = true;
}

// Sends nothing itself: the entry reply already came with the scene's parameters. `enter` runs in
// either case, and the view checks for an entry itself.
void MultiActiveViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  if (hasEntry_) mapEntered(params.enterData);
  enter();
}

void MultiActiveViewModel::mapEntered(const Value& reply) {
  // Marks the day that the buy counts belong to; `getBuyPropNum` clears them once the date
  // differs.
  lastData = timelib::formatDate(now());
  const Value& numbers = reply["info"];
  surIntegral = numbers[1].integer();
  isPrize = numbers[2].asInt();
  // A missing cell keeps the level held so far.
  limitLv = numbers[3].asInt(limitLv);
  exchange = countsOf(reply["exchange"]);
  buy = countsOf(reply["buy"]);
  chargeMoney = reply["charge"][1].integer();
  getPack.clear();
  for (const Value& id : reply["charge"][2]) getPack.push_back(id.asInt());
  const Value& limit = reply["scoreUpLimit"];
  // The second half records whether cell 2 is 1; when it is not, a cross-server alliance award
  // cannot be claimed.
  rankLimit = limit.isTable() ? std::optional{std::pair{limit[1].integer(), limit[2] == 1}} : std::nullopt;
  // These two come last but depend only on the theme id, the flag and the area, which must be
  // known before a reply is mapped.
  getMultiActiveTimeConfig();
  getListAwardConfig();
}

// Has to run before the award tiers are loaded, since they are found by the `areaID` set here.
std::string MultiActiveViewModel::mappingEnterUrl() {
  const Value& group = serverData::table("multiAreaConfig")[activeID];
  areaID = group["areaID"].integer();
  areaList = group["areaList"].integers();
  const auto& urls = userModel::data().crossUrl;
  const auto found = urls.find(activeID);
  // Written even when the theme has no entry in `crossUrl`, so that the shared address of an
  // earlier theme does not stay in use.
  runtimeData::data().areaRankUrl = found == urls.end() ? "" : found->second;
  return runtimeData::data().areaRankUrl;
}

// If no run matches, the schedule held so far is kept.
void MultiActiveViewModel::getMultiActiveTimeConfig() {
  const bool isCross = userModel::data().isOpenAreaMultiActive.isOn() && isAreaFlag;
  if (auto run = ActivityTime::first(isCross ? crossServerTimes : localTimes, activeID)) timeConfig = *run;
}

// Local themes find their tiers by scanning for the theme id, cross-server ones by the area as
// key. Alliance tiers are laid out differently in the two tables, hence the two converters. A
// missing row leaves the present tiers as they are.
void MultiActiveViewModel::getListAwardConfig() {
  if (!isAreaFlag) {
    // Returns a pointer into the server table, or null when no row has this theme; the pointer is
    // used only at once, below.
    const auto rowOf = [this](const char* table) -> const Value* {
      for (const Value& row : serverData::table(table))
        if (row["activeID"].integer() == activeID) return &row;
      return nullptr;
    };
    if (const Value* row = rowOf("onceAward")) perAwardConfig = personalTiers((*row)["rankDetail"]);
    if (const Value* row = rowOf("allianceAward")) aliAwardConfig = pairedTiers((*row)["rankDetail"]);
    return;
  }
  const Value& personal = serverData::table("multiPerPositionRankAward")[areaID];
  if (personal.isPresent()) perAwardConfig = personalTiers(personal["rankDetail"]);
  const Value& alliance = serverData::table("multiTeamPositionRankAward")[areaID];
  if (alliance.isPresent()) aliAwardConfig = mergedTiers(alliance["rankDetail"]);
}

// `isUse` tells the reply to an item use from the reply to entering the play view, and matters
// only for the blood of a cross-server theme. Ranks are kept both as numbers to reckon with and as
// the text that was sent.
void MultiActiveViewModel::mappingPlay(const Value& reply, bool isUse) {
  const Value& numbers = reply["info"];
  info = {.blood = isAreaFlag && !isUse ? crossServerBlood : numbers[1].integer(),
          .rank = rankOf(numbers[2][1]),
          .score = numbers[2][2].integer(),
          .allianceName = numbers[3][1].text(),
          .allianceRank = rankOf(numbers[3][2]),
          .allianceScore = numbers[3][3].integer(),
          .rankText = numbers[2][1].text(),
          .allianceRankText = numbers[3][2].text()};
  rankOneTopTen = reply["rank"].rows<RankLine>();
  allianceRankTopTen = reply["aRank"].rows<RankLine>();
  todoNotice = reply["notice"].rows<Notice>();
}

void MultiActiveViewModel::reqIntoActive(Callback done) {
  request(
      isAreaFlag ? "240000_GC" : "091301", {{"activityID", activeID}},
      [this, done](const Value& reply) {
        mappingPlay(reply, false);
        done();
      },
      crossScope(true));
}

// Shared end of single and multiple use. The play state is mapped first, then the reward is given
// and the used items are taken away.
void MultiActiveViewModel::afterUse(const Value& reply, int propID, int64_t deducted) {
  const Value& numbers = reply["info"];
  mappingPlay(reply, true);
  tReward = Award::listFrom(numbers[4]);
  surIntegral = numbers[6].integer();
  isMykill = numbers[7] == 1;
  killText = numbers[8].text();
  userModel::award(tReward);
  // Logged before the items are taken away, so the held number in the log does not yet show this
  // use.
  logServerUtil::logPropSpent(
      {propID, propModel::getPropName(propID), userModel::propNumber(propID), deducted, "万能活动"});
  userModel::reduce({Award::prop(propID, deducted)});
}

void MultiActiveViewModel::reqPropAck(int propID, Callback done, Callback lift) {
  Value fields{{"activityID", activeID}, {"propID", propID}};
  // Cross-server themes use one code for both kinds of use and tell them apart by this field;
  // local themes have two codes instead.
  if (isAreaFlag) fields.set("isOneKey", 0);
  request(
      isAreaFlag ? "201401" : "091302", fields,
      [this, propID, done](const Value& reply) {
        afterUse(reply, propID, 1);
        done();
      },
      crossScope(false, std::move(lift)));
}

void MultiActiveViewModel::reqFiveUse(int propID, int64_t propNum, Reply done, Callback lift) {
  Value fields{{"activityID", activeID}, {"propID", propID}};
  if (isAreaFlag) fields.set("isOneKey", 1);
  request(
      isAreaFlag ? "201401" : "091311", fields,
      [this, propID, propNum, done](const Value& reply) {
        // One use takes between 1 and 5 items whatever number is passed: 3 stays 3, 12 becomes 5
        // and 0 becomes 1.
        afterUse(reply, propID, std::clamp<int64_t>(propNum, 1, 5));
        done(reply);
      },
      crossScope(false, std::move(lift)));
}

// `myInfo` holds one standing per award type at index type - 1, so the order of the two must not
// change. Only cross-server replies bring the ranking lists along with it.
void MultiActiveViewModel::mappingStanding(const Value& reply) {
  if (!isAreaFlag) {
    myInfo = {Standing::from(reply["my"][1]), Standing::from(reply["my"][2])};
    return;
  }
  myInfo = {Standing::from(reply["info"][1]), Standing::from(reply["info"][2])};
  areaRankList = {reply["myRank"].rows<RankLine>(), reply["rank"].rows<RankLine>()};
}

void MultiActiveViewModel::reqMyInfo(Callback done) {
  request(
      isAreaFlag ? "240001_GC" : "091303", {{"activityID", activeID}},
      [this, done](const Value& reply) {
        mappingStanding(reply);
        done();
      },
      crossScope(true));
}

void MultiActiveViewModel::reqOwnStanding(Callback done) {
  reqMyInfo([this, done] {
    // `getRed` reckons again from the standings just mapped and stores the result. Only when
    // nothing can be claimed, and the theme was opened from the list, is its "new" mark removed.
    if (getRed() != 1 && isFromList) unmarkNew();
    // Announced after the recount, so listeners read the new dot.
    changed(Topic::rankDot);
    if (done) done();
  });
}

// Matching ids are overwritten and not removed, so the list keeps its length and positions during
// the loop. An absent list is not written back.
void MultiActiveViewModel::unmarkNew() const {
  constexpr int themesMarkedNew = 21, struckTheme = -999;
  Value& marked = userModel::sceneData().isAddRed;
  Value list = marked[themesMarkedNew];
  for (int k = 1; k <= list.size(); ++k)
    if (list[k] == activeID) list.set(k, struckTheme);
  if (list.isPresent()) marked.set(themesMarkedNew, list);
}

void MultiActiveViewModel::reqlookRankListDetails(AwardType type, Callback done) {
  // The standing request of a cross-server theme already brings its ranking lists, so the type
  // makes no difference here.
  if (isAreaFlag) return reqMyInfo(std::move(done));
  const Value fields{{"activityID", activeID}, {"rankType", static_cast<int>(type)}};
  request("091304", fields, [this, type, done](const Value& reply) {
    const Value& my = reply["my"];
    myRankInfo = {.name = my[3].text(), .score = my[2].integer()};
    myRankInfo.setRank(my[1]);
    // Updates only the rank, so the claim state of this award type is kept.
    myInfo[static_cast<int>(type) - 1].setRank(my[1]);
    // Cleared first because the list is shared by both award types. The rows carry no server here,
    // so the own server is filled in.
    rankList.clear();
    for (const Value& row : reply["rank"])
      rankList.push_back({row[1].text(), row[3].integer(), ownServer(), row[4].integer()});
    done();
  });
}

// Loaded once and then answered from memory. With held or table data the callback runs before this
// returns; otherwise it waits for the reply.
void MultiActiveViewModel::reqProbConfig(Callback done) {
  if (!probConfig.empty()) return done();
  if (isAreaFlag) {
    probConfig = serverData::table("newMultiChance")[activeID]["detail"];
    return done();
  }
  request("091310", {{"activityID", activeID}}, [this, done](const Value& reply) {
    probConfig = reply["info"];
    done();
  });
}

// The standing must be marked as claimed before `getRed` runs, or the award just taken would still
// light the dot.
void MultiActiveViewModel::claimed(AwardType type, Awards awards) {
  tReward = std::move(awards);
  myInfo[static_cast<int>(type) - 1].awardState = Standing::claimed;
  userModel::award(tReward);
  getRed();
}

void MultiActiveViewModel::reqRankAward(AwardType type, Callback done, Callback lift) {
  if (!isAreaFlag) {
    const char* code = type == AwardType::personal ? "091305" : "091306";
    return request(code, {{"activityID", activeID}},
                   [this, type, done](const Value& reply) {
                     claimed(type, Award::listFrom(reply["reward"]));
                     done();
                   },
                   {.onFailed = std::move(lift)});
  }
  // The server counts the two types the other way round: type 1 is sent as 2, and type 2 as 1.
  const Value fields{{"receiveType", 3 - static_cast<int>(type)}};
  request(
      "240002_GC", fields,
      [this, type, done](const Value& reply) {
        // The cross-server reply holds only a rank and a position, so the award itself is looked
        // up in the loaded tiers.
        claimed(type, getMyAward(type, rankOf(reply["info"][1]), reply["info"][2].asInt()));
        done();
      },
      crossScope(true, std::move(lift)));
}

void MultiActiveViewModel::reqAllclothingAward(Callback done) {
  request("091307", {{"activityID", activeID}}, [this, done](const Value& reply) {
    tReward = Award::listFrom(reply["reward"]);
    isPrize = 1;
    userModel::award(tReward);
    done();
  });
}

// The price is worked out before sending, but money and counts change only when the reply arrives.
// The callback holds its own copy of the pack, so the caller's row need not live that long.
void MultiActiveViewModel::reqBuyItem(const PackRow& pack, Reply done) {
  const Award price =
      Award::player(pack.packType == PackType::gold ? playerValue::gold : playerValue::money, pack.price);
  Value fields{{"activityID", activeID}, {"packageID", pack.packID}};
  if (isAreaFlag) fields.set("giftID", pack.packID);
  request(
      isAreaFlag ? "201402" : "091308_New", fields,
      [this, pack, price, done](const Value& reply) {
        // A pack not bought before starts from 0 here and becomes 1.
        ++buy[pack.packID];
        userModel::reduce({price});
        userModel::award(Award::listFrom(reply["reward"]));
        if (pack.packType == PackType::gold) logServerUtil::logGoldSpent(pack.price);
        done(reply);
      },
      crossScope(false));
}

// Takes no price, as the pack is a reward for recharging. Noting its id makes `isHadGet` report it
// as taken.
void MultiActiveViewModel::reqGetRechargeAward(int packageID, Reply done) {
  const Value fields{{"activityID", activeID}, {"packageID", packageID}};
  request("091308_New", fields, [this, packageID, done](const Value& reply) {
    getPack.push_back(packageID);
    userModel::award(Award::listFrom(reply["reward"]));
    done(reply);
  });
}

void MultiActiveViewModel::reqExchangeItem(const ExchangeRow& row, Callback done) {
  const Value fields{{"activityID", activeID}, {"exchangeID", row.exchangeID}};
  request(
      isAreaFlag ? "201403" : "091309", fields,
      [this, id = row.exchangeID, done](const Value& reply) {
        // The balance is taken from the reply and not subtracted locally, so it cannot drift from
        // the server's.
        surIntegral = reply["info"][1].integer();
        ++exchange[id];
        userModel::award({Award::from(reply["info"][2])});
        changed(Topic::points);
        done();
      },
      crossScope(false));
}

// Paths and items are matched by index, so `effectPaths` has to give one path per item in the same
// order.
void MultiActiveViewModel::getActivePropPath() {
  const std::string folder = gFileCache::packFolder(gFileCache::LoadType::active, activeID) + "/";
  const auto items = getActivePropConfig();
  const auto isFile = [](const std::string& path) {
    return filelib::isFileExist(storage::documentsPath(path));
  };
  const auto paths = effectPaths(folder, items, isFile);
  for (size_t k = 0; k < items.size(); ++k) tPropLightPath[items[k].propID] = paths[k];
}

// An item that is not part of this theme counts as 0.
int64_t MultiActiveViewModel::getPropHurt(int propID) const {
  const auto items = getActivePropConfig();
  const auto found = std::ranges::find(items, propID, &ItemRow::propID);
  return found == items.end() ? 0 : found->integral;
}

std::vector<int> MultiActiveViewModel::heldItems() const {
  std::vector<int> held;
  for (const ItemRow& item : getActivePropConfig())
    if (userModel::propNumber(item.propID) > 0) held.push_back(item.propID);
  return held;
}

// An id of 0 means nothing was chosen yet and falls back to the first held item. A chosen item
// that has run out gives no result and does not switch to another. With items 5 and 8 held, 0
// gives 5, 8 gives 8 and 3 gives nothing.
std::optional<int> MultiActiveViewModel::getSelectPropID() const {
  const auto held = heldItems();
  if (selectPropID == 0 && !held.empty()) return held.front();
  if (std::ranges::find(held, selectPropID) != held.end()) return selectPropID;
  return std::nullopt;
}

// Not const, because the first call on a new day sets the buy counts back to 0. Read the counts
// through here and not from `buy`, or yesterday's purchases may still be included.
int64_t MultiActiveViewModel::getBuyPropNum(int packID) {
  if (const std::string today = timelib::formatDate(now()); today != lastData) {
    lastData = today;
    for (auto& [id, count] : buy) count = 0;
  }
  const auto found = buy.find(packID);
  return found == buy.end() ? 0 : found->second;
}

int64_t MultiActiveViewModel::getExchangeNum(int exchangeID) const {
  const auto found = exchange.find(exchangeID);
  return found == exchange.end() ? 0 : found->second;
}

bool MultiActiveViewModel::isHadGet(int packID) const {
  return std::ranges::find(getPack, packID) != getPack.end();
}

DayStatus MultiActiveViewModel::getTimeStatus() const { return timeStatus(timeConfig, now()); }
BossStatus MultiActiveViewModel::getBossStatus() const { return bossStatus(timeConfig, now()); }

// Shows the player the reason when the answer is no, so call it for a real attempt and not as a
// silent check.
bool MultiActiveViewModel::checkCanDropPropTime() const {
  const DropCheck check = dropCheck(timeConfig, now());
  if (check != DropCheck::inside) gUI::toast(dropRefusal(check));
  return check == DropCheck::inside;
}

// A theme without a row is treated as having no hours set.
int MultiActiveViewModel::getImgType() const {
  const auto row = theme();
  return imageType(row ? row->timeState : std::vector<int>{}, timelib::formatHourNum(now()));
}

const std::vector<Tier>& MultiActiveViewModel::tiersOf(AwardType type) const {
  return type == AwardType::personal ? perAwardConfig : aliAwardConfig;
}

Awards MultiActiveViewModel::getMyAward(AwardType type, std::optional<int64_t> rank, int position) const {
  return awardOf(tiersOf(type), type == AwardType::alliance, rank, position);
}

// Gives 0 for a claimed award and 1 otherwise. Other types leave early, since the type is used as
// an index below; the activity id is ignored.
int MultiActiveViewModel::rankState(int, int awardType, const Rank&) const {
  if (awardType != 1 && awardType != 2) return 1;
  return myInfo[awardType - 1].awardState == Standing::claimed ? 0 : 1;
}

// Gives 1 when the award can be claimed now and 2 when it cannot. It must be unclaimed, and the
// rank tiers and the day status must allow it.
int MultiActiveViewModel::checkInRankByRankType(int, int awardType, const Rank&) const {
  if (awardType != 1 && awardType != 2) return 2;
  const auto type = AwardType{awardType};
  // Without a rank limit in the entry reply this check does not apply.
  if (type == AwardType::alliance && isAreaFlag && rankLimit && !rankLimit->second) return 2;
  const bool can = rankState(activeID, awardType) == 1 &&
                   isClaimable(tiersOf(type), myInfo[awardType - 1], getTimeStatus().status);
  return can ? 1 : 2;
}

// The name includes the theme id, so themes keep separate records.
RedPoint MultiActiveViewModel::redPoint() const {
  return gUI::getRedDate({.sName = gUI::runDotName(3000, activeID), .tTimeData = timeConfig});
}

// Rewrites all five cells: a given change wins, then the stored value, then 0. `getRed` passes
// cells 1 and 2, for example, so the shop marks in cells 3 to 5 survive. The record is replaced
// before it is saved.
void MultiActiveViewModel::writeRed(const std::map<int, Value>& changes) const {
  const RedPoint point = redPoint();
  Value cells = Value::list();
  for (int k = 1; k <= 5; ++k) {
    const auto change = changes.find(k);
    cells.push(change != changes.end()        ? change->second
               : point.cells()[k].isPresent() ? point.cells()[k]
                                              : 0);
  }
  point.replace(std::move(cells));
  storageData::saveRedPointData();
}

void MultiActiveViewModel::setPropRed() {
  const int64_t time = now();
  // Silver packs count unless their limit is -1, gold packs count too, and other kinds are passed
  // over. With a limit of 3, two purchases leave 1 and light the mark; three leave 0 and do not.
  const bool hasPackLeft = std::ranges::any_of(getActivePack(), [this](const PackRow& pack) {
    const bool counts =
        pack.packType == PackType::silver ? pack.limitTimes != -1 : pack.packType == PackType::gold;
    return counts && mathlib::subtracted(pack.limitTimes, getBuyPropNum(pack.packID)) > 0;
  });
  // Cells 3 and 4 bound the present day, and cell 5 says whether a pack is left; `getPropRed`
  // reads these three.
  writeRed({{1, time},
            {2, isExistRed},
            {3, timelib::getZeroTime(time)},
            {4, timelib::get24Sec(time)},
            {5, hasPackLeft ? 1 : 0}});
  changed(Topic::itemDot);
}

// Lit during a run if the shop was not checked today, or if it was and packs were left then. After
// a check yesterday the time is past cell 4, so the dot lights again whatever cell 5 says.
bool MultiActiveViewModel::getPropRed() const {
  const int64_t time = now();
  if (!isRunning(timeConfig, time)) return false;
  const Value& cells = redPoint().cells();
  const bool isCheckedToday = cells[3].integer() <= time && time < cells[4].integer();
  return !(isCheckedToday && cells[5] != 1);
}

// Awards count only once the activity is settled, and one claimable type is enough. The result is
// written even when it is 0, so an old mark goes out.
int MultiActiveViewModel::getRed() {
  isExistRed = 0;
  if (isSettled(timeConfig, now()))
    for (const int type : {1, 2})
      if (checkInRankByRankType(activeID, type) == 1) {
        isExistRed = 1;
        break;
      }
  writeRed({{1, now()}, {2, isExistRed}});
  return isExistRed;
}

// The item's name is set between spaces to stand apart from the text around it. A theme without a
// row gives an empty template.
std::string MultiActiveViewModel::noticeText(int propID) const {
  const auto row = theme();
  return fillPlaceholder(row ? row->notice(0) : "", concat(" ", propModel::getPropName(propID), " "));
}

std::string MultiActiveViewModel::scoreText(int64_t score) const {
  const auto row = theme();
  return fillPlaceholder(row ? row->notice(1) : "", concat(score));
}

}  // namespace multiActive
