/*
 * Keeps the state of the running show, turns server replies into that state and answers the
 * screens' questions from it. Entering maps the award states, then the configuration, then the own
 * entry; later questions about claims, chances and rules read what those steps left in the
 * members. `rankType` picks the kind of show, and through it the child's sex, the words, the red
 * point and the stored record. State that must outlast the session goes through `store` and
 * `saveStore`, while changes that parts of the screens redraw for are announced with `changed`.
 */
#include "scene/active/show/model/showViewModel.hpp"

#include <algorithm>

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/rules.hpp"
#include "scene/active/show/rules/lines.hpp"
#include "scene/active/show/rules/placeRules.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "tools/timelib.hpp"
#include "util/rng.hpp"

namespace show {
namespace {

// The int key is the kind's `storeSlot`, 1 for the daughters and 2 for the sons, so the two shows
// keep separate records.
const storageData::Slot<ShowStore, int> stores{storageData::tUserPerData,
                                               {"showViewInfoNew", storageData::given}};

// Rows can come from several servers, so the user ID identifies a player only together with the
// area.
PlayerKey ownKey() { return {static_cast<int>(runtimeData::data().areaType), userModel::data().userID}; }

}  // namespace

// Without a matching run this is a default `ActivityTime`, so callers get a value to store either
// way.
ActivityTime ShowViewModel::runOf(int rankType) {
  return ActivityTime::last(contest::crossServerType, rankType).value_or(ActivityTime{});
}

bool ShowViewModel::getIsOpen(int which) const {
  return std::ranges::any_of(ActivityTime::all(contest::crossServerType), [which](const ActivityTime& time) {
    return time.smallType == which && time.isOpen();
  });
}

// The player's own switch is tested before the schedule: digit 1 asks for the daughters' show, 2
// for the sons', and other digits lead nowhere.
NoticeGoto ShowViewModel::getIsNoticeGoto(int digit) const {
  const PlayerData& player = userModel::data();
  if (digit == 1) return !player.isOpenShow.isOff() && getIsOpen(daughters.code());
  if (digit == 2) return !player.isOpenShowMan.isOff() && getIsOpen(sons.code());
  return false;
}

RequestScope ShowViewModel::scope() const {
  return {.rankType = rankType,
          .areaID = contest::areaID(rankType),
          .areaType = runtimeData::data().areaType,
          .isByUserID = true};
}

bool ShowViewModel::refusesSupport() const {
  return activeTimeConfig.refusesFrom(ActivityTime::Phase::settling, {}, ActivityTime::playThroughEnd);
}

// The award states go first because they also set the cross-server address and `activeTimeConfig`.
void ShowViewModel::mapEntered(const Value& enterData) {
  mapAwardStates(enterData[1]);
  mapConfig(enterData[2][2]);
  mapEntry(enterData[2][1]);
}

void ShowViewModel::mapAwardStates(const Value& awardStates) {
  const Value& states = awardStates["info"][1];
  // The reply's positions don't follow the award codes: the chance rank has code 1 but is read
  // from 3, and the selection has code 2 and is read from 2.
  isAward[awardCode(AwardKind::chanceRank)] = states[3].integer() == 1;
  isAward[awardCode(AwardKind::selection)] = states[2].integer() == 1;
  const auto& addresses = userModel::data().crossUrl;
  // Without an address of its own the event leaves the last one standing.
  if (addresses.contains(rankType)) runtimeData::data().areaRankUrl = addresses.at(rankType);
  activeTimeConfig = runOf(rankType);
  // A different start time means another run. Saving a record with only `iStart` replaces the
  // whole old one, so the last run's searches, result list and ceremony flag are dropped.
  if (store().iStart != activeTimeConfig.iStart) saveStore({.iStart = activeTimeConfig.iStart});
}

void ShowViewModel::mapEntry(const Value& reply) {
  selectedInfo = OwnEntry::from(reply["myInfo"]);
  // Outcome 6 means not chosen, which overrides whatever kind `from` read.
  if (selectedInfo.outcome == notChosenID) selectedInfo.outcomeKind = 3;
  leaveMsg = reply["leaveMsg"].rows<ReceivedSupport>();
  // Cleared first so that a place missing from the reply doesn't keep its old count.
  princeNum.clear();
  for (const Value& row : reply["info"]) princeNum[row[1].asInt()] = row[2].asInt();
  tNotice = reply["toast"].rows<SupportNotice>();
}

void ShowViewModel::mapConfig(const Value& record) {
  config = Config::from(record);
  // Worked out from the player's VIP level at this moment; a later level change shows only after
  // the configuration is mapped again.
  shiliFlag = show::shiliFlag(config.rankLimit, config.vipLimit, userModel::data().vipLV);
}

RuleTexts ShowViewModel::txtCurRule() const {
  return ruleTexts(config, {.kind = kind(),
                            .supportFlag = shiliFlag,
                            .openHour = timelib::formatHourNum(activeTimeConfig.aStart),
                            .officeName = userModel::getOfficeName(config.officeLimit)});
}

// Place IDs start at 1 and run to 6, the not-chosen title included; 0, for no place, gives an
// empty text.
std::string ShowViewModel::palaceName(int placeID) const {
  const auto& places = childModel::princeNameConfig(kind().sex == 1 ? Sex::male : Sex::female);
  return placeID >= 1 && placeID <= notChosenID ? std::string(places[placeID - 1].hall) : "";
}

std::string ShowViewModel::princeName(int placeID) const {
  const auto& places = childModel::princeNameConfig(kind().sex == 1 ? Sex::male : Sex::female);
  return placeID >= 1 && placeID <= notChosenID ? std::string(places[placeID - 1].title) : "";
}

Percentage ShowViewModel::ownChance() const {
  return chanceOf(selectedInfo.attribute, selectedInfo.totalAttribute, selectedInfo.support,
                  selectedInfo.totalSupport);
}

// The pointers lead into the user model's own children, so they must not be kept past a change to
// that container. The highest total attribute comes first.
std::vector<Child*> ShowViewModel::getChildInfo() const {
  std::vector<Child*> children;
  const Sex sex = kind().sex == 1 ? Sex::male : Sex::female;
  for (auto& [id, child] : userModel::data().childs)
    if (child.isAdult && child.sex == sex &&
        (child.status == Child::Status::single || child.status == Child::Status::singleAgain))
      children.push_back(&child);
  std::ranges::sort(children, std::greater{}, [](const Child* child) { return child->getTotalAttr(); });
  return children;
}

// Follows the configuration's order, leaving out props the player has no record of or has run out
// of.
std::vector<Prop*> ShowViewModel::getStoragePropList() const {
  std::vector<Prop*> owned;
  for (const SupportProp& row : config.props)
    if (Prop* prop = userModel::prop(row.propID); prop && prop->number > 0) owned.push_back(prop);
  return owned;
}

// Despite the name this is a prop ID, that of the first owned support prop, or 0 when none is
// left.
int ShowViewModel::propIndex() const {
  const std::vector<Prop*> owned = getStoragePropList();
  return owned.empty() ? 0 : owned.front()->propID;
}

// 0 means claimed and 1 unclaimed. The range test keeps other codes from indexing past `isAward`,
// and they read as unclaimed.
int ShowViewModel::rankState(int, int award, const Rank&) const {
  return award >= 1 && award <= 2 && isAward[award] ? 0 : 1;
}

// 1 means claimable now, 2 that there is nothing to claim, be it claimed already or not earned.
// The claimed test goes first, so a paid award can't turn claimable again through its rank.
int ShowViewModel::checkInRankByRankType(int, int award, const Rank&) const {
  if (rankState(0, award, {}) != 1) return 2;
  const bool isOwed = award == awardCode(AwardKind::selection)
                          ? isSelectionClaimable(config, selectedInfo.placeID, selectedInfo.outcome)
                          : isChanceRankClaimable(config, myChanceRank);
  return isOwed ? 1 : 2;
}

// Also writes the red point flag and saves it on each call after the results; before them it
// returns early and leaves the stored flag as it was.
bool ShowViewModel::getRed() const {
  if (!isAfterResult()) return false;
  const bool isRed = isAwardOwed(AwardKind::chanceRank) || isAwardOwed(AwardKind::selection);
  RedPoint(std::string(kind().redName)).setFlag(isRed);
  storageData::saveRedPointData();
  return isRed;
}

ShowStore ShowViewModel::store() const { return stores.get(kind().storeSlot); }

void ShowViewModel::saveStore(const ShowStore& stored) const {
  stores.set(kind().storeSlot, stored);
  storageData::saveUserAreaStroage();
}

// The nickname comes from `messData`, so the support target must already be the player that `goal`
// names.
void ShowViewModel::setSelectSupport(PlayerKey goal) {
  ShowStore stored = store();
  show::setSelectSupport(stored.selectSupport, {goal.server, goal.userID, messData.entrant.nickname});
  saveStore(stored);
  changed(Topic::searches);
}

// The own row is built only if the own child stands in this place; otherwise `builtOwn` stays
// empty. The count is taken after the sort, when the own row is in the list.
void ShowViewModel::sortSupport(int placeID) {
  std::optional<EntrantRow> builtOwn;
  if (selectedInfo.placeID == placeID) {
    const PlayerData& player = userModel::data();
    const Child* child = userModel::child(selectedInfo.childID);
    const PlayerKey own = ownKey();
    builtOwn = EntrantRow{.userID = own.userID,
                          .server = own.server,
                          .nickname = player.nickName,
                          .childName = child ? child->nickName : "",
                          .attribute = selectedInfo.attribute,
                          .support = selectedInfo.support,
                          .figureID = player.figureID,
                          .officeLV = player.officeLV,
                          .honorID = player.honorID,
                          .fashionID = player.fashionID};
  }
  show::sortSupport(otherList, otherTotalAttribute, otherTotalSupport, ownKey(), builtOwn);
  princeNum[placeID] = static_cast<int>(otherList.size());
  changed(Topic::counts);
}

void ShowViewModel::resetSearchTotals() {
  otherTotalAttribute = showPlaceInfo.totalAttribute;
  otherTotalSupport = showPlaceInfo.totalSupport;
}

void ShowViewModel::showSupportTotals() {
  resetSearchTotals();
  changed(Topic::support);
}

// The totals are those of the search list, so they must already belong to `placeID`.
void ShowViewModel::targetEntrant(const EntrantRow& row, int placeID) {
  messData = {row, otherTotalAttribute, otherTotalSupport, placeID};
}

// Attribute and support come from the place's summary, unlike the row in `sortSupport`, which
// takes them from `selectedInfo`.
EntrantRow ShowViewModel::ownEntrant() const {
  const Child* child = userModel::child(selectedInfo.childID);
  const PlayerKey own = ownKey();
  return {.userID = own.userID,
          .server = own.server,
          .nickname = userModel::data().nickName,
          .childName = child ? child->nickName : "",
          .attribute = showPlaceInfo.attribute,
          .support = showPlaceInfo.support};
}

void ShowViewModel::pinOwnRow() {
  if (selectedInfo.placeID != 0) show::pinOwnRow(showPlaceRank, showPlaceInfo.ownRank, ownEntrant());
}

void ShowViewModel::targetOwnEntrant(int placeID) { targetEntrant(ownEntrant(), placeID); }

void ShowViewModel::pickProp(int propID) {
  selectPropID = propID;
  changed(Topic::prop);
}

// `place` counts from 1 and must name a filled row. Rows of other players leave the own rank and
// chance untouched.
void ShowViewModel::seeChanceRow(int place) {
  const ChanceRankRow& row = rankListInfo[place - 1];
  if (row.key != ownKey()) return;
  myChanceRank = place;
  myChance = row.chance;
}

void ShowViewModel::isResAni(Callback onReady) {
  if (!isAfterResult() || store().firstAward) return;
  reqAwardList([this, onReady] {
    // With no results yet the flag stays unset, so the next call asks again.
    if (resultList.empty()) return;
    // Read again here rather than before the request, so that anything saved in the meantime is
    // kept. The flag is saved before `onReady`, which stops a second ceremony.
    ShowStore stored = store();
    stored.resultList = resultList;
    stored.firstAward = true;
    saveStore(stored);
    onReady();
  });
}

// `lastLine_` counts from 1 and is shared by the line kinds; `pickLine` gets it along with a
// random draw and the caller's `pick`.
std::string ShowViewModel::getTalkText(int kindOfLine, std::optional<int> pick) {
  const auto lines = talkLines(rankType, TalkKind{kindOfLine});
  if (lines.empty()) return "";
  const int length = static_cast<int>(lines.size());
  lastLine_ = pickLine(length, lastLine_, static_cast<int>(rng::between(1, length)), pick);
  return std::string(lines[lastLine_ - 1]);
}

// `index` counts from 1: the daughters' place 1 has four lines, so 4 gives the last and 5 an empty
// one.
ScriptLine ShowViewModel::getDialog(int placeID, int, int index) const {
  const auto script = dialogScript(rankType, placeID);
  if (index < 1 || index > static_cast<int>(script.size())) return {};
  return script[index - 1];
}

}  // namespace show
