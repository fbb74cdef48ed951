#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/fn.hpp"
#include "util/value.hpp"

// The rows of an alliance's MVP vote.
namespace contest {

// A member of an alliance, as the alliance lists and the vote show one.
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

using Voted = Fn<void(const VoteData&)>;

}  // namespace contest
