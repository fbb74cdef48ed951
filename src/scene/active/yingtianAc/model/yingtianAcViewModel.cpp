/*
 * Fills the view model from the enter answers and derives from it what the views ask for: charges,
 * phase, claimable awards and the closing summary. mapAnswers has to run first, as most of the
 * rest reads the configuration and run it sets. getIconRed does without it and relies on stored
 * values and the cached configuration. Several marks, such as the event's place and the award
 * flag, are kept in the store beyond the members here.
 */
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"

#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "scene/shared/phaseStrip/entryLock.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/mathlib.hpp"
#include "util/rng.hpp"

namespace yingtianAc {
namespace {

constexpr int rankLimitIndex = 5;

struct DetailMemory {
  bool isDue = true;
};

}  // namespace

int EndValue::countOf(int identity) const {
  const auto found = groups.find(identity);
  return found == groups.end() ? 0 : static_cast<int>(found->second.size());
}

std::optional<ActivityTime> YingtianAcViewModel::visibleRun() const {
  for (const ActivityTime& run : ActivityTime::all(activeType1))
    if (run.smallType == activeType2 && run.isOpen()) return run;
  return std::nullopt;
}

NoticeGoto YingtianAcViewModel::getIsNoticeGoto(int) const {
  // A closed feature or run gives a plain false, while an entry lock gives its reason; true comes
  // only when neither applies.
  if (userModel::data().isOpenYingtian.isOff() || !getIsOpen()) return false;
  const int neededOffice = serverData::table("sutraConfig")[10][1].asInt(1);
  if (const auto lock = phaseStrip::entryLock(rankLimitIndex, neededOffice)) return lock->reason;
  return true;
}

void YingtianAcViewModel::mapAnswers(const Value& answer, const Value& configuration) {
  // Without a matching run the times held so far are kept.
  activeTimeConfig = ActivityTime::last(activeType1, activeType2).value_or(activeTimeConfig);
  // Must precede the rules, the mission book and the admitting of students, which all read it.
  config = Config::from(configuration);
  tCurRule = academyRules(config);
  mission = missions::Book(config.missionConfig);
  const Value& info = answer["info"];
  houseLevel = {HouseLevels::levelOf(info[1]), HouseLevels::levelOf(info[2])};
  curPrestige = info[3].integer();
  curStrength = info[4].integer();
  curEvent = Charge::of(info[5], info[6]);
  curClass = Charge::of(info[7], info[8]);
  curTravel = Charge::of(info[9], info[10]);
  settlement = Settlement::from(answer["calcu"]);
  store::award.set(settlement.award);
  // Entering again must not keep students, or names, from the earlier answer.
  students.clear();
  for (const Value& row : answer["stdInfo"]) students.admit(Student::from(row), config);
}

void YingtianAcViewModel::addActionPoints(int64_t count) {
  curStrength = mathlib::added(curStrength, count);
  changed(Topic::info);
}

void YingtianAcViewModel::placeOwnRow() {
  const PlayerData& player = userModel::data();
  // The time is passed as 0; standOwnRow stamps the current time itself where the prestige
  // changed.
  standOwnRow(rankInfo, {player.userID, player.nickName, curPrestige, 0}, timelib::getCurTime());
}

std::optional<int64_t> YingtianAcViewModel::computeTime(ChargeKind kind) {
  // Action points do not regrow with time, so there is nothing to count down.
  if (kind == ChargeKind::action) return std::nullopt;
  // Runs for the other kinds of charge as well, so a waiting event gets its place whichever timer
  // asks.
  getPlaceID();
  const BaseSettings& base = config.baseConfig;
  const int64_t now = timelib::getCurTime();
  switch (kind) {
    case ChargeKind::lesson: return regrow(curClass, base.classCap, base.classPeriod, now);
    case ChargeKind::outing: return regrow(curTravel, base.outingCap, base.outingPeriod, now);
    default: return regrow(curEvent, base.eventCap, base.eventPeriod, now);
  }
}

void YingtianAcViewModel::getPlaceID() {
  // Without a charge, a place is given only for an event left pending by the settlement, and that
  // mark is used up below.
  if (curEvent.count <= 0 && !settlement.isEventPending) return;
  // A stored place is used again, so the marker does not jump between visits; 0 means that none is
  // drawn yet.
  if (const int stored = store::point.get(); stored != 0) {
    eventPlaceID = stored;
  } else {
    eventPlaceID = static_cast<int>(rng::between(1, eventPlaces));
    store::point.set(eventPlaceID);
  }
  settlement.isEventPending = false;
}

PhaseState YingtianAcViewModel::getActiveState() const {
  return phaseAt(activeTimeConfig, timelib::getCurTime(), todayHours(activeTimeConfig));
}

bool YingtianAcViewModel::getIconRed() const {
  const auto run = visibleRun();
  const int64_t now = timelib::getCurTime();
  if (!run || phaseAt(*run, now, todayHours(*run)).code != Phase::open) return false;
  // The stored event charge counts only if it was saved for the same run.
  if (store::iStart.get() != run->iStart) return false;
  const Value& cached = storageData::tUserAreaData()["ConfigLocal"][activeType1][activeType2];
  if (!cached.isTable()) return false;
  const BaseSettings base = BaseSettings::from(cached["base"]);
  // The icon lights up only at a full count: with a cap of 5, four regrown events are not enough.
  return grownCount(store::event.get(), base.eventPeriod, now) >= base.eventCap;
}

int YingtianAcViewModel::checkInRankByRankType(int, int, const Rank&) const {
  // The arguments are ignored in favour of the player's own rank. The last rewarded place still
  // counts, and without tiers that place is 0, so no place from 1 on earns anything.
  const bool isInAwards = myRank.isNumber() && myRank.place() <= config.lastRewardedPlace();
  return rankState() == 1 && isInAwards ? 1 : 2;
}

bool YingtianAcViewModel::isEvaluateGet() const {
  return std::ranges::any_of(config.evaluateAward, [this](const Evaluation& row) {
    // Goes by the peak, not the present prestige: a need of 100 reached at 120 stays claimable
    // after a fall to 90, until its id is in evaluateGet.
    return row.need <= maxPrestige && !evaluateGet.contains(row.achieveID);
  });
}

bool YingtianAcViewModel::isRankClaimable() const {
  // From the settlement's end, past the end of claiming too, where the clock has ended the run.
  return timelib::getCurTime() >= activeTimeConfig.settledAt() && checkInRankByRankType() == 1;
}

void YingtianAcViewModel::storeAwardFlag() const {
  // Reads the rank and the claimed evaluations, so it should follow reqActiveDetails or a claim,
  // which bring them up to date.
  store::award.set(isRankClaimable() || isEvaluateGet() ? 1 : 0);
}

EndValue YingtianAcViewModel::computeEndValue() const {
  EndValue end;
  // Gives each configured identity a group, even an empty one, so the summary can list those
  // without students.
  for (const IdentityRow& row : config.extraAddConfig) end.groups[row.identityID];
  for (const Student& student : students.sortStudent(false)) {
    // Students with no identity or the lowest one are left out of the groups and so earn no bonus.
    if (student.identity <= 1) continue;
    const auto group = end.groups.find(student.identity);
    if (group != end.groups.end()) group->second.push_back(student.id);
  }
  for (const auto& [identity, ids] : end.groups) {
    // Each student counts: three with a bonus of 100 and one with 300 make 600.
    end.bonus = mathlib::added(end.bonus, mathlib::scaled(std::ssize(ids), config.bonusOf(identity)));
    end.isAny |= !ids.empty();
  }
  return end;
}

bool YingtianAcViewModel::isShowGlod() const {
  // Answers false once per run and remembers that by the run's end time, so asking already uses up
  // the first showing; a later run with another end starts afresh.
  if (store::showEnd.get() == activeTimeConfig.iEnd) return true;
  store::showEnd.set(activeTimeConfig.iEnd);
  return false;
}

missions::Level YingtianAcViewModel::getCurLevel(int taskID) const {
  const auto task = std::ranges::find(config.missionConfig, taskID, &missions::Task::id);
  // An unknown task gives an empty level instead of failing.
  return task == config.missionConfig.end() ? missions::Level{} : mission.getCurLevel(*task);
}

// True until clearShowDetail is called, as isDue starts out true.
bool YingtianAcViewModel::showDetail() const { return state<DetailMemory>().isDue; }
void YingtianAcViewModel::clearShowDetail() const { state<DetailMemory>().isDue = false; }

}  // namespace yingtianAc
