#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/awardTier.hpp"
#include "util/value.hpp"

// The last stand's rows, read once from the server's positions.
namespace jueDiYaMen {

// How an elimination draws its line, by the wire's `outType`; an unknown number is kept as it came.
enum class OutRule : int {
  unknown = -1,
  none = 0,
  belowLine = 1,  // the first `outNum` places stay
  fromLine = 2,   // the places from `outNum` down go
  preview = 3,    // no line yet: every row safe
};

// A player or an alliance of one server; ids of different servers may be equal.
struct Who {
  int64_t areaType = 0, id = 0;

  bool operator==(const Who&) const = default;
};

enum class RowState : int { none = 0, safe = 1, atRisk = 2, out = 3 };

// Alliance posts.
enum class Post : int { none = 0, leader = 1, deputy = 2, elite = 3, member = 4 };

struct PersonRow {
  int64_t areaType = 0;
  std::string name;
  int officeLv = 0, figureID = 0;
  int64_t score = 0;  // of the round; may be negative
  int64_t userID = 0;
  int honorID = 0, fashionID = 0;
  Post post = Post::none;
  int64_t rank = 0;  // at elimination, or as the server numbers the row
  int64_t allianceID = 0;
  RowState state = RowState::none;

  Who who() const { return {areaType, userID}; }
  Who alliance() const { return {areaType, allianceID}; }
  bool survives() const { return state == RowState::safe || state == RowState::atRisk; }
  static PersonRow from(const Value& row);
};

struct AllianceRow {
  int64_t areaType = 0;
  std::string name;
  int64_t outRank = 0;  // at elimination
  int64_t score = 0;
  int64_t allianceID = 0;
  double strength = 0;                 // read as a number: it may carry a fraction
  int64_t survivors = 0, members = 0;  // the second release's counts
  bool hasCounts = false;

  Who who() const { return {areaType, allianceID}; }
  static AllianceRow from(const Value& row, int strengthField);
};

// An elimination of the schedule.
struct OutEntry {
  int64_t outTime = 0;
  int64_t outNum = 0;  // the line
  OutRule outType = OutRule::none;

  static OutEntry from(const Value& row);
};

// An alliance tier pays each post its own awards.
struct AllianceTier {
  int min = 0, max = 0;
  std::vector<std::pair<Post, Awards>> byPost;

  static AllianceTier from(const Value& row);
};

// The award-state row of "200200": claimed flags and the voucher.
struct AwardState {
  int activeType = 0;
  bool isAllianceClaimed = false, isPersonClaimed = false;
  int voucherProID = 0;

  static AwardState from(const Value& row);
};

}  // namespace jueDiYaMen
