#pragma once

#include "scene/shared/contest/contestModel.hpp"

// The short rankings under a contest's title, in canvas places. Each ends in a link to its full list.
namespace contest {

struct RankPanelOptions {
  std::shared_ptr<ContestModel> model;
  int activeType = 0;
  Node g;  // takes the panel, and the dialogs that it opens
  // What is left out is the model's.
  std::optional<std::vector<AreaScore>> scoreList;  // the forms that list servers
  std::optional<std::vector<RankRow>> rankList;     // those that list players or alliances
  std::optional<OwnScore> myScore;                  // of the own alliance
};

// The servers of a multi-area contest, or the players of a summit contest.
Node multiPersonalRank(const RankPanelOptions& options);
// The servers or the alliances of an alliance contest.
Node multiTopRank(const RankPanelOptions& options);

// After `reqRankList` in a summit contest: the own score and the newest personal list follow the full list.
void followSummitList(ContestModel& model);

struct NumberPair {
  int64_t blue = 0, red = 0;  // the own side and the other
  Point blueCentre, redCentre;
};
// Two scores in number art, kept in the parent's fields "gNumBlue" and "gNumRed".
void createNum(Node parent, const NumberPair& pair);

}  // namespace contest
