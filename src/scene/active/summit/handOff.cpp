#include "data/runtimeData.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/userModel.hpp"
#include "scene/active/summit/screens.hpp"
#include "scene/shared/contest/mainScreen.hpp"

namespace summit {
namespace {

void pointAt(int smallType) {
  const auto& urls = userModel::data().crossUrl;
  if (const auto found = urls.find(smallType); found != urls.end())
    runtimeData::data().areaRankUrl = found->second;
}

}  // namespace

void enterContest(Screens& screens, const ActivityTime& run, Node over) {
  const int type = run.smallType;
  multiUI::init(screens.contest);
  pointAt(type);
  if (type == yamenContest) screens.contest->getIsCanJoin(type);
  Screens* const shared = &screens;
  const Callback entered = screens.view.whileAlive([shared, type, over] {
    if (!over) return returnSummit(*shared);  // the list was closed while the contest was asked
    userModel::data().isPlay = true;
    if (type == yamenContest)
      return gFunc::gotoScene("active.newAreaYamenView", {.values = {{"activeType", type}}});
    shared->isInContest = true;
    shared->contest->getIsCanJoin(type);
    multiUI::createChongBangView(type, over);
  });
  screens.contest->reqEnterMultiRank(type, entered,
                                     screens.view.whileAlive([shared] { returnSummit(*shared); }));
}

void returnSummit(Screens& screens) {
  screens.isInContest = false;
  userModel::data().isPlay = false;
  multiTimeUI::init(screens.model);
  screens.model->mappingEnterUrl();
}

}  // namespace summit
