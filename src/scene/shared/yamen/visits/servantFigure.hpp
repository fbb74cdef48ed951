#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/model.hpp"

namespace yamen {

struct ServantFigure {
  Point at;
  double scale = 1;
  Callback onTap;
};

// The player's servant standing in the yamen, a little grey and lit while the finger is on it. Unless he may
// go now (`state` ready or running) he is hidden, and shows once his rest is over if the day's visits allow.
void addServantFigure(Node parent, std::shared_ptr<const yamen::Model> model, yamen::VisitState state,
                      ServantFigure figure);

}  // namespace yamen
