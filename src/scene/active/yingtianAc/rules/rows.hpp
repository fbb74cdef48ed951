#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "util/value.hpp"

// The rows of the academy's answers.
namespace yingtianAc {

struct HouseLevels {
  int teacher = 0, cottage = 0;

  // A level from an answer: far past any level table, with room for the next one.
  static int levelOf(const Value& field) { return std::clamp(field.asInt(), 0, 1'000'000); }
};

// The entry answer's `calcu`.
struct Settlement {
  bool isEventPending = false;  // places the marker even without an event charge
  int award = 0;                // 1 while an award waits

  static Settlement from(const Value& calcu) { return {calcu[2].asInt() == 1, calcu[3].asInt()}; }
};

struct MainRankRow {
  int64_t userID = 0;
  std::string name;
  int64_t prestige = 0, reachedAt = 0;

  static MainRankRow from(const Value& row) {
    return {row[1].integer(), row[2].text(), row[3].integer(), row[4].integer()};
  }
};

// Writes the player's present prestige into the rows, stamped `now` where it changed, adds the player's
// row where it is missing, and orders them: by prestige, then the earlier time first.
void standOwnRow(std::vector<MainRankRow>& rows, const MainRankRow& own, int64_t now);

struct PersonalRankRow {
  int64_t userID = 0;
  std::string name;
  int64_t prestige = 0;

  static PersonalRankRow from(const Value& row) {
    return {row[1].integer(), row[2].text(), row[3].integer()};
  }
};

struct LearningGain {
  int studentID = 0;
  int64_t gain = 0;

  static LearningGain from(const Value& row) { return {row[1].asInt(), row[2].integer()}; }
  bool operator==(const LearningGain&) const = default;
};

}  // namespace yingtianAc
