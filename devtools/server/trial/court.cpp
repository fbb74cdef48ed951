/*
 * Keeps two courts per account, a local one and one for the area, and leads each through its
 * cases. courtOf is the way in, as it sets up a new court and brings its charges up to date.
 * openCase then moves to the next case, stageOf shows the current stage, and answer follows the
 * chosen outcome until stage 0 closes the case.
 */
#include "server/trial/court.hpp"

#include <algorithm>

#include "server/shared/ladder.hpp"
#include "server/tables.hpp"

namespace server::trial {
namespace {

constexpr int64_t startingCharges = 3, rankedPlaces = 100;
constexpr int openHour = 8, closeHour = 22;

struct Courts {
  Court local, area;
};

// Each stage: its lines, its answers {id, [label, preview]} and what each answer leads to
// {id, reputation, reward, next stage}. A next stage of 0 closes the case.
const Value& cases() {
  static const Value all = table("trialCases");
  return all;
}

const Value& caseAt(int index) { return cases()[index]; }

const Value& stageRow(const Court& court) { return caseAt(court.caseIndex)["stages"][court.stage]; }

}  // namespace

void Court::regrow(const Value& config) {
  const int64_t period = std::max<int64_t>(config[1].integer(), 1), cap = config[2].integer();
  if (charges >= cap) {
    // At the cap, chargedAt trails now by at most one period, so a long wait cannot be saved up
    // and paid out after charges are spent.
    chargedAt = std::max(chargedAt, now() - period);
    return;
  }
  const int64_t grown = (now() - chargedAt) / period;
  charges = std::min(cap, charges + grown);
  // Moves on by whole periods to keep the remainder. With a period of 600 and 1500 seconds gone, 2
  // charges grow and 300 seconds count towards the next.
  chargedAt += grown * period;
}

Court& courtOf(Account& account, int activeType) {
  Courts& courts = account.of<Courts>();
  Court& court = activeType == areaType ? courts.area : courts.local;
  // exchange returns the old value, so this block runs on the first call alone.
  if (!std::exchange(court.isStarted, true)) {
    court.charges = startingCharges;
    court.chargedAt = now() - 3600;
  }
  court.regrow(configurationOf(activeType)["config"]);
  return court;
}

Value configurationOf(int activeType) {
  return fixedAnswer(activeType == areaType ? "000001_GC-423-1" : "020102-1-14");
}

const char* calendarOf(int activeType) { return activeType == areaType ? "areaTrial" : "trial"; }

bool isInHours(int activeType) { return times(calendarOf(activeType)).isRunningWithin(openHour, closeHour); }

Value stageOf(const Court& court) {
  if (court.stage == 0) return {{"text", Value::list()}, {"answer", Value::list()}};
  const Value& stage = stageRow(court);
  Value answers = Value::list();
  for (const Value& row : stage["answers"]) answers.push(Value::list({row[1], row[2], 0}));
  return {{"text", stage["text"]}, {"answer", answers}};
}

void openCase(Court& court) {
  // Case numbers run from 1 and wrap: with 4 cases, 0 leads to 1 and 4 leads back to 1. There must
  // be at least one case.
  court.caseIndex = court.caseIndex % cases().size() + 1;
  court.stage = 1;
  court.caseChange = 0;
}

// With no open case or an unknown answer id, the result is empty and the court stays as it was.
Value answer(Court& court, int answerID) {
  if (court.stage == 0) return {};
  for (const Value& row : stageRow(court)["answers"]) {
    if (row[1].asInt() != answerID) continue;
    const Value& outcome = row[3];
    court.caseChange += outcome[1].integer();
    court.stage = outcome[3].asInt();
    if (court.stage == 0) ++court.cases;
    return Value::list({outcome[1], outcome[2]});
  }
  return {};
}

int64_t rivalReputation(int place) { return 36000 / (place + 5); }

int placeOf(int64_t reputation) { return placeAmong(rankedPlaces, reputation, rivalReputation); }

}  // namespace server::trial
