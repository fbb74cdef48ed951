#include "gamelib/dialogs/toast.hpp"
#include "scene/active/refute/screens/scene.hpp"

namespace refute {

void enterMatch(const StagePtr& scene, const AllianceMatch& match) {
  if (match.opponent.isBye()) return (void)gUI::toast("本轮轮空");
  // The ids come from the row on every road in, so that the reports asked later are this match's.
  scene->model->chooseMatch(match);
  const int roundID = match.roundID;
  scene->model->reqWarEnter(scene->view.whileAlive([scene, roundID] {
    if (scene->model->tEndInfo.result == 0) return createWar(scene, roundID);
    createEndWar(scene, roundID);
  }),
                            roundID);
}

}  // namespace refute
