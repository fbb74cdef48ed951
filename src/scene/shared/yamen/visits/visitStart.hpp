#pragma once

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

// What follows an accepted challenge, revenge or chase: the target's protectors first, then the pre-fight
// screen of the court's scene.
namespace yamen {

struct VisitEnds {
  Callback protectEndListener;              // the protectors won
  yamen::FightDone createFightEndListener;  // a duel's result box has closed
  Callback rebuildOpener;                   // when given, the opener is rebuilt rather than removed
};

// `opener` (the list or dialog that started the visit) goes before the pre-fight screen opens.
void startVisit(const Court& court, Node opener, const VisitEnds& ends);

}  // namespace yamen
