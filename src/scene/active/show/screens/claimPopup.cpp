/*
 * Shows what a claim brought and hands it over. claimCaption picks the sentence by award kind, and
 * showClaimPopup lays out model.tReward in a box sized to fit, then passes the same list to
 * model.owed.pay. The claim must have filled tReward before, and each opening pays, so one claim
 * may open only one popup.
 */
#include "scene/active/show/screens/claimPopup.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "tools/particleDesigner.hpp"
#include "util/stringUtil.hpp"

namespace show {

std::string claimCaption(const ClaimCaption& caption) {
  if (caption.award == AwardKind::chanceRank)
    return stringUtil::format("恭喜大人夺得排行第{1}名", caption.rank);
  switch (caption.outcomeKind) {
    case 1: return stringUtil::format("领取中选（必中）{1}奖励", caption.title);
    case 2: return stringUtil::format("领取中选（随中）{1}奖励", caption.title);
    case 3: return stringUtil::format("领取落选{1}奖励", caption.title);
    // Another kind gives an empty caption; the popup still opens and pays.
    default: return "";
  }
}

Popup showClaimPopup(Node parent, ShowViewModel& model, const ClaimCaption& caption) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7, .closesOnMaskTap = true});
  const PrefabModule fabs = gFabsMgr("active.showView.showAwardFabs");
  const Prefab root = popup.add(fabs.create("createClaimPopup"));
  root.bind({{"caption", [caption] { return claimCaption(caption); }}});
  const Awards& awards = model.tReward;
  const int perRow = static_cast<int>(fabs.number("claimColumns"));
  const double rowHeight = fabs.number("claimRowHeight");
  // The box grows by a row of awards for each row past the first; its top moves up by half of that.
  const size_t rows = awards.empty() ? 0 : (awards.size() - 1) / static_cast<size_t>(perRow);
  // With four columns, four awards add 3 / 4 = 0 rows and five add one. The empty list is tested
  // apart because size() - 1 is unsigned and would wrap round.
  const double height = fabs.number("claimBaseHeight") + rowHeight * static_cast<double>(rows);
  root["_imgBg"].setSize(root["_imgBg"].width(), height);
  root["_gTop"].setY(-height / 2);
  root["_gAward"].add(gUI::createAwardRows(awards, {.columns = perRow,
                                                    .step = fabs.number("claimStep"),
                                                    .rowStep = rowHeight,
                                                    .gap = fabs.number("claimGap")}));
  root["_gEffect"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  model.owed.pay(awards);
  return popup;
}

}  // namespace show
