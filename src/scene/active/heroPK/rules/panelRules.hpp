#pragma once

#include <cstdint>
#include <string>

#include "scene/active/heroPK/rules/stored.hpp"
#include "util/fn.hpp"

namespace heroPK {

// What the worship search's field holds: nothing, text that is no number, a number that is no player number.
struct PlayerNumber {
  enum class Kind { empty, notNumber, invalid, number } kind = Kind::empty;
  int64_t value = 0;
};
PlayerNumber readPlayerNumber(const std::string& text);

// The price of the next exchange after `exchanged`: ceil of base × (1 + rate)^exchanged, the product first
// rounded to 14 significant digits so that 100 × 1.1 costs 110.
int64_t exchangePrice(double base, double rate, int64_t exchanged);

// The final tiers' words: "冠军", "亚军", else "{1}强" with the last rank.
std::string finalTierLabel(int first, int last);

// The result notice to show, if any; `record` takes the marks of the one chosen.
enum class Notice { none, champion, promoted, eliminated };
struct NoticeFacts {
  int rank = -1;
  int phase = 0;
  int nowRound = 0;
  int64_t nowPromotionRank = 0;
  int auditionNum = 0;
  bool isQualifierComputed = false, isFinalComputed = false;
  bool isPreviousRoundComputed = false;  // `calcusIndex` of the round before `nowRound`
};
struct NoticeChoice {
  Notice notice = Notice::none;
  std::string raceName;
};
// `isDie` and `strRace` of the elimination query are asked only when the rank is out of the running.
NoticeChoice chooseNotice(const NoticeFacts& facts, StoredRecord& record,
                          const Fn<std::pair<bool, std::string>()>& fall);

}  // namespace heroPK
