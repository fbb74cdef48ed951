/*
 * Answers from the `servants` and `recruitConfig` tables and the player record whether a servant
 * can be recruited, and makes the payment once a recruit has succeeded. `isRecruitable` joins the
 * smaller tests, and `isAffordable` looks at the first cost entry alone. `settle` walks the whole
 * cost list, so it can deduct more kinds of item than were compared.
 */
#include "scene/active/recruit/recruitRules.hpp"

#include "data/logServerUtil.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "util/mathlib.hpp"

namespace recruit {
namespace {

const Registered<serverData::Schema> schema{"recruitConfig", {.id = "9340"}};

const Value& servantRow(int servantID) { return serverData::table("servants")[servantID]; }

}  // namespace

RecruitRow RecruitRow::from(const Value& row) {
  return {.group = row[1].asInt(),
          .type = static_cast<Type>(row[2][1].asInt()),
          .servants = row[2][2].rows<ServantEntry>()};
}

std::optional<RecruitRow> recruitRow(int position) {
  const Value& row = serverData::table("recruitConfig")[position];
  // A position without a row gives no value, not a row of zeros.
  if (!row.isTable()) return std::nullopt;
  return RecruitRow::from(row);
}

// Not the clock's `isOpenAt`: a record opens with play, whenever its preview would begin.
bool isOpenRecord(const ActivityTime& time, int64_t now) {
  // `iEnd` bounds it even where a damaged record ends claiming before play.
  return time.phaseAt(now) >= ActivityTime::Phase::running && now <= time.iEnd;
}

std::vector<ActivityTime> openRecords(int bigType, int64_t now) {
  std::vector<ActivityTime> open;
  for (const ActivityTime& time : ActivityTime::all(bigType)) {
    if (isOpenRecord(time, now)) open.push_back(time);
  }
  return open;
}

Awards unlockCost(int servantID) { return Award::listFrom(servantRow(servantID)["unLockFormat"]); }

std::optional<Award> tokenOf(int servantID) {
  const Awards cost = unlockCost(servantID);
  // No cost means no token, and `isAffordable` then answers false.
  if (cost.empty()) return std::nullopt;
  return cost.front();
}

int64_t heldOf(const Award& token) { return userModel::getCurNumber(token); }

bool isAffordable(int servantID) {
  const std::optional<Award> token = tokenOf(servantID);
  return token && heldOf(*token) >= token->amount;
}

bool isLocked(int servantID) {
  const Servant* servant = userModel::servant(servantID);
  // A servant missing from the player record counts as not locked, so `isRecruitable` refuses it.
  return servant && servant->isLock;
}

bool isRecruitable(int servantID) {
  return servantRow(servantID).isPresent() && isAffordable(servantID) && isLocked(servantID);
}

void settle(int servantID) {
  Awards paid = unlockCost(servantID);
  for (Award& entry : paid) {
    const Prop* prop = userModel::prop(entry.id);
    logServerUtil::logPropSpent({.propID = entry.id,
                                 .propName = prop ? prop->name : "",
                                 .held = prop ? prop->number : 0,
                                 .spent = entry.amount,
                                 .way = "招募门客"});
    // The negative amount turns the award below into a deduction: a cost of 50 is awarded as -50.
    // The log entry above has already taken the positive amount.
    entry.amount = mathlib::subtracted(0, entry.amount);
  }
  userModel::award(paid);
  userModel::unLockServant(servantID);
}

}  // namespace recruit
