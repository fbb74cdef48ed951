/*
 * Fits the shared mission panel to this event. showMissionPanel supplies the rows, the note, the
 * header count and the claim handler. A claim goes through claimMission, which checks the event's
 * state, sends the request through the model, shows the props received and then reports back
 * through claim.done.
 */
#include "scene/active/findChouheung/missionPanel.hpp"

#include "cUI/theme.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

// The state is read at the tap and not at the opening, since the panel may still be open when the
// event ends.
void claimMission(Node parent, FindChouheungViewModel& model, const missions::Claim& claim) {
  const ActiveState state = model.getActiveState();
  const char* ended = claim.isOneKey() ? "活动已经结束，无法领取奖励" : "活动已结束，无法领取奖励";
  // Once the event is over, a dialog leads back home. While awards are being settled, a toast is
  // enough and the panel stays. In any other state the claim is sent.
  if (state == ActiveState::over) {
    gUI::showTextOption({.texts = {ended},
                         .okListener = [] { gFunc::gotoScene("home.homeView"); },
                         .showType = ShowType::okOnly,
                         .parent = parent});
    return;
  }
  if (state == ActiveState::awarding) {
    gUI::toast(ended);
    return;
  }
  // The capture copies `claim`, which is only a reference here, so that its place and its done
  // callback can still be used when the answer arrives.
  model.reqMissionAward(claim.taskID, parent.whileAlive([=, &model](int64_t paid, int64_t gain) {
    const int propID = model.config.propID;
    // Claiming all shows the props actually gained in an award view, while a single claim shows
    // the count that its levels paid, at the place of the tap.
    if (claim.isOneKey()) {
      gNewUI::createGetAwardView({.parent = parent, .tAward = {Award::prop(propID, gain)}});
    } else {
      parent.add(gUI::createAwardFullEffectFast({Award::prop(propID, paid)})).at(claim.at);
    }
    claim.done();
  }));
}

}  // namespace

void showMissionPanel(Node parent, FindChouheungViewModel& model, Callback onClose) {
  const int propID = model.config.propID;
  const PrefabModule layout = fabs();
  const gUI::PropTapNumOptions look{.scale = layout.number("missionAwardScale"),
                                    .size = layout.number("labelFont"),
                                    .color = theme::text("note").color.value_or(Color())};
  // Right after "奖励：", whatever the font makes of its width.
  const auto showAward = [propID, look](Prefab row, const missions::Level& level) {
    const Node tip = row["_txtAwardTip"];
    const Node award = row["_gAward"]
                           .setX(tip.x() + tip.width())
                           .add(gUI::createPropTapNum(Award::prop(propID, level.amount), look));
    layout::rightInX(0, {award});
  };
  // The note names a level only where leftover props are converted into its award, which a
  // convertID above 0 tells.
  const std::string note =
      model.config.convertID > 0
          ? stringUtil::format("活动结束后将清除剩余道具，剩余道具将等量折算成抽中【{1}】的奖励通过邮件发放",
                               levelText(model.config.convertID).label)
          : "活动结束后将清除剩余道具";
  // The header reads curEnergy when it is called, so it can follow the count that a claim has
  // changed.
  missions::showMissionPanel(
      {.parent = parent,
       .book = model.missions,
       .header = [&model] { return concat(model.curEnergy); },
       .headerIcon =
           [propID] {
             return gUI::createIconWithNumNotTap(Award::prop(propID))
                 .hideAmount()
                 .setScale(fabs().number("headerIconScale"));
           },
       .createRow = [] { return createPiece("createMissionItem"); },
       .note = note,
       .showAward = showAward,
       .claim = [parent, &model](const missions::Claim& claim) { claimMission(parent, model, claim); },
       .onClose = onClose});
}

}  // namespace findChouheung
