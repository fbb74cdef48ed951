#include "scene/shared/yamen/duel/fighterView.hpp"

#include "model/servantTexts.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace yamen::duel {

constexpr Millis rollTime = 500ms;

std::string hpText(int64_t hp, int64_t maxHP) { return concat(numlib::YW(hp), "/", numlib::YW(maxHP)); }

void FighterView::showName(const yamen::Fighter& fighter) const {
  name.setText(concat(servantModel::getName(fighter.servantID), "（等级：", fighter.lv, "）"));
  attr.setText(concat("综合资质：", fighter.totalAttr));
}

void FighterView::showHp(int64_t hp, int64_t maxHP) const {
  front.setRatio(hp, maxHP);
  back.setRatio(hp, maxHP);
  hpText.setText(duel::hpText(hp, maxHP));
}

void FighterView::lowerHp(int64_t from, const yamen::Fighter& fighter) const {
  front.setRatio(fighter.curHP, fighter.maxHP);
  back.setAnimationValue(fighter.maxHP > 0 ? 100.0 * fighter.curHP / fighter.maxHP : 0, {}, rollTime);
  animations::changeValue(hpText, {.fromValue = from,
                                   .toValue = fighter.curHP,
                                   .time = rollTime,
                                   .onChange = [text = hpText, maxHP = fighter.maxHP](int64_t hp) {
                                     text.setText(duel::hpText(hp, maxHP));
                                   }});
}

}  // namespace yamen::duel
