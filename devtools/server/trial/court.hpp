#pragma once

#include <set>

#include "server/account.hpp"
#include "server/calendar.hpp"

namespace server::trial {

constexpr int localType = 14, areaType = 423;
constexpr int chargeProp = 2986, voucherProp = 2984;

// One player's standing in one variant of the court case.
struct Court {
  bool isStarted = false;
  int64_t charges = 0, chargedAt = 0;
  int64_t reputation = 0, highest = 0, cases = 0;
  bool isRankClaimed = false;
  std::set<int64_t> claimedGrades;
  int caseIndex = 0;  // of the last case handed out
  int stage = 0;      // of the case being heard; 0 when none waits
  int64_t caseChange = 0;

  // Regrows the charges up to the cap.
  void regrow(const Value& config);
};

Court& courtOf(Account& account, int activeType);
Value configurationOf(int activeType);
const char* calendarOf(int activeType);
bool isInHours(int activeType);

// The case's current stage as {text, answer}; empty lists when none waits.
Value stageOf(const Court& court);
// Hands out the next case.
void openCase(Court& court);
// Follows an answer of the current stage; absent when it is not one of them. Gives {score change, reward}.
Value answer(Court& court, int answerID);

// Places from 1: rivals' reputations fall with the place, the player stands where it belongs.
int placeOf(int64_t reputation);
int64_t rivalReputation(int place);

}  // namespace server::trial
