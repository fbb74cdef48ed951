#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "model/rank.hpp"
#include "util/counts.hpp"
#include "util/value.hpp"

namespace summit {

// The summit's family in the activity records, and the umbrella's run in it, whose ranks are the summit's
// own.
enum class Family { summit = 9 };
enum class Run { umbrella = 505 };
constexpr int codeOf(Family family) { return static_cast<int>(family); }
constexpr int codeOf(Run run) { return static_cast<int>(run); }
constexpr int firstContest = 221, lastContest = 224, yamenContest = 223;

// The shop's two kinds of pack: bought with gold, or with money.
enum class PackKind { gold = 1, money = 2 };

// The `rewardType` of a claim and the slot of its flag.
namespace awardKind {
constexpr int area = 1, personal = 2;
}

// A server and a player on it: ids repeat across servers.
struct PlayerKey {
  int64_t area = 0, userID = 0;
  auto operator<=>(const PlayerKey&) const = default;
};

struct PersonalRow {
  PlayerKey key;
  int64_t points = 0;
  std::string name;
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;
  int64_t popularity = 0;
  std::string growth;  // empty when the server has none

  static PersonalRow from(const Value& row) {
    return {{row[1].integer(), row[3].integer()},
            row[2].integer(),
            row[4].text(),
            row[5].asInt(),
            row[6].asInt(),
            row[7].asInt(),
            row[10].asInt(),
            row[8].integer(),
            row[9].text()};
  }
};

struct AreaRow {
  int64_t area = 0, points = 0;
  std::string growth;

  static AreaRow from(const Value& row) { return {row[1].integer(), row[2].integer(), row[4].text()}; }
};

// The own place, points and growth; the place may be a text such as "暂无名次".
struct OwnRow {
  Rank rank;
  std::string points, growth;

  static OwnRow from(const Value& row) { return {Rank::from(row[1]), row[2].text(), row[3].text()}; }
};

// A contest's champion; the row's first cell is the contest, by which the model keeps it.
struct Champion {
  int64_t area = 0;
  std::string name;
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;

  static Champion from(const Value& row) {
    return {row[2].integer(), row[4].text(), row[5].asInt(), row[6].asInt(), row[7].asInt(), row[8].asInt()};
  }
};

struct FoundPlayer {
  PlayerKey key;
  std::string name;
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;
  Rank rank;  // no positive number: unranked
  int64_t points = 0, popularity = 0;

  static FoundPlayer from(const Value& row) {
    return {{row[2].integer(), row[1].integer()},
            row[3].text(),
            row[4].asInt(),
            row[5].asInt(),
            row[6].asInt(),
            row[10].asInt(),
            Rank::from(row[7]),
            row[8].integer(),
            row[9].integer()};
  }
};

// What the summit's settings row says; a missing cell counts as 0.
struct Settings {
  int voucherCount = 0, leadMinutes = 0, worshipsPerDay = 0, pointsPerWorship = 0, officeNeeded = 0,
      vipNeeded = 0;

  static Settings from(const Value& row) {
    // The worships a day hold as the worships used do, so that those left cannot overflow.
    return {row[1].asInt(), row[2].asInt(), tallyFrom(row[4]),
            row[5].asInt(), row[6].asInt(), row[7].asInt()};
  }
};

// A gold pack and the times it was bought.
struct Bought {
  int packageID = 0;
  int times = 0;

  // A damaged count must leave room for the limit's remainder and one buy more.
  static Bought from(const Value& row) { return {row[1].asInt(), tallyFrom(row[2])}; }
};

}  // namespace summit
