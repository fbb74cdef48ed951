#pragma once

#include <string>
#include <vector>

#include "model/rank.hpp"
#include "scene/shared/mvpVote/voteRows.hpp"

// The rows that the contest screens read.
namespace contest {

// A player, or an alliance in the alliance lists.
struct RankRow {
  int64_t area = 0;
  std::string name;
  int64_t score = 0;
  int64_t id = 0;

  static RankRow from(const Value& row);
};

struct AreaScore {
  int64_t area = 0;
  int64_t score = 0;
  std::optional<int64_t> time;  // when the score was reached

  static AreaScore from(const Value& row);
};

// The last place, from 1, at which the server is listed; 0 when it is not.
int placeOf(int64_t area, const std::vector<AreaScore>& scores);

// A player in the list of one server.
struct AreaPlayer {
  std::string name;
  int64_t score = 0;

  static AreaPlayer from(const Value& row);
};

struct OwnScore {
  Rank rank;
  int64_t score = 0;

  static OwnScore from(const Value& row);
};

struct AllianceGroup {
  int64_t score = 0;
  std::vector<Member> members;

  static AllianceGroup from(const Value& row);
};

struct Mvp {
  int64_t userID = 0;  // 0 until decided
  std::string name;

  static Mvp from(const Value& row);
};

}  // namespace contest
