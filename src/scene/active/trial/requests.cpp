/*
 * Sends the trial model's requests and writes their replies into the model. Where a reply
 * announces a topic, it does so after the fields are written and before the caller's callback, so
 * listeners and callers both find the new state. Beside this, a stored record of the charges lets
 * getIconRed judge the entry dot without a request.
 */
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/trial/trialViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace trial {
namespace {

using storageData::Slot;

// The charges as last heard, for the entry bar's dot: {charges, time of the change, 1 while live}.
struct ChargeRecord {
  int64_t charges = 0, at = 0;
  bool isLive = false;

  // Reads by position what toValue writes, so the two must change together: {12, 1000, 1} is 12
  // charges, changed at 1000, live.
  static ChargeRecord from(const Value& row) {
    return {row[1].integer(), row[2].integer(), row[3].asInt() == 1};
  }
  Value toValue() const { return Value::list({charges, at, isLive ? 1 : 0}); }
};

// Each variant has its own start and record, so a local event and an area event do not overwrite
// each other.
const Slot<int64_t> localStart{storageData::tUserPerData, {"trialRed", "iStart"}};
const Slot<int64_t> areaStart{storageData::tUserPerData, {"trialRed", "iStartArea"}};
const Slot<ChargeRecord> localCharges{storageData::tUserPerData, {"trialRed", "promotes"}};
const Slot<ChargeRecord> areaCharges{storageData::tUserPerData, {"trialRed", "promotesArea"}};

// Holds references, which stay valid because the slots live at namespace scope.
struct ChargeSlots {
  const Slot<int64_t>& start;
  const Slot<ChargeRecord>& charges;
};
ChargeSlots chargeSlots(const Variant& variant) {
  return variant.isArea() ? ChargeSlots{areaStart, areaCharges} : ChargeSlots{localStart, localCharges};
}

}  // namespace

// The event's start is stored beside the charges so that getIconRed can tell a record of this run
// from one left by an earlier run.
void TrialViewModel::rememberCharges() const {
  const ChargeSlots slots = chargeSlots(variant);
  slots.start.set(activeTimeConfig.iStart);
  slots.charges.set({tMyInfo.charges, tMyInfo.chargedAt, true});
  storageData::saveUserAreaStroage();
}

// Works from stored data for the type asked about, which need not be this model's own variant. No
// run, a closed window, a record of another run or a config that is not cached each leave the dot
// off.
bool TrialViewModel::getIconRed(int activeType) const {
  const Variant asked = Variant::of(activeType);
  const auto run = ActivityTime::last(asked.timeList, asked.activeType);
  if (!run || !dailyWindow(*run, timelib::getCurTime()).isOpen) return false;
  const ChargeSlots slots = chargeSlots(asked);
  const ChargeRecord record = slots.charges.get();
  if (slots.start.get() != run->iStart || !record.isLive) return false;
  // The two cached configs nest the other way round: area has the reach first and then 1, local
  // has 1 first and then the reach.
  const Value cached = asked.isArea() ? storageData::tUserAreaData()["ConfigGC"][wireOf(Reach::area)][1]
                                      : storageData::tUserAreaData()["ConfigLocal"][1][wireOf(Reach::local)];
  if (!cached.isTable()) return false;
  return chargesAreFull(record.charges, record.at, Config::from(cached), timelib::getCurTime());
}

// The charges are not part of what is read here and stay as they were.
void TrialViewModel::reqActiveDetails(Callback done) {
  call(&Codes::details, {},
       [this, done](const Value& reply) {
         const Value& info = reply["info"];
         tMyInfo.rank = Rank::from(info[1]);
         tMyInfo.reputation = info[2].integer();
         tMyInfo.cases = info[3].integer();
         tMyInfo.highest = info[4].integer();
         changed(Topic::detailsRead);
         done();
       },
       {.scope = scope().withUserID()});
}

void TrialViewModel::reqGetPerRankList(Callback done) {
  call(&Codes::rankList, {},
       [this, done](const Value& reply) {
         // `rankInfo` has the reputation first and the rank second, the reverse of `info` in
         // reqActiveDetails.
         tMyInfo.reputation = reply["rankInfo"][1].integer();
         tMyInfo.rank = Rank::from(reply["rankInfo"][2]);
         tPerRank = reply["rankList"].rows<RankRow>();
         done();
       },
       {.scope = scope().withUserID()});
}

void TrialViewModel::reqGetAward(Fn<void(const Awards&)> done) {
  call(&Codes::rankAward, {}, [this, done](const Value& reply) {
    const Awards reward = Award::listFrom(reply["reward"]);
    userModel::award(reward);
    tMyInfo.rank = Rank::from(reply["myRank"][1]);
    (variant.isArea() ? isAreaAward : isAward) = true;
    // Announced only after the flag for this reach is set, so that listeners find the award
    // already claimed.
    changed(Topic::claimed);
    done(reward);
  });
}

void TrialViewModel::reqGetPerAward(int64_t grade, Fn<void(const Awards&)> done) {
  call(&Codes::gradeAward, {{"grade", grade}}, [this, grade, done](const Value& reply) {
    const Awards reward = Award::listFrom(reply["reward"]);
    userModel::award(reward);
    // The grade joins the claimed list only with the reply; until then it still counts as open.
    isGetGrade.push_back(grade);
    changed(Topic::claimed);
    done(reward);
  });
}

// No topic goes out for the spent charge: the screen's update each second picks up the new count.
void TrialViewModel::reqPromote(Fn<void(const Case&)> done) {
  call(&Codes::promote, {}, [this, done](const Value& reply) {
    tMyInfo.charges = reply["info"][1].integer();
    tMyInfo.chargedAt = reply["info"][2].integer();
    // Has to follow the two lines above, since it copies both fields from tMyInfo.
    rememberCharges();
    done(Case::from(reply));
  });
}

void TrialViewModel::reqChoose(int answerID, Fn<void(const Verdict&)> done, Callback onFailed) {
  call(&Codes::choose, {{"trialID", answerID}},
       [this, answerID, done](const Value& reply) {
         // The reputation comes as a new total and replaces the old one, while the charges come as
         // awards and are added. That is why the awards are split before the player record gets
         // them.
         tMyInfo.reputation = reply["info"][1].integer();
         gReq::reqClientPoint(46, {concat("13:", answerID)});
         const Awards reward = Award::listFrom(reply["reward"]);
         const AnswerAwards split = splitAnswerAwards(reward);
         tMyInfo.charges += split.charges;
         userModel::award(split.others);
         changed(Topic::answered);
         // The verdict carries the whole award list, charges and reputation included, and the case
         // read from the same reply.
         done({reply["info"][2].integer(), reward, Case::from(reply)});
       },
       {.onFailed = std::move(onFailed)});
}

void TrialViewModel::reqRecoverProm(int64_t count) {
  call(&Codes::recover, {{"num", count}}, [this, count](const Value& reply) {
    // The props are taken off by `count`, but the charges are set to the reply's total, not
    // counted up here.
    userModel::reduce({Award::prop(chargePropID, count)});
    tMyInfo.charges = reply["info"][1].integer();
    changed(Topic::recovered);
  });
}

void TrialViewModel::closeCase() {
  // Cleared before the topic, so listeners such as the rank strip no longer see a case in play.
  isPlaying = false;
  changed(Topic::caseClosed);
}

Value TrialViewModel::missionFields() const {
  return {{"activityType", variant.missionActivity}, {"rankType", variant.activeType}};
}

void TrialViewModel::takeMissions(const Value& states) {
  // Must come first: the count of claimable missions and the red dot are both worked out from the
  // book.
  missions.replaceStates(states.rows<missions::State>());
  oneKeyNums = missions.canGetMission();
  missionRed = oneKeyNums > 0;
}

void TrialViewModel::reqMission(Callback done) {
  request("093700", missionFields(),
          [this, done](const Value& reply) {
            takeMissions(reply["taskInfo"]);
            changed(Topic::missionsRead);
            done();
          },
          {.scope = RequestScope{}});
}

void TrialViewModel::reqMissionAward(int taskID, Fn<void(const std::vector<missions::TaskTotal>&)> done) {
  Value fields = missionFields();
  // A `taskID` of 0 stands for the one-key claim and sets `isOneKey`.
  fields.merge({{"isOneKey", taskID == 0 ? 1 : 0}, {"taskID", taskID}});
  request("093701", fields,
          [this, done](const Value& reply) {
            const auto states = reply["taskInfo"][1].rows<missions::State>();
            const auto totals = getTotalNums(states);
            missions.storeClaims(states);
            // Each total is a number of charges: 4 charges with totals of 2 and 3 become 9. The
            // sum is held at the ends of the range instead of overflowing.
            for (const missions::TaskTotal& total : totals)
              tMyInfo.charges = mathlib::added(tMyInfo.charges, total.total);
            oneKeyNums = missions.canGetMission();
            missionRed = oneKeyNums > 0;
            changed(Topic::missionsRead);
            done(totals);
          },
          {.scope = RequestScope{}});
}

}  // namespace trial
