#pragma once

#include <cstdint>
#include <string>

#include "scene/active/heroPK/stored.hpp"
#include "util/fn.hpp"

namespace heroPK {

// What the worship search's field holds: nothing, text that is no number, a number that is no player number.
struct PlayerNumber {
  enum class Kind { empty, notNumber, invalid, number } kind = Kind::empty;
  int64_t value = 0;
};
PlayerNumber readPlayerNumber(const std::string& text);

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
