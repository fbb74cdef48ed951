/*
 * Sets up the shared mission panel for the trial screen and writes the text that floats up for an
 * award. The panel lists the model's mission book; a claim goes from its row through claimMission
 * to the model's request, and the totals in the reply come back as floats on the rows. floatMarkup
 * wraps floatText, so both share one wording.
 */
#include "scene/active/trial/missionPanel.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/queries.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "util/stringUtil.hpp"

namespace trial {
namespace {

void claimMission(TrialViewModel& model, const missions::Claim& claim) {
  // Asked again at the tap, since the window may close while the panel is up; a refused claim
  // sends nothing and does not reach `done`.
  if (!model.isTimeActive().isOpen) {
    gUI::toast(claim.isOneKey() ? "活动已经结束，无法领取奖励" : "活动已结束，无法领取奖励");
    return;
  }
  model.reqMissionAward(claim.taskID, [claim](const std::vector<missions::TaskTotal>& totals) {
    // One claim may settle several tasks, so each total floats at its own row. Player award 50 is
    // one that isCharge knows, which gives it the charges' name.
    for (const missions::TaskTotal& total : totals)
      claim.floatAtRow(total.taskID, floatText(Award::player(50, total.total)));
    claim.done();
  });
}

}  // namespace

std::string floatText(const Award& award) {
  const std::string name = isCharge(award)       ? "升堂次数"
                           : isReputation(award) ? "民望"
                                                 : userModel::getFormatName(award);
  // A negative amount brings its own minus sign, so only 0 and up is given a plus: 5 ends in "+5",
  // -5 in "-5".
  return stringUtil::format(award.amount >= 0 ? "{1}+{2}" : "{1}{2}", name, award.amount);
}

std::string floatMarkup(const Award& award) {
  return stringUtil::format("<text color = '{1}'>{2}</text>", award.amount >= 0 ? "6cff00" : "DF320A",
                            floatText(award));
}

Popup showMissionPanel(Node parent, TrialViewModel& model, Callback onClose) {
  // Reads the charges at each call rather than once, so `model` has to outlive the panel.
  const auto header = [&model] {
    const int64_t charges = model.tMyInfo.charges;
    return stringUtil::format("升堂次数：<text style = '{2}'>{1}</text>", charges,
                              charges > 0 ? "gain" : "loss");
  };
  return missions::showMissionPanel(
      {.parent = parent,
       .book = model.missions,
       .header = header,
       .showsBand = false,
       .createRow = [] { return gFabsMgr("active.trialView.trialViewFabs").create("createMissionItem"); },
       .note = "活动结束后将清空剩余升堂次数",
       .isRechargeNoteBelow = true,
       .showAward = [](Prefab row, const missions::Level& level) { row.fill("_txtAward", level.amount); },
       .claim = [&model](const missions::Claim& claim) { claimMission(model, claim); },
       .onClose = std::move(onClose)});
}

}  // namespace trial
