/*
 * Leads from the summit into one of its contests and back. The model is pointed at the contest
 * before the server is asked, and the reply opens either the yamen scene or the shared contest
 * screen over the list. `returnSummit` undoes the entry, so each way back that is hooked up here
 * ends in it.
 */
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/contest/mainScreen.hpp"

namespace summit {

void enterContest(Node view, const std::shared_ptr<SummitViewModel>& model, const ActivityTime& run,
                  Node over) {
  const int type = run.smallType;
  const std::shared_ptr<contest::ContestModel>& contest = model->contest();
  model->pointAtContest(type);
  if (type == yamenContest) contest->getIsCanJoin(type);
  const Callback entered = view.whileAlive([view, model, type, over] {
    if (!over) return returnSummit(model);  // the list was closed while the contest was asked
    setFlag(PlayerFlag::isPlay, true);
    if (type == yamenContest)
      return gFunc::gotoScene("active.newAreaYamenView",
                              {.values = {{"activeType", type}},
                               .handed = std::dynamic_pointer_cast<SceneModel>(model->contest())});
    model->showContest();
    model->contest()->getIsCanJoin(type);
    contest::createChongBangView({.model = model->contest(),
                                  .smallType = type,
                                  .parent = over,
                                  .onSummitClosed = view.whileAlive([model] { returnSummit(model); })});
  });
  contest->reqEnterMultiRank(type, entered, view.whileAlive([model] { returnSummit(model); }));
}

// Leaves the contest and lowers the `isPlay` flag that the entry raised; it also runs where the
// entry stopped before raising it.
void returnSummit(const std::shared_ptr<SummitViewModel>& model) {
  model->leaveContest();
  setFlag(PlayerFlag::isPlay, false);
}

}  // namespace summit
