/*
 * Reads the server's positional rows into named structs, with positions counted from 1. A changed
 * position here silently moves a value into another field, so each reader must match its row's
 * layout exactly. RoundRow is also written back, for the stored record.
 */
#include "scene/active/chuHanBattle/rules/rows.hpp"

#include "gamelib/navigation/activityTime.hpp"

namespace chuHanBattle {
namespace {

PlayerLook lookOf(const Value& look) {
  // Figure and office level fall back to 1 when the cell gives no number.
  return {.figureID = look["figureID"].asInt(1),
          .officeLV = look["officeLV"].asInt(1),
          .honorID = look["honorID"].asInt(),
          .fashionID = look["fashionID"].asInt()};
}

}  // namespace

Rank rankOf(const Value& cell, const char* whenNone) {
  // Only an exact -1 counts as no rank and takes the caller's text; any other cell goes to Rank
  // unchanged.
  return cell.optionalInteger() == -1 ? Rank::from(whenNone) : Rank::from(cell);
}

GeneralRow GeneralRow::from(const Value& row) {
  return {.campID = row[1].asInt(),
          .userID = row[2].integer(),
          .name = row[3].text(),
          .areaType = row[4].integer(),
          .takeHurt = row[5].integer(),
          .takeHit = row[6].integer(),
          .failTime = row[7].integer(),
          .look = lookOf(row[8]),
          .influence = row[9].integer()};
}

PersonalRow PersonalRow::from(const Value& row) {
  // The first five positions run as in GeneralRow apart from the meaning of the fifth, but the
  // look follows at 6 instead of 8.
  return {.campID = row[1].asInt(),
          .userID = row[2].integer(),
          .name = row[3].text(),
          .areaType = row[4].integer(),
          .causeHurt = row[5].integer(),
          .look = lookOf(row[6])};
}

RoundRow RoundRow::from(const Value& row) {
  // A negative outNum becomes 0, and any kind other than 1 is read as atRank.
  return {.roundID = row[1].asInt(),
          .outTime = ActivityTime::secondsFrom(row[2]),
          .outNum = std::max(row[3].asInt(), 0),
          .kind = row[4].asInt() == 1 ? OutKind::belowLine : OutKind::atRank};
}

// Keeps the order that from reads, so a stored round comes back equal. The time is written in
// seconds and passes through secondsFrom again on loading.
Value RoundRow::toValue() const { return Value::list({roundID, outTime, outNum, static_cast<int>(kind)}); }

AwardTier AwardTier::from(const Value& row) {
  // A row of one cell or none leaves hasAwardCell false.
  return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3]), row.size() > 1};
}

// A missing camp becomes -1, which counts as no winner, like 0.
Winner Winner::from(const Value& row) { return {row[1].asInt(-1), row[2].text(), row[3].integer()}; }

OwnDefendRow OwnDefendRow::from(const Value& row) {
  return {.areaType = row[1].integer(),
          .userID = row[2].integer(),
          .name = row[3].text(),
          .servantID = row[4].asInt(),
          .time = row[5].integer(),
          .beaten = row[6].asInt(),
          .hurt = row[7].integer(),
          .fightType = yamen::fightTypeOf(row[8]),
          .isAllBeaten = row[9].flag(),
          .streak = row[10].asInt(),
          .isOneKey = row[11].flag()};
}

CampDefendRow CampDefendRow::from(const Value& row) {
  // The first five cells match OwnDefendRow. Three cells on the defender follow, so everything
  // after them sits three places later: beaten at 9 instead of 6, the fight type at 11 instead of
  // 8.
  return {.areaType = row[1].integer(),
          .userID = row[2].integer(),
          .name = row[3].text(),
          .servantID = row[4].asInt(),
          .time = row[5].integer(),
          .defenderName = row[6].text(),
          .defenderUserID = row[7].integer(),
          .defenderArea = row[8].integer(),
          .beaten = row[9].asInt(),
          .hurt = row[10].integer(),
          .fightType = yamen::fightTypeOf(row[11]),
          .isAllBeaten = row[12].flag(),
          .streak = row[13].asInt(),
          .isOneKey = row[14].flag()};
}

}  // namespace chuHanBattle
