#include "scene/active/show/screens/claimPopup.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "tools/particleDesigner.hpp"
#include "util/stringUtil.hpp"

namespace show {
namespace {

constexpr int perRow = 5;
constexpr double baseHeight = 320, rowHeight = 150, step = 125, fewGap = 50;

}  // namespace

std::string claimCaption(const ClaimCaption& caption) {
  if (caption.award == AwardKind::chanceRank)
    return stringUtil::format("恭喜大人夺得排行第{1}名", caption.rank);
  switch (caption.outcomeKind) {
    case 1: return stringUtil::format("领取中选（必中）{1}奖励", caption.title);
    case 2: return stringUtil::format("领取中选（随中）{1}奖励", caption.title);
    case 3: return stringUtil::format("领取落选{1}奖励", caption.title);
    default: return "";
  }
}

Popup showClaimPopup(Node parent, ShowViewModel& model, const ClaimCaption& caption) {
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7, .closesOnMaskTap = true});
  const Prefab root = popup.add(gFabsMgr("active.showView.showAwardFabs").create("createClaimPopup"));
  const Awards& awards = model.tReward;
  const size_t rows = awards.empty() ? 0 : (awards.size() - 1) / perRow;
  const double height = baseHeight + rowHeight * static_cast<double>(rows);
  root["_imgBg"].setSize(root["_imgBg"].width(), height);
  root["_gTop"].setY(-height / 2);
  root["_txtCaption"].setText(claimCaption(caption)).setY(-height / 2 + 80);
  root["_gAward"].setY(-height / 2 + 170);
  root["_gAward"].add(
      gUI::createAwardRows(awards, {.columns = perRow, .step = step, .rowStep = rowHeight, .gap = fewGap}));
  root["_gTop"].add(particleDesigner::newEmitter("assets/particle/3.json"));
  model.owed.pay(awards);
  return popup;
}

}  // namespace show
