#pragma once

#include <string>
#include <vector>

#include "model/rank.hpp"

// The rows that the contest screens read.
namespace multiUI {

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

struct Member {
  static constexpr int leader = 1;

  int64_t area = 0;
  int64_t userID = 0;
  int position = 0;
  std::string name;
  std::optional<int64_t> score;  // none where the activity shows no contribution
  int64_t time = 0;              // when the score was reached
  int figureID = 0;
  bool hasJoined = true;

  static Member from(const Value& row);
};

struct AllianceGroup {
  int64_t score = 0;
  std::vector<Member> members;

  static AllianceGroup from(const Value& row);
};

struct Vote {
  int64_t userID = 0;
  int64_t votes = 0;
  int64_t time = 0;  // when that number was reached

  static Vote from(const Value& row);
};

struct VoteNotice {
  int64_t voterID = 0;
  std::string voterName, candidateName;
  int64_t time = 0;

  static VoteNotice from(const Value& row);
};

// An answer to opening the MVP vote, or to voting.
struct VoteData {
  std::vector<Member> candidates;
  std::vector<int64_t> votedFor;  // by the player
  std::vector<Vote> votes;
  std::vector<VoteNotice> notices;

  static VoteData from(const Value& reply);
};

struct Mvp {
  int64_t userID = 0;  // 0 until decided
  std::string name;

  static Mvp from(const Value& row);
};

}  // namespace multiUI
