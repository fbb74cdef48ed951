#pragma once

#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"
#include "scene/shared/contest/contestModel.hpp"

// The standings of the contest on the main view: the score reveal of two sides, or the rank panel.
namespace newAreaYamen {

struct Standing {
  std::optional<ActivityTime> time;
  bool hasPositionAwards = false;
  bool hasEnded = false;
};

// Two sides meet: the two-server contest, or an alliance contest of two servers with place awards.
bool isPairContest(const NewAreaYamenViewModel& model, const Standing& standing);
Node resultAnimation(std::shared_ptr<const contest::ContestModel> contest, const NewAreaYamenViewModel& model,
                     const Standing& standing, bool isPlay);
// Into `results`; the full lists open in `root`. Opened alone, the scene has no `contest` to show standings
// from.
void addStandings(Node results, Node root, const std::shared_ptr<contest::ContestModel>& contest,
                  const NewAreaYamenViewModel& model, const Standing& standing);

}  // namespace newAreaYamen
