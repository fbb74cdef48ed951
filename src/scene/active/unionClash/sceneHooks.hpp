#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "platform/display/node.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"

namespace unionClash {

class UnionClashViewModel;
using Model = std::shared_ptr<UnionClashViewModel>;

// What the pieces of the war's screen reach of each other. A hook that is not set yet does nothing, and each
// is set again by whoever builds its piece.
struct SceneHooks {
  Node view;       // parent of every screen and popup of the war
  Node pageLayer;  // the coalition page lies in it, under the strips
  Callback refreshBlood, refreshCity, refreshMycity, refreshText, refreshText2;
  Callback refreshBtnState, refreshMapNotice, onScrollComplete, refreshRed, refreshMvp;
  // The whole main screen anew after a fight: the step first, then the entry request.
  Fn<void(Callback step)> reloadMainView;
  // The dispatch box, for an arrest (1) or a paid one (4).
  Fn<void(int kind)> openDispatch;
  // Once a visit has been accepted: the protectors, unless it is a dispatch, then the pre-fight screen. The
  // box it started from goes first.
  Fn<void(Node box, bool isDispatch)> startFight;
  // How a visit started by a shared list ends.
  multiYamen::VisitEnds visitEnds;

  static void run(const Callback& hook) {
    if (hook) hook();
  }
  // After a fight or a naming, everything that shows hit points or damage.
  void refreshAfterFight() const {
    run(refreshBlood);
    run(refreshBtnState);
    run(refreshMapNotice);
    run(refreshMycity);
  }
};

// Owned by the scene's view, which outlives every piece that holds it.
using Hooks = SceneHooks*;

PrefabModule mainFabs();
PrefabModule mapFabs();

}  // namespace unionClash
