#include "scene/shared/yamen/duel/fightEnd.hpp"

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

std::string scoreLabel(const Look& look, const FightEndParams& options) {
  if (const char* fixed = look.resultScoreLabel) return fixed;
  return options.strScore.value_or(defaultScoreLabel);
}

Prefab wonLines(const yamen::Model& model, const std::string& label, bool& isAwardDue) {
  const auto& info = model.yamenData().fightInfo;
  const auto& result = info.fighgEffectInfo.result;
  const Prefab lines = duel::createPiece("createFightWon");
  lines.rich("_rtxtScore").format(lines.rich("_rtxtScore").source(), label, result.score);
  lines.rich("_rtxtBook").format(lines.rich("_rtxtBook").source(), result.bookExp);
  lines.fill("_txtStar", result.star);
  layout::centerInX(0, 6, {lines["_imgStar"], lines["_txtStar"]});
  isAwardDue = showStreak(lines, model, info.enemyInfo.deadServantNum);
  return lines;
}

Prefab lostLines(const yamen::Model& model, const std::string& label) {
  const Prefab lines = duel::createPiece("createFightLost");
  lines["_txtLabel"].setText(label);
  lines["_txtScore"].setText(model.yamenData().fightInfo.fighgEffectInfo.result.score);
  layout::centerInX(0, 8, {lines["_txtLabel"], lines["_txtScore"]});
  return lines;
}

}  // namespace

bool showStreak(const Prefab& lines, const yamen::Model& model, int64_t kills) {
  if (!model.isShowHint(kills)) return false;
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

  auto isAwardDue = std::make_shared<bool>(false);
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = court.parent(),
                                                       .imgBgType = isWon ? 1 : 2,
                                                       .onComplete = [court, isAwardDue, kills, onClose] {
                                                         if (*isAwardDue)
                                                           return void(winAward(court, kills, onClose));
                                                         if (onClose) onClose();
                                                       }});
  holdFlag(box, PlayerFlag::isPlay, false);

  const Look& look = yamen::look(court.activeType);
  const std::string label = scoreLabel(look, options);
  const Prefab lines = isWon ? wonLines(*model, label, *isAwardDue) : lostLines(*model, label);
  box.add(lines).setY(isChase ? 30 : 0);
  if (isChase || (isWon && lines["_gHint"].isVisible())) box.setImgBgHeight(580);
  if (isChase && isWon) lines["_txtChase"].setText(look.chaseLine).show();
  if (isWon) box.add(particleDesigner::newEmitter("assets/particle/4.json")).setY(-120);
  return box;
}

}  // namespace yamen
