/*
 * Shows the outcome of one replayed duel and what follows when its box closes. The fight's numbers
 * are read once from the court's model, fill either the won or the lost lines, and those go into a
 * success box. For a win the streak lines are filled too, and their answer, whether an award is
 * due, travels in a shared flag to the box's closing callback. That callback opens the award first
 * or runs the caller's `onClose` directly.
 */
#include "scene/shared/yamen/duel/fightEnd.hpp"

#include <optional>

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/particleDesigner.hpp"

namespace yamen {
namespace {

constexpr int streakDigits = 19;

Node number(Node holder, int64_t value) {
  return gUI::createNumImg({.num = value, .imgType = streakDigits, .parent = holder});
}

// The look's fixed label comes first, then the caller's `strScore`, and the default only when
// neither is there.
std::string scoreLabel(const Look& look, const FightEndParams& options) {
  if (const char* fixed = look.resultScoreLabel) return fixed;
  return options.strScore.value_or(defaultScoreLabel);
}

// A chase that was won says so over the gains.
Prefab wonLines(const yamen::Model& model, const std::string& label,
                const std::optional<std::string>& chaseLine, bool& isAwardDue) {
  const auto& info = model.yamenData().fightInfo;
  const auto& result = info.fighgEffectInfo.result;
  const Prefab lines = duel::createPiece("createFightWon");
  // Each binding holds its own copy of a value, so the lines keep this duel's numbers even if the
  // model moves on.
  lines.bind({{"scoreLabel", [label] { return label; }},
              {"score", [score = result.score] { return score; }},
              {"bookExp", [exp = result.bookExp] { return exp; }},
              {"star", [star = result.star] { return star; }},
              {"chaseLine", [line = chaseLine.value_or("")] { return line; }},
              {"isChaseWon", [isChase = chaseLine.has_value()] { return isChase; }}});
  layout::centerInX(0, duel::fabs().number("starGap"), {lines["_imgStar"], lines["_txtStar"]});
  isAwardDue = showStreak(lines, model, info.enemyInfo.deadServantNum);
  return lines;
}

Prefab lostLines(const yamen::Model& model, const std::string& label) {
  const Prefab lines = duel::createPiece("createFightLost");
  lines.bind(
      {{"scoreLabel", [label] { return label; }},
       {"score", [score = model.yamenData().fightInfo.fighgEffectInfo.result.score] { return score; }}});
  layout::centerInX(0, duel::fabs().number("scoreGap"), {lines["_txtLabel"], lines["_txtScore"]});
  return lines;
}

}  // namespace

bool showStreak(const Prefab& lines, const yamen::Model& model, int64_t kills) {
  if (!model.isShowHint(kills)) return false;
  // With a need of 20 and 17 kills the hint shows 3 still to go and returns false; at 20 kills it
  // shows the reached picture instead and returns true.
  const int64_t need = model.getCurNeedWinNum(kills);
  lines["_gHint"].show();
  layout::centerInX(0, 8, {lines["_imgStreak"], number(lines["_gStreakNum"], kills)});
  if (need == kills) {
    lines["_imgReached"].show();
    return true;
  }
  lines["_gNeed"].show();
  layout::centerInX(0, 8, {number(lines["_gNeedNum"], need - kills), lines["_imgNeed"]});
  return false;
}

Node createFightEndView(const Court& court, Callback onClose, const FightEndParams& options) {
  const yamen::Model* model = duel::courtModel(court, "result box");
  if (!model) return {};
  const yamen::YamenData& data = model->yamenData();
  const bool isWon = data.fightInfo.myInfo.curHP > 0;
  const bool isChase = data.fightType == yamen::FightType::chase;
  const int64_t kills = data.fightInfo.enemyInfo.deadServantNum;
  gMusic::playEffect(isWon ? "fight_success" : "fight_fail");

  // The box and its callback exist before the lines that decide this value, so both share it. A
  // lost duel never sets it, and so leads to no award.
  auto isAwardDue = std::make_shared<bool>(false);
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = court.parent(),
                                                       .imgBgType = isWon ? 1 : 2,
                                                       .onComplete = [court, isAwardDue, kills, onClose] {
                                                         // `onClose` is handed on to the award here, so it
                                                         // must not also be run at this point.
                                                         if (*isAwardDue)
                                                           return void(winAward(court, kills, onClose));
                                                         if (onClose) onClose();
                                                       }});
  holdFlag(box, PlayerFlag::isPlay, false);

  const Look& look = yamen::look(court.activeType);
  const std::string label = scoreLabel(look, options);
  // Absent, not empty, outside a chase: `wonLines` takes the mere presence of a line to mean that
  // a chase was won.
  const std::optional<std::string> chaseLine =
      isChase ? std::optional<std::string>(Shown(look.chaseLine).text) : std::nullopt;
  const Prefab lines = isWon ? wonLines(*model, label, chaseLine, *isAwardDue) : lostLines(*model, label);
  const PrefabModule fabs = duel::fabs();
  box.add(lines).setY(isChase ? fabs.number("chaseDrop") : 0);
  // `_gHint` can be read only after `wonLines` has run `showStreak`. A chase takes the tall box
  // whether it was won or lost.
  if (isChase || (isWon && lines["_gHint"].isVisible())) box.setImgBgHeight(fabs.number("tallBoxHeight"));
  if (isWon) box.add(particleDesigner::newEmitter("assets/particle/4.json")).setY(fabs.number("sparksY"));
  return box;
}

}  // namespace yamen
