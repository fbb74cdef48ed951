/*
 * Holds the state of one run of the activity and exchanges it with the server. Entering fills the
 * configuration, city, events and missions; later requests replace the parts their answers carry
 * and mostly announce a topic so that the screen redraws. A patrol is the exception: it hands its
 * steps to the caller and leaves their awards owed. Three moments steer the rest: the end of play,
 * the closing of the one-key patrol before it, and the settling of the ranks.
 */
#include "scene/active/defendCity/defendCityViewModel.hpp"

#include <algorithm>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/shared/phaseStrip/entryLock.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace defendCity {
namespace {

constexpr int64_t oneKeyMoves = 5;
constexpr int rankLimitIndex = 4;

// The end of the run whose missions the player last fetched.
const storageData::Slot<int64_t> missionsSeenFor{storageData::tUserPerData, {"defendCirtRed", "mission"}};

// Whether the opening story was told in the run that began then.
struct IntroTold {
  bool isTold = false;
  int64_t runStart = 0;

  // Reads the cells in the order toValue writes them, flag first and run start second; changing
  // one without the other would misread what players have stored.
  static IntroTold from(const Value& stored) { return {stored[1].flag(), stored[2].integer()}; }
  Value toValue() const { return Value::list({isTold ? 1 : 0, runStart}); }
};
const storageData::Slot<IntroTold> introTold{storageData::tUserPerData, {"defendCityPole"}};

void setEntryDot(bool isRed) {
  RedPoint("defendCityView").setFlag(isRed);
  storageData::saveRedPointData();
}

}  // namespace

// A run without a start time in its row counts as closed.
bool DefendCityViewModel::getIsOpen(int) const {
  const auto run = ActivityTime::last(activeBigType, activeType);
  return run && run->row.has("aStart") && run->isOpen();
}

// Three answers: false when the activity is switched off or not running, the lock's reason when
// the player may not enter yet, and true otherwise.
NoticeGoto DefendCityViewModel::getIsNoticeGoto(int) const {
  const PlayerData& player = userModel::data();
  if (player.isOpenDefendCity.isOff() || !getIsOpen()) return false;
  if (const auto lock = phaseStrip::entryLock(rankLimitIndex, player.openDefendCityOfficeLv))
    return lock->reason;
  return true;
}

// Two answers are needed. The entry's reply names the configuration version, and only when that
// record has come are both mapped and the scene entered.
void DefendCityViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("093301", {}, [this, enter](const Value& reply) {
    const auto mapped = keepingAlive([this, reply, enter](const Value& record) {
      mapAnswers(reply, record);
      enter();
    });
    gReq::reqConfigLocal({.verNo = reply["verNo"], .rankType = activeBigType, .smallType = activeType},
                         mapped);
  });
}

// The order matters: the city and the mission book are built from the new config, and the mission
// dot depends on the new time. If no run is found, the previous time stays.
void DefendCityViewModel::mapAnswers(const Value& reply, const Value& configRecord) {
  time = ActivityTime::last(activeBigType, activeType).value_or(time);
  config = Config::from(configRecord);
  city = City::from(reply["info"], config);
  events = reply["events"].rows<EventSquare>();
  missions = missions::Book(config.tasks);
  lastEventTime_ = reply["info"][6].integer();
  missionRed_ =
      time.phase() >= ActivityTime::Phase::running && userModel::getRedInfo(activeBigType, activeType);
}

void DefendCityViewModel::reqForward(bool isOneKey, Fn<void(const std::vector<Step>&)> done) {
  // A one-key patrol never asks for more moves than there is stamina: 3 left sends 3, 8 left sends
  // 5.
  const int64_t moves = isOneKey ? std::min(city.stamina, oneKeyMoves) : 1;
  request("093307", {{"num", moves}}, [this, done](const Value& reply) {
    lastEventTime_ = reply["time"][2].integer();
    events = reply["events"].rows<EventSquare>();
    std::vector<Step> steps;
    for (const Move& move : reply["info"].rows<Move>()) {
      // make works on the city itself, so the moves must be taken in the server's order, each
      // starting from the city the one before left behind.
      steps.push_back(city.make(move, config));
      for (const Awards& awards : steps.back().awards()) owed.owe(awards);
    }
    done(steps);
  });
}

void DefendCityViewModel::reqUseRecoverProp(int64_t count) {
  if (count == 0) return;
  // The remaining stamina is taken from the answer instead of being added up here, while the used
  // props are deducted locally.
  request("093305", {{"num", count}}, [this, count](const Value& reply) {
    userModel::reduce({Award::prop(staminaPropID, count)});
    city.stamina = reply["info"][1].integer();
    changed(Topic::stamina);
  });
}

void DefendCityViewModel::reqRefreshEvent() {
  // Set before sending, because the screen asks every second whether a refresh is due and would
  // otherwise send again until the answer came. If none comes, the next try waits a whole recovery
  // period.
  lastEventTime_ = timelib::getCurTime();
  request("093306", {}, [this](const Value& reply) {
    events = reply["events"].rows<EventSquare>();
    changed(Topic::events);
  });
}

// The server's defence replaces the city's own, and rankedDefence keeps a copy so that the rank
// strip stays put while later steps are played.
void DefendCityViewModel::reqGetRank(Callback done) {
  request("093303", {}, [this, done](const Value& reply) {
    ownRank = Rank::from(reply["info"][1]);
    city.defence = reply["info"][2].integer();
    isAwardClaimed_ = reply["info"][3] == 1;
    ranks = reply["rank"].rows<RankRow>();
    rankedDefence = city.defence;
    changed(Topic::ranks);
    done();
  });
}

// Marking the award as claimed makes checkInRankByRankType answer 2 from then on, so the entry dot
// cleared here is not set again on leaving.
void DefendCityViewModel::reqGetAward(Fn<void(const Awards&)> done) {
  request("093304", {}, [this, done](const Value& reply) {
    const Awards awards = Award::listFrom(reply["reward"]);
    ownRank = Rank::from(reply["info"][1]);
    userModel::award(awards);
    isAwardClaimed_ = true;
    setEntryDot(false);
    rankedDefence = city.defence;
    changed(Topic::ranks);
    done(awards);
  });
}

void DefendCityViewModel::reqMission(Callback done) {
  request("093700", {{"activityType", activeBigType}, {"rankType", activeType}},
          [this, done](const Value& reply) {
            missions.replaceStates(reply["taskInfo"].rows<missions::State>());
            missionRed_ = missions.canGetMission() > 0;
            // Remembers this run by its end, which quiets the news mark unless something can be
            // claimed.
            missionsSeenFor.set(time.iEnd);
            changed(Topic::stamina);
            done();
          });
}

// Task 0 is sent as a claim for all. storeClaims updates the book and returns the stamina earned,
// which is added to the city here and passed to done for display.
void DefendCityViewModel::reqMissionAward(int taskID, Fn<void(int64_t)> done) {
  const Value fields{{"activityType", activeBigType},
                     {"rankType", activeType},
                     {"isOneKey", taskID == 0 ? 1 : 0},
                     {"taskID", taskID}};
  // The answer's award list is only this stamina, which the player record does not keep.
  request("093701", fields, [this, done](const Value& reply) {
    const int64_t stamina = missions.storeClaims(reply["taskInfo"][1].rows<missions::State>());
    city.stamina = mathlib::added(city.stamina, stamina);
    missionRed_ = missions.canGetMission() > 0;
    changed(Topic::stamina);
    done(stamina);
  });
}

// Writes to storage on every call, despite being const. With 100 stored and a run that began at
// 200, the record is reset to untold, the call returns true and {true, 200} is saved; the next
// call finds 200 and returns false.
bool DefendCityViewModel::takeIntroStory() const {
  IntroTold told = introTold.get();
  if (told.runStart < time.aStart) told = {false, time.aStart};
  const bool isNew = !told.isTold;
  introTold.set({true, told.runStart});
  return isNew;
}

// Both conditions are needed: before settling a place may still change, and 1 means a reward is
// there to claim.
void DefendCityViewModel::remindOfRankAward() const {
  if (timelib::getCurTime() >= time.settledAt() && checkInRankByRankType() == 1) setEntryDot(true);
}

// The periods are kept in seconds and shown in minutes, so 10800 reads as 180 and 3600 as 60.
// Dividing by 60.0 keeps fractions, as 90 seconds would give 1.5.
RuleTexts DefendCityViewModel::ruleExtract() const {
  return {
      {" ", "1.活动期间，大人将通过转动罗盘的方式巡视城墙。"},
      {" ", "2.巡视后落脚的城墙等级提升1级并增加对应防御值。"},
      {" ", "3.每次巡视消耗1点体力，大人可通过使用道具或完成活动任务增加体力。"},
      {" ", "4.大人城池的防御值达到一定总值即可触发成就事件，获得成就奖励。"},
      {" ",
       stringUtil::format(
           "5.活动开始时，将随机从所有城墙/城门中随出{1}个剧情事件，每{2}分钟新增一个事件，事件上限{3}个。",
           config.initialEventCount, config.eventRecovery / 60.0, config.maxEventCount)},
      {" ", stringUtil::format("6.活动结束前{1}分钟无法使用一键五连巡视。", config.closeOneKeyTime / 60.0)},
      {" ", "7.活动结束后将清除剩余体力。"}};
}

// With an end at 10000 and a closing time of 3600 it closes at 6400 exactly, and it stays closed
// after the end, when the difference is negative.
bool DefendCityViewModel::isOneKeyClosed() const {
  return time.aEnd - timelib::getCurTime() <= config.closeOneKeyTime;
}

// A full board needs no new event. The wait must be exceeded, not just reached: from 1000 with a
// recovery of 10800, the first due second is 11801.
bool DefendCityViewModel::isEventRefreshDue() const {
  return !hasEnded() && std::ssize(events) < config.maxEventCount && lastEventTime_ > 0 &&
         timelib::getCurTime() - lastEventTime_ > config.eventRecovery;
}

// Until the missions have been fetched once in this run they count as news, even with nothing to
// claim.
bool DefendCityViewModel::hasMissionNews() const {
  return missionRed_ || !missionsSeenFor.has() || missionsSeenFor.get() != time.iEnd;
}

// Ignores its arguments and judges the player's own rank: 1 when a reward can be claimed, 2
// otherwise. The last tier's max is the lowest place rewarded, so with a max of 100, place 100
// counts and 101 does not.
int DefendCityViewModel::checkInRankByRankType(int, int, const Rank&) const {
  const bool isInRange =
      ownRank.isNumber() && !config.tiers.empty() && ownRank.place() <= config.tiers.back().max;
  return !isAwardClaimed_ && isInRange ? 1 : 2;
}

}  // namespace defendCity
