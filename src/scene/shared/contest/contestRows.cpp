#include "scene/shared/contest/contestRows.hpp"

namespace multiUI {

RankRow RankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[4].integer(), row[5].integer()};
}

AreaScore AreaScore::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].optionalInteger()};
}

int placeOf(int64_t area, const std::vector<AreaScore>& scores) {
  int place = static_cast<int>(scores.size());
  while (place > 0 && scores[place - 1].area != area) --place;
  return place;
}

AreaPlayer AreaPlayer::from(const Value& row) { return {row[2].text(), row[3].integer()}; }

OwnScore OwnScore::from(const Value& row) { return {Rank::from(row[1]), row[2].integer()}; }

Member Member::from(const Value& row) {
  return {.area = row[1].integer(),
          .userID = row[2].integer(),
          .position = row[3].asInt(),
          .name = row[4].text(),
          .score = row[5].optionalInteger(),
          .time = row[6].integer(),
          .figureID = row[7].asInt(),
          .hasJoined = row[8] != 0};
}

AllianceGroup AllianceGroup::from(const Value& row) { return {row[2].integer(), row[3].rows<Member>()}; }

Vote Vote::from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].integer()}; }

VoteNotice VoteNotice::from(const Value& row) {
  return {row[2].integer(), row[3].text(), row[5].text(), row[6].integer()};
}

VoteData VoteData::from(const Value& reply) {
  return {.candidates = reply["groupInfo"].rows<Member>(),
          .votedFor = reply["voteInfo"][1].integers(),
          .votes = reply["voteInfo"][2].rows<Vote>(),
          .notices = reply["notice"].rows<VoteNotice>()};
}

Mvp Mvp::from(const Value& row) { return {row[1].integer(), row[3].text()}; }

}  // namespace multiUI
