#pragma once

#include "scene/active/newAreaYamen/newAreaYamenViewModel.hpp"

// The standings of the contest on the main view: the score reveal of two sides, or the rank panel.
namespace newAreaYamen {

struct Standing {
  std::optional<ActivityTime> time;
  bool hasPositionAwards = false;
  bool hasEnded = false;
};

// Opened alone, the scene has no contest model to show standings from.
bool hasContest();
// Two sides meet: the two-server contest, or an alliance contest of two servers with place awards.
bool isPairContest(const NewAreaYamenViewModel& model, const Standing& standing);
Node resultAnimation(const NewAreaYamenViewModel& model, const Standing& standing, bool isPlay);
// Into `results`; the full lists open in `root`.
void addStandings(Node results, Node root, const NewAreaYamenViewModel& model, const Standing& standing);

}  // namespace newAreaYamen
