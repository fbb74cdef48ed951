/*
 * Opens the shared mission panel with the academy's own header, note, award texts and claim
 * handling. The shared panel reports a claim, the handler here checks the phase and asks the
 * model, and the reply plays the award effect and tells the panel that the claim is done.
 */
#include "scene/active/yingtianAc/screens/missionPanel.hpp"

#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

// Action points are the academy's own and have no name of an award.
std::string awardLine(const Awards& awards) {
  // Each award is turned into text by itself and then joined, so both sorts can be mixed in one
  // line; an action award of 5 reads "行动力+5".
  std::vector<std::string> items;
  for (const Award& award : awards)
    items.push_back(effectOf(award) == Effect::action ? concat("行动力+", award.amount)
                                                      : gFunc::getAwardToStr({award}));
  return stringUtil::join(items, "、");
}

}  // namespace

void showMissionPanel(const Academy& academy, Callback onClose) {
  const auto claim = [academy](const missions::Claim& claim) {
    const ActivityTime::EndedNotice ended{.text = claim.isOneKey() ? "活动已经结束，无法领取奖励"
                                                                   : "活动已结束，无法领取奖励"};
    // From settlement on, the claim stops here with the notice and no request is sent; `done`
    // isn't called either, so the panel isn't told of a claim.
    if (academy.model->activeTimeConfig.refusesFrom(ActivityTime::Phase::settling, ended)) return;
    academy.model->reqMissionAward(claim.taskID,
                                   academy.view.whileAlive([academy, claim](const Awards& awards) {
                                     academy.view.add(gUI::createAwardFullEffectFast(awards)).at(claim.at);
                                     // Called from the reply and not at the tap, so a task isn't
                                     // marked as claimed before its awards have arrived.
                                     claim.done();
                                   }));
  };
  missions::showMissionPanel(
      {.parent = academy.view,
       .book = academy.model->mission,
       .header = [model = academy.model] { return stringUtil::format("行动力：{1}", model->curStrength); },
       .note = "活动结束后将清除剩余行动力",
       .showAward =
           [](Prefab row, const missions::Level& level) {
             row["_txtAward"].setText(concat("奖励：", awardLine(level.awards)));
           },
       .claim = claim,
       .seenMark = &store::mission,
       .seenFor = academy.model->activeTimeConfig.iEnd,
       .onClose = std::move(onClose)});
}

}  // namespace yingtianAc
