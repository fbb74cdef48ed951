#pragma once

#include "gamelib/navigation/release.hpp"

// What tells the last stand's two releases apart; one model serves both.
namespace jueDiYaMen {

// The operations, numbered by their codes' last two digits.
enum Op {
  enter2 = 0,
  rival = 1,
  preFight = 2,
  ready = 3,
  fight = 4,
  buff = 5,
  award = 6,
  visit = 7,
  notice = 8,
  rank = 9,
  memberInfo = 10,
  search = 11,
  weedOut = 12,
  oneKey = 13,
  perAward = 14,
  allianceAward = 15,
  opCount = 16
};

struct Own {
  const char* scheduleTable = "";
  const char* allianceAwardTable = "";
  const char* voucherName = "";  // when the voucher prop has no name
  int strengthField = 6;         // of an alliance row
  // The survivors' ranking comes as head, window and tail, with the own place in `myrank`.
  bool isRankWindowed = false;
  const char* chaseKey = "";  // of the recent chase list
};

using Release = ::Release<Op, Own>;

extern const Release firstRelease, secondRelease;

}  // namespace jueDiYaMen
