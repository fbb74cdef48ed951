#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct RankTip {
  std::string sText1, sText2;
  Callback okListener, cancelListener;
};
// The two-line question over the scene; either answer closes it first.
Node showRankTip(Node view, const RankTip& tip);

}  // namespace raiseArmy
