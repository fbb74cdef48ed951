/*
 * Works out what the trial screen shows from the model's state: the own rank row, the red dots and
 * whether the prologue is due. Most of it only reads; storeRedFlag and takePrologue also write to
 * stored data, so calling them has an effect beyond the answer.
 */
#include <algorithm>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/player/redPoint.hpp"
#include "model/userModel.hpp"
#include "scene/active/trial/trialViewModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace trial {
namespace {

// {shown, the event's aStart}, by variant: 1 on one server, 2 across them.
struct Prologue {
  bool isShown = false;
  int64_t aStart = 0;

  static Prologue from(const Value& row) { return {row[1].asInt() == 1, row[2].integer()}; }
  Value toValue() const { return Value::list({isShown ? 1 : 0, aStart}); }
};
const storageData::Slot<Prologue, int> prologues{storageData::tUserPerData,
                                                 {"trialPole", storageData::given}};

}  // namespace

// Works on its own copy of the rows. A listed player gets the current reputation; an unlisted one
// is added only as a participant and only to a list that has rows, so an empty list stays empty.
// Rows of 90 and 70 with an own 80 become 90, 80, 70.
std::vector<RankRow> withOwnRow(std::vector<RankRow> rows, const RankRow& own, bool isParticipant) {
  const auto found = std::ranges::find(rows, own.player, &RankRow::player);
  if (found != rows.end()) {
    found->reputation = own.reputation;
  } else if (isParticipant && !rows.empty()) {
    rows.push_back(own);
  }
  tablelib::bubbleSort(rows, [](const RankRow& a, const RankRow& b) { return a.reputation > b.reputation; });
  return rows;
}

RankRow TrialViewModel::ownRow() const {
  const PlayerData& player = userModel::data();
  return {team::PlayerKey::own(), player.nickName, tMyInfo.reputation};
}

RedDots TrialViewModel::redDots() const {
  // The rank award counts only from the settling time on, whereas an evaluation award lights the
  // same dot at any time.
  const bool rankWaits =
      timelib::getCurTime() >= activeTimeConfig.settledAt() && checkInRankByRankType() == 1;
  return {rankWaits || isGetPerAward(), isParticipant() && missionRed && isTimeActive().isOpen};
}

void TrialViewModel::storeRedFlag(const RedDots& dots) const {
  RedPoint(variant.isArea() ? "areaTrialView" : "trialView").set(3, dots.details || dots.tasks ? 1 : 0);
  storageData::saveRedPointData();
}

// Asking also marks the prologue as shown, so a second call in the same event returns false.
bool TrialViewModel::takePrologue() const {
  const int which = variant.isArea() ? 2 : 1;
  Prologue record = prologues.get(which);
  // A record from an earlier event starts afresh: {shown, 100} with an `aStart` of 200 becomes
  // {not shown, 200}, and the prologue is due again.
  if (record.aStart < activeTimeConfig.aStart) record = {false, activeTimeConfig.aStart};
  const bool isDue = !record.isShown;
  record.isShown = true;
  prologues.set(which, record);
  return isDue;
}

}  // namespace trial
