#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/awardTier.hpp"
#include "scene/active/heroPK/rules/rows.hpp"
#include "util/mathlib.hpp"

namespace heroPK {

enum class RaceType : int { qualifier = 1, final = 2 };

struct RaceRow {
  int roundID = 0;
  int64_t time = 0;
  RaceType type = RaceType::qualifier;

  static RaceRow from(const Value& row);
};

struct ExchangeRow {
  int exchangeID = 0;
  Award award;
  double basePrice = 0;
  int limit = 0;
  double rate = 0;

  static ExchangeRow from(const Value& row);
};

// The tournament's base list, by its positions from 1. The minutes of [3] and [4] may hold a fraction.
struct Base {
  std::vector<double> values;

  // Whole, rounded down as a whole number is read from an answer.
  int64_t at(int position) const;
  int64_t enlistRank() const { return at(1); }
  int64_t freeRank() const { return at(2); }
  int64_t preFightSeconds() const { return seconds(3); }  // C
  int64_t countingSeconds() const { return seconds(4); }  // S
  int64_t enlistPrice() const { return at(5); }
  int64_t worshipPrice() const { return at(6); }
  int64_t restores() const { return at(7); }
  int restorePropID() const { return mathlib::heldTo<int>(at(8)); }
  int64_t dispatches() const { return at(10); }
  // Each is drawn in one row, 127 apart: a damaged count must not ask for more than a screen could ever show.
  static constexpr int64_t mostSlots = 20;
  int slots() const { return static_cast<int>(std::clamp<int64_t>(at(11), 0, mostSlots)); }

 private:
  // Minutes, a fraction too; a span below nothing is none, and one beyond the range lasts past any time.
  int64_t seconds(int position) const;
};

// A race's label and field size, by round id.
struct TimeTip {
  std::string label;
  int64_t time = 0;
  RaceType type = RaceType::qualifier;
  int64_t fieldSize = 0;  // 0 for qualifier races, the players of a knockout round, 2 for the last race
};

struct RestDay {
  std::string label;
  int64_t start = 0, end = 0;
};

// The answer of "000001_GC" for the tournament.
struct Config {
  Value verNo;
  std::vector<RaceRow> races;
  Value intergral;
  std::vector<ExchangeRow> exchange;
  AwardTiers qualifierTiers, finalTiers;
  Base base;
  int auditionNum = 0, finalRound = 0;
  std::map<int, TimeTip> timeTips;
  std::optional<RestDay> restDay;

  static Config from(const Value& record);
  bool isEmpty() const { return races.empty(); }
  // 2^finalRound: the finalists.
  int64_t finalists() const;
  const AwardTiers& tiersOf(int list) const { return list == 1 ? qualifierTiers : finalTiers; }
  const RaceRow* raceOf(int roundID) const;
  std::optional<RaceType> typeOf(int roundID) const;
};

// The race labels and the rest day, walking the races in table order.
void fightTimeTip(Config& config);

}  // namespace heroPK
