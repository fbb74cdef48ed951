#pragma once

#include "scene/shared/contest/contestModel.hpp"

namespace contest {

struct ContestScreenOptions {
  std::shared_ptr<ContestModel> model;  // whose entry request has been answered
  int smallType = 0;
  Node parent;
  Callback onSummitClosed;  // once the screen of a summit contest has closed
};

// The screen of one contest, over `parent`.
Node createChongBangView(const ContestScreenOptions& options);

}  // namespace contest
