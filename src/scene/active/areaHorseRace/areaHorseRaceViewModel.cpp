/*
 * Keeps the state of the horse race and turns the server's answers into it: entry data, settings
 * and team, then shop, exchange and reward rows. The mapping methods fill the fields, and the
 * const queries work out phase, stage and refusals from those fields and the current clock.
 * Changes to the team pass through takeTeam or leaveTeam, which both finish with syncPanels so
 * that the shared team panels hold the same team. Two facts, the trial guide and the welcomed
 * players, live in device storage instead of in members.
 */
#include "scene/active/areaHorseRace/areaHorseRaceViewModel.hpp"

#include <cmath>

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/chat/catalogue.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace areaHorseRace {
namespace {

constexpr int crossServerType = 9;

// Players on this device already welcomed into a team.
struct GreetedIDs {
  std::vector<int64_t> ids;
  static GreetedIDs from(const Value& stored) {
    GreetedIDs greeted;
    for (const Value& id : stored) greeted.ids.push_back(id.integer());
    return greeted;
  }
  Value toValue() const { return Value::listOf(ids); }
};

const storageData::Slot<int> raceGuide{storageData::tUserPerData, {"tIsHorseRaceGuide"}};
const storageData::Slot<GreetedIDs> greetedMembers{storageData::tUserPerData, {"tIsHorseRaceTroops"}};

// The trial's fixed schedule.
const std::vector<int> trialTimes = {3,  6,  9,  12, 15, 18, 21, 24, 27, 30,
                                     33, 36, 39, 42, 45, 48, 52, 55, 58, 60};

}  // namespace

RequestScope AreaHorseRaceViewModel::scope() const {
  return {.areaID = areaID, .areaType = PlayerKey::own().area, .isByUserID = true};
}

// From the start of play to the end of claiming, that second included, and not past it while a settlement
// that outlasts the claiming still runs.
bool AreaHorseRaceViewModel::getIsOpen(int) const {
  return std::ranges::any_of(ActivityTime::all(crossServerType), [](const ActivityTime& time) {
    return time.smallType == raceType && isRaceOpen(time, timelib::getCurTime());
  });
}

NoticeGoto AreaHorseRaceViewModel::getIsNoticeGoto(int) const {
  return !userModel::data().isOpenAreaHorse.isOff() && getIsOpen();
}

// The order matters: mapSettings looks up the starting speed in speeds_, which mapEntry fills. The
// answers are read from index 1.
void AreaHorseRaceViewModel::mapEntered(const Value& answers) {
  mapEntry(answers[1]);
  mapSettings(answers[2]);
  mapConfiguration(answers[3]);
}

void AreaHorseRaceViewModel::mapEntry(const Value& entryAnswer) {
  for (const Value& row : entryAnswer["rankInfo"]) {
    // Only rows of this race count, and a later match overwrites an earlier one. With no match,
    // isClaimed and propId keep their former values.
    if (row[1].asInt() != raceType) continue;
    isClaimed = row[2][1].integer() == 1;
    propId = row[3].asInt();
  }
  propName = propModel::getPropName(propId);
  isPlayer = userModel::propNumber(propId) > 0;
  const auto& addresses = userModel::data().crossUrl;
  runtimeData::data().areaRankUrl = addresses.contains(raceType) ? addresses.at(raceType) : "";
  const Value& group = serverData::table("multiAreaConfig")[raceType];
  areaID = group["areaID"].integer();
  areaListAll.clear();
  for (const Value& area : group["areaList"]) areaListAll.push_back(area.integer());
  areaList = areaListAll;
  speeds_.clear();
  for (const auto& field : serverData::table("initSpeed").fields()) {
    // A row without an office level of its own goes by its key in the table.
    speeds_.emplace_back(field.value["officeLV"].integer(field.key.integer()), field.value["speed"].number());
  }
  rideProps.clear();
  for (const Value& row : serverData::table("rideProp")) {
    if (rideProps.size() == propCount) break;
    rideProps.push_back(
        {row["propID"].asInt(), row["speed"].number(), row["cd"].asInt(), row["validSecond"].asInt()});
  }
  // raceSetup indexes rideProps for every place below propCount, so a short table is padded with
  // default entries. With four places, three rows gain one blank, and a fifth row is never read.
  rideProps.resize(propCount);
}

void AreaHorseRaceViewModel::mapSettings(const Value& settingsAnswer) {
  settings = Settings::from(settingsAnswer["info"]);
  limitNum = settings.maxMember;
  createCost = settings.createCost;
  hasApplications = settings.hasApplications;
  takeTeam(settingsAnswer["teamInfo"]);
  // Without a creation time the former teamRank is kept.
  if (tTroops.createdAt) teamRank = teamPlace(tTroops.rank);
  takeSpeeds();
  if (!isGreeted()) setGreeted(false);
  // The first window of this race is used for all the phase queries, whereas getIsOpen looks
  // through every window. With none found, a default one stands in.
  activeTimeConfig = ActivityTime::first(crossServerType, raceType).value_or(ActivityTime{});
}

void AreaHorseRaceViewModel::mapConfiguration(const Value& configuration) {
  shopRows = configuration["shopInfo"].rows<ShopRow>();
  packs_.clear();
  // Rows sold through the shop scene or a recharge have no price here.
  for (const ShopRow& row : shopRows) {
    // shopRows still keeps every row, as removeIDTable builds the warehouse from all of them.
    if (row.way == ShopRow::Way::here) packs_.push_back(row.asPack());
  }
  exchanges_.clear();
  for (const Value& row : configuration["exchangeInfo"]) exchanges_.push_back(exchangeFrom(row));
  tierRows = configuration["rewardInfo"].rows<TierRow>();
  sortTiers(tierRows);
  // Filled after the sort, so these tiers follow the sorted order. Claims are judged on the whole
  // of tierRows, not on this selection.
  firstTiers_.clear();
  for (const TierRow& row : tierRows) {
    if (row.kind == 1) firstTiers_.push_back({row.first, row.last, Award::listFrom(row.awards)});
  }
}

void AreaHorseRaceViewModel::takeTeam(const Value& teamInfo) {
  tTroops = TeamRow::from(teamInfo[1]);
  // The server's word replaces the memory of a team left in this visit, so isTeamAbsent depends on
  // the new row alone.
  isTeamEmptied_ = false;
  tTroopsTeam = teamInfo[2].rows<RaceMember>();
  if (tTroops.createdAt) chat::createTeamTime() = tTroops.createdAt;
  // The captain first; the others keep the server's order.
  const auto captain = std::ranges::find(tTroopsTeam, tTroops.captain, &RaceMember::key);
  // Members A, B, C, D with captain C become C, A, B, D. The check against end() is needed because
  // captain + 1 would otherwise step past the list.
  if (tTroops.exists() && captain != tTroopsTeam.end())
    std::rotate(tTroopsTeam.begin(), captain, captain + 1);
  // Runs after the rotation, so ownTeam lists its members in the same order.
  syncPanels();
}

void AreaHorseRaceViewModel::syncPanels() {
  ownTeam = {};
  if (!tTroops.exists()) return;
  ownTeam.captain = tTroops.captain;
  ownTeam.name = tTroops.name;
  for (const RaceMember& member : tTroopsTeam) ownTeam.members.push_back(member.asMember());
}

// isTeamEmptied_ keeps isTeamAbsent false after leaving. syncPanels comes last because it copies
// from the row just emptied.
void AreaHorseRaceViewModel::leaveTeam() {
  tTroops = {};
  isTeamEmptied_ = true;
  tTroopsTeam.clear();
  hasApplications = false;
  teamApplyData.clear();
  syncPanels();
}

// The level must match exactly: one that no row names gives 0, not the nearest speed.
double AreaHorseRaceViewModel::speedOf(int officeLV) const {
  for (const auto& [level, speed] : speeds_) {
    if (level == officeLV) return speed;
  }
  return 0;
}

// A snapshot: a change of office level reaches raceSetup only when this runs again.
void AreaHorseRaceViewModel::takeSpeeds() { initialSpeed_ = speedOf(userModel::data().officeLV); }

// The pointer leads into tTroopsTeam, so it must not be kept across takeTeam or leaveTeam, which
// refill or clear that list.
const RaceMember* AreaHorseRaceViewModel::ownMember() const {
  const auto own = std::ranges::find(tTroopsTeam, PlayerKey::own(), &RaceMember::key);
  return own == tTroopsTeam.end() ? nullptr : &*own;
}

SpeedProp AreaHorseRaceViewModel::getPropValue(int propID) const {
  const auto found = std::ranges::find(rideProps, propID, &SpeedProp::propID);
  return found == rideProps.end() ? SpeedProp{.propID = propID} : *found;
}

boss::WindowStatus AreaHorseRaceViewModel::getTimeStatus() const {
  const int64_t now = timelib::getCurTime();
  return dailyStatus(activeTimeConfig, now, timelib::get24Sec(now));
}

Timed<Forming> AreaHorseRaceViewModel::getFormingStatus() const {
  // One reading of the clock serves both arguments, so the second of the day cannot belong to
  // another moment than `now`.
  const int64_t now = timelib::getCurTime();
  return formingStatus(activeTimeConfig, formingSeconds(), now, timelib::get24Sec(now));
}

// Whole seconds down: the window is compared with the clock's whole seconds, so its fraction of one never
// counts.
int64_t AreaHorseRaceViewModel::formingSeconds() const {
  // For example, 0.3335 hours make 1200.6 seconds, which count as 1200.
  return mathlib::wholeOf(std::floor(settings.formingHours * 3600));
}

int64_t AreaHorseRaceViewModel::formedAt() const {
  return mathlib::added(activeTimeConfig.aStart, formingSeconds());
}

bool AreaHorseRaceViewModel::getComputetime() const {
  return isSettled(activeTimeConfig, timelib::getCurTime());
}

std::string AreaHorseRaceViewModel::getNowActivityState() const {
  return getFormingStatus().status == Forming::over ? "活动已结束" : "";
}

void AreaHorseRaceViewModel::finishActivity() {
  // The flag is set before the notice, so listeners rebuilding the team area already find it true.
  // getFormingStatus still goes by the clock alone.
  isActivityFinish = true;
  changed(Topic::team);
}

RuleTexts AreaHorseRaceViewModel::getHorseRule() const {
  return horseRules({settings.penalty, settings.raceSeconds, settings.restHours});
}

team::Stage AreaHorseRaceViewModel::stage() const {
  switch (getFormingStatus().status) {
    case Forming::forming: return team::Stage::forming;
    case Forming::over: return team::Stage::closed;
    // Racing, like any state that is neither forming nor over, counts as formed.
    default: return team::Stage::formed;
  }
}

std::string AreaHorseRaceViewModel::joinRefusal() const {
  // The voucher is checked first, so a player without one gets that reason even after the event
  // has ended.
  if (!isPlayer) return "大人暂无资格参与活动";
  return getNowActivityState();
}

RaceSetup AreaHorseRaceViewModel::raceSetup(bool isTrial) const {
  RaceSetup setup{.length = settings.raceSeconds, .penalty = settings.penalty, .initialSpeed = initialSpeed_};
  for (int place = 0; place < propCount; ++place) {
    setup.props[place] = rideProps[place];
    // Held counts are 64-bit and the setup wants an int, so they are capped at 1048576 before the
    // cast: 3000000000 held becomes 1048576.
    setup.held[place] = int(std::min<int64_t>(userModel::propNumber(rideProps[place].propID), 1 << 20));
  }
  // closeRace empties barrierShowTime, so a real race needs it filled anew beforehand. The trial's
  // schedule is a constant and is not used up.
  setup.barrierTimes = isTrial ? trialTimes : barrierShowTime;
  setup.isTrial = isTrial;
  return setup;
}

std::vector<Shelf> AreaHorseRaceViewModel::removeIDTable() const {
  std::vector<std::pair<int, std::vector<int>>> rows;
  for (const ShopRow& row : shopRows) {
    std::vector<int> ids;
    for (const Award& item : row.items) ids.push_back(item.id);
    rows.emplace_back(row.id, ids);
  }
  return warehouseShelves(rows);
}

// Any stored value but 0 counts as chosen; markRaceChosen writes 1.
bool AreaHorseRaceViewModel::isFirstHorseRace() const { return raceGuide.get() == 0; }

void AreaHorseRaceViewModel::markRaceChosen() const {
  raceGuide.set(1);
  storageData::saveUserAreaStroage();
}

bool AreaHorseRaceViewModel::isGreeted() const {
  return std::ranges::count(greetedMembers.get().ids, PlayerKey::own().userID) > 0;
}

void AreaHorseRaceViewModel::closeRace(bool wasTrial) {
  if (wasTrial) markRaceChosen();
  barrierShowTime.clear();
}

void AreaHorseRaceViewModel::setGreeted(bool greeted) const {
  GreetedIDs stored = greetedMembers.get();
  // Removing the id before adding it keeps it in the list at most once and leaves other players'
  // ids alone. With 7 as the own id, a stored 7, 9 becomes 9, 7 when greeted and 9 when not.
  std::erase(stored.ids, PlayerKey::own().userID);
  if (greeted) stored.ids.push_back(PlayerKey::own().userID);
  greetedMembers.set(stored);
}

}  // namespace areaHorseRace
