/*
 * Holds one row of display settings per variant and turns a model's numbers into the figures shown
 * beside a name. A screen takes its row from look, passes the source of a figure line to
 * figureValue, and hands the number to figureText for the label and brackets. The functions keep
 * no state, so a changed score appears only when the caller asks again.
 */
#include "scene/shared/yamen/displayVariants.hpp"

#include "scene/shared/yamen/variantModels.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

// The two stages serve two variants each: this one plain and siege, the field below city war and
// debate. A change here therefore shows in both of its variants.
constexpr ReplayStage hall{"assets/image/bg/yamen/yamen_bg6.jpg", 1.1, "assets/image/bg/yamen/yamen_bg12.png",
                           160, 0.87};
constexpr ReplayStage field{"assets/image/scene2/unionclash/bg/11.jpg", 0.85,
                            "assets/image/scene2/unionclash/other/chariot.png", 0, 1};
constexpr const char* periodClosed = "活动即将结束，一键功能无法使用";
constexpr const char* chaseDoubles = "追捕加成：敌方扣分翻倍";

// In the order of `Variant`.
const Look looks[] = {
    {.replay = hall,
     .fightEndParams = EndParams::callers,
     .hasDebateCountdown = false,
     .preFight = PreFightLayout::hall,
     .targetFigure = {Figure::enemyScore, "分数"},
     .ownFigure = {Figure::ownScore, "分数"},
     .oneKeyClosedText = periodClosed,
     .resultScoreLabel = nullptr,
     .chaseLine = chaseDoubles,
     .oneKeyScoreLabel = nullptr,
     .oneKeyMaskAlpha = 0.6,
     .oneKeyBonus = OneKeyBonus::chaseOnly,
     .isCampInQuestion = false,
     .killStreakKey = "challengeInfo_6",
     .countdownLabel = ""},
    {.replay = field,
     .fightEndParams = EndParams::callers,
     .hasDebateCountdown = false,
     .preFight = PreFightLayout::field,
     .targetFigure = {Figure::enemySufferDamage, "承受伤害", true},
     .ownFigure = {},
     .oneKeyClosedText = periodClosed,
     .resultScoreLabel = nullptr,
     .chaseLine = chaseDoubles,
     .oneKeyScoreLabel = nullptr,
     .oneKeyMaskAlpha = 0,
     .oneKeyBonus = OneKeyBonus::cityAndChase,
     .isCampInQuestion = false,
     .killStreakKey = "challengeInfo_6",
     .countdownLabel = ""},
    {.replay = field,
     .fightEndParams = EndParams::replayGroup,
     .hasDebateCountdown = true,
     .preFight = PreFightLayout::field,
     .targetFigure = {},
     .ownFigure = {},
     .oneKeyClosedText = periodClosed,
     .resultScoreLabel = nullptr,
     .chaseLine = chaseDoubles,
     .oneKeyScoreLabel = "造成伤害",
     .oneKeyMaskAlpha = 0.6,
     .oneKeyBonus = OneKeyBonus::chaseOnly,
     .isCampInQuestion = false,
     .killStreakKey = "challengeInfo_6",
     .countdownLabel = "论战倒计时："},
    {.replay = hall,
     .fightEndParams = EndParams::damageLabel,
     .hasDebateCountdown = false,
     .preFight = PreFightLayout::hall,
     .targetFigure = {Figure::enemyScore, "承受伤害"},
     .ownFigure = {Figure::ownCausedHurt, "造成伤害"},
     .oneKeyClosedText = "轮次即将结束，一键功能无法使用",
     .resultScoreLabel = "造成伤害",
     .chaseLine = "追捕加成：敌方承受伤害翻倍",
     .oneKeyScoreLabel = "造成伤害",
     .oneKeyMaskAlpha = 0.6,
     .oneKeyBonus = OneKeyBonus::chaseOnly,
     .isCampInQuestion = true,
     .killStreakKey = "challengeInfo_12",
     .countdownLabel = ""},
};

}  // namespace

// Variants count from 1 and the table from 0, so siege, which is 4, reads looks[3]. A value
// outside 1 to 4 gets the plain row instead of reading past the table. A new variant needs a row
// in the same position and a higher upper bound here.
const Look& look(Variant variant) {
  const int index = static_cast<int>(variant);
  return looks[index >= 1 && index <= 4 ? index - 1 : 0];
}

// With the label "承受伤害" and the value 300 this gives "（承受伤害：300）". A line without a source gives
// an empty text, so callers can append the result without a test.
std::string figureText(const FigureLine& line, int64_t value) {
  if (line.source == Figure::none) return "";
  return concat("（", line.label, "：", value, "）");
}

int64_t figureValue(const yamen::Model* model, Figure source) {
  if (!model) return 0;
  const yamen::YamenData& data = model->yamenData();
  switch (source) {
    case Figure::enemyScore: return data.fightInfo.enemyInfo.yamenIntegral;
    case Figure::enemySufferDamage: return data.fightInfo.enemyInfo.sufferDamage;
    case Figure::ownScore: return data.yamenIntegral;
    case Figure::ownCausedHurt: {
      // Only the siege model knows the damage caused. With any other model the cast gives null and
      // the figure shows 0.
      const auto* siege = dynamic_cast<const yamen::SiegeModel*>(model);
      return siege ? siege->causedHurt() : 0;
    }
    default: return 0;
  }
}

}  // namespace yamen
