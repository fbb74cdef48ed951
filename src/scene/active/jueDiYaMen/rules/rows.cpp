/*
 * Converts the server's loosely typed rows into plain structs, so that later code works with named
 * fields and enums. Each `from` reads its cells by position or name, splits texts packed with "_"
 * and maps small codes to enums. Post and RowState codes out of range become none, while an
 * OutRule number is cast as it is.
 */
#include "scene/active/jueDiYaMen/rules/rows.hpp"

#include "gamelib/navigation/activityTime.hpp"
#include "util/counts.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace jueDiYaMen {
namespace {

// The numbers of a text joined by "_"; missing ones read 0.
std::vector<int64_t> joined(const Value& cell, size_t count) {
  // Sized up front, so callers may index up to `count` unchecked: with count 2, "5" gives 5 and 0,
  // and "5_6_7" gives 5 and 6.
  std::vector<int64_t> numbers(count, 0);
  const std::vector<std::string> pieces = stringUtil::split(cell.text(), "_");
  for (size_t i = 0; i < count && i < pieces.size(); ++i) numbers[i] = Value(pieces[i]).integer();
  return numbers;
}

Post postOf(int64_t cell) { return cell >= 1 && cell <= 4 ? Post(cell) : Post::none; }

}  // namespace

PersonRow PersonRow::from(const Value& row) {
  // Cell 6 packs honour, post and fashion in that order: "12_2_30" reads as honour 12, deputy,
  // fashion 30.
  const std::vector<int64_t> look = joined(row[3], 2), honour = joined(row[6], 3);
  const int64_t state = row[9].integer();
  return {.areaType = row[1].integer(),
          .name = row[2].text(),
          .officeLv = mathlib::heldTo<int>(look[0]),
          .figureID = mathlib::heldTo<int>(look[1]),
          .score = row[4].integer(),
          .userID = row[5].integer(),
          .honorID = mathlib::heldTo<int>(honour[0]),
          .fashionID = mathlib::heldTo<int>(honour[2]),
          .post = postOf(honour[1]),
          .rank = row[7].integer(),
          .allianceID = row[8].integer(),
          .state = state >= 1 && state <= 3 ? RowState(state) : RowState::none};
}

AllianceRow AllianceRow::from(const Value& row, int strengthField) {
  // Only an exact pair counts: "18_50" gives 18 survivors of 50 members. Any other shape leaves
  // both at 0 with hasCounts false, which tells a missing pair from a real zero.
  const std::vector<std::string> counts = stringUtil::split(row[8].text(), "_");
  return {.areaType = row[1].integer(),
          .name = row[2].text(),
          .outRank = row[3].integer(),
          .score = row[4].integer(),
          .allianceID = row[5].integer(),
          .strength = row[strengthField].number(),
          .survivors = counts.size() == 2 ? countFrom(Value(counts[0])) : 0,
          .members = counts.size() == 2 ? countFrom(Value(counts[1])) : 0,
          .hasCounts = counts.size() == 2};
}

// An unlisted outType survives the cast, and stateAt later answers none for it.
OutEntry OutEntry::from(const Value& row) {
  return {ActivityTime::secondsFrom(row["outTime"]), row["outNum"].integer(),
          static_cast<OutRule>(row["outType"].asInt())};
}

// An entry with an unlisted position is kept under Post::none, not dropped.
AllianceTier AllianceTier::from(const Value& row) {
  AllianceTier tier{row["min"].asInt(), row["max"].asInt(), {}};
  for (const Value& entry : row["getAllianceRankreward"])
    tier.byPost.emplace_back(postOf(entry["position"].integer()), Award::listFrom(entry["rewardFormat"]));
  return tier;
}

// Cell 2 is a nested pair, the alliance's flag first and the person's second; only an exact 1
// means claimed.
AwardState AwardState::from(const Value& row) {
  return {row[1].asInt(), row[2][1].integer() == 1, row[2][2].integer() == 1, row[3].asInt()};
}

}  // namespace jueDiYaMen
