#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "util/value.hpp"

namespace country {

// Players of different servers may share an id.
struct PlayerKey {
  int64_t server = 0, userID = 0;

  bool operator==(const PlayerKey&) const = default;
};

struct Welfare {
  int kind = 0, level = 0;

  // Far past any level table, and room left for the next level.
  static constexpr int mostLevel = 1'000'000;
  static Welfare from(const Value& row) { return {row[1].asInt(), std::clamp(row[2].asInt(), 0, mostLevel)}; }
};

struct FiefRow {
  int64_t id = 0;
  std::string name, leaderName;
  int64_t leaderServer = 0;
  Value figure;
  int64_t members = 0;
  std::vector<Welfare> welfare;
  std::optional<int64_t> wealth;

  static FiefRow from(const Value& row) {
    return {row[1].integer(), row[2].text(),    row[4].text(),          row[5].integer(),
            row[6],           row[7].integer(), row[8].rows<Welfare>(), row[11].optionalInteger()};
  }
};

struct MemberRow {
  int post = 0;
  PlayerKey key;
  std::string name;
  int64_t contribution = 0, power = 0;

  static MemberRow from(const Value& row) {
    return {row[1].asInt(),
            {row[3].integer(), row[2].integer()},
            row[4].text(),
            row[5].integer(),
            row[6].integer()};
  }
  Value toValue() const { return Value::list({post, key.userID, key.server, name, contribution, power}); }
};

struct HolderRow {
  int post = 0;
  PlayerKey key;
  std::string name;
  Value figure;  // figure id, office level, honour id, fashion id

  static HolderRow from(const Value& row) {
    return {row[1].asInt(), {row[3].integer(), row[2].integer()}, row[4].text(), row[5]};
  }
};

struct LookedUpPlayer {
  int post = 0;
  PlayerKey key;
  std::string name;
  int64_t contribution = 0, power = 0;
  int rank = 0;  // 0: none
  Value figure;

  static LookedUpPlayer from(const Value& row) {
    return {row[1].asInt(),
            {row[3].integer(), row[2].integer()},
            row[4].text(),
            row[5].integer(),
            row[6].integer(),
            row[7].asInt(),
            row[8]};
  }
  static LookedUpPlayer of(const MemberRow& member) {
    return {member.post, member.key, member.name, member.contribution, member.power, 0, Value::list()};
  }
};

enum class EdictPhase { running = 1, awaiting = 2, none = 3 };

struct EdictState {
  int kind = 0, state = 0;
  int64_t endTime = 0, tribute = 0;

  static EdictState from(const Value& row) {
    return {row[1].asInt(), row[2].asInt(), ActivityTime::secondsFrom(row[3]), row[4].integer()};
  }
};

struct MemberEdict {
  int kind = 0;
  int64_t amount = 0, endTime = 0;
  std::string text;  // unescaped

  static MemberEdict from(const Value& row);
};

// One member's answer to an edict. The first and fourth cells mean different things by list.
struct AnswerRow {
  Value first;
  std::string name;
  int64_t server = 0;
  Value fourth;
  int answer = 1;  // 1 paid, 2 or more refused

  static AnswerRow from(const Value& row) {
    return {row[1], row[2].text(), row[3].integer(), row[4], row[5].asInt(1)};
  }
  bool isPaid() const { return answer < 2; }
};

struct NoticeRow {
  int kind = 0;  // 1 joined, 2 left, 3 expelled
  std::string name;
  int64_t server = 0;
  std::string time;

  static NoticeRow from(const Value& row) {
    return {row[1].asInt(), row[2].text(), row[3].integer(), row[4].text()};
  }
};

struct PostRow {
  int id = 0, kind = 0;
  std::string name;
  int maxHolders = 0, seats = 0;

  static constexpr int court = 1, commoner = 3;
  // Each seat is drawn, so a damaged table must not ask for more than a page can hold.
  static constexpr int mostSeats = 1000;
  static PostRow from(const Value& row) {
    return {row[1].asInt(), row[2].asInt(), row[3].text(), row[4].asInt(),
            std::clamp(row[5].asInt(), 0, mostSeats)};
  }
};

// Entries of the post lists the answers carry.
struct PostCount {
  int post = 0;
  int64_t count = 0;

  static PostCount from(const Value& row) { return {row[1].asInt(), row[2].integer()}; }
};
struct PostName {
  int post = 0;
  std::string name;

  static PostName from(const Value& row) { return {row[1].asInt(), row[2].text()}; }
};
struct PostHolderName {
  int post = 0;
  std::string name;
  int headID = 0;

  static PostHolderName from(const Value& row) { return {row[1].asInt(), row[2].text(), row[3].asInt()}; }
};

// Own post status: the post, whether its edict is still to be shown, the post before.
struct OwnPost {
  int post = 0;
  bool isUnseen = false;
  int previous = 0;

  static OwnPost from(const Value& row) { return {row[1].asInt(), row[2].asInt() == 1, row[3].asInt()}; }
};

// The own-fief status of the list answer.
struct OwnStatus {
  int64_t countryID = 0;
  int noticeKind = 0;  // 3 expelled, 4 dissolved
  bool isNoticeDue = false;
  int64_t lockedUntil = 0;
  std::string monarch, fiefName;

  static OwnStatus from(const Value& row) {
    return {row[1].integer(), row[2].asInt(), row[3].number() > 0,
            row[4].integer(), row[5].text(),  row[6].text()};
  }
};

// The result of a founding or a change of fief.
struct JoinResult {
  int result = 0;  // a change: 1 done, 2 or 3 refused by a cool-down
  int64_t until = 0, left = 0, leftCount = 0, joined = 0, joinedCount = 0;

  static JoinResult from(const Value& info) {
    return {info[1].asInt(),   info[2].integer(), info[3].integer(),
            info[4].integer(), info[5].integer(), info[6].integer()};
  }
};

// A stored member-edict record: states, {monarch, first look, fief name}, rows with escaped texts.
struct EdictRecord {
  Value states = Value::list(), heading = Value::list(), rows = Value::list();

  static EdictRecord from(const Value& info) { return {info[1], info[2], info[3]}; }
  Value toValue() const { return Value::list({states, heading, rows}); }
};

}  // namespace country
