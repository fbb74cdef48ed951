/*
 * Turns the positional rows of the MVP vote's answers into typed values. `VoteData::from` splits a
 * reply into its lists, and each row type's `from` reads one row by index.
 */
#include "scene/shared/mvpVote/voteRows.hpp"

namespace contest {

Member Member::from(const Value& row) {
  // An absent score stays empty instead of becoming 0, and anything but 0 in entry 8 means joined.
  return {.area = row[1].integer(),
          .userID = row[2].integer(),
          .position = row[3].asInt(),
          .name = row[4].text(),
          .score = row[5].optionalInteger(),
          .time = row[6].integer(),
          .figureID = row[7].asInt(),
          .hasJoined = row[8] != 0};
}

Vote Vote::from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].integer()}; }

VoteNotice VoteNotice::from(const Value& row) {
  // Entries 1 and 4 are not used.
  return {row[2].integer(), row[3].text(), row[5].text(), row[6].integer()};
}

VoteData VoteData::from(const Value& reply) {
  return {.candidates = reply["groupInfo"].rows<Member>(),
          .votedFor = reply["voteInfo"][1].integers(),
          .votes = reply["voteInfo"][2].rows<Vote>(),
          .notices = reply["notice"].rows<VoteNotice>()};
}

}  // namespace contest
