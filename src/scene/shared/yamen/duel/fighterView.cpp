/*
 * Keeps one fighter's name, attributes and hit points on the stage in step with his record. The
 * stage's bindings read a shared panel, which the other methods write before they update the
 * stage, so copies of the view and a running roll all change the same text.
 */
#include "scene/shared/yamen/duel/fighterView.hpp"

#include "model/servantTexts.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace yamen::duel {

constexpr Millis rollTime = 500ms;

std::string hpText(int64_t hp, int64_t maxHP) { return concat(numlib::YW(hp), "/", numlib::YW(maxHP)); }

// The side's prefix keeps the keys of two views on one stage apart.
cui::Bindings FighterView::bindings(const std::string& side) const {
  return {{concat(side, "Name"), [panel = panel] { return panel->name; }},
          {concat(side, "Attr"), [panel = panel] { return panel->attr; }},
          {concat(side, "Hp"), [panel = panel] { return panel->hp; }}};
}

void FighterView::showName(const yamen::Fighter& fighter) const {
  panel->name = concat(servantModel::getName(fighter.servantID), "（等级：", fighter.lv, "）");
  panel->attr = concat("综合资质：", fighter.totalAttr);
  stage.update();
}

void FighterView::showHp(int64_t hp, int64_t maxHP) const {
  front.setRatio(hp, maxHP);
  back.setRatio(hp, maxHP);
  panel->hp = duel::hpText(hp, maxHP);
  stage.update();
}

void FighterView::lowerHp(int64_t from, const yamen::Fighter& fighter) const {
  front.setRatio(fighter.curHP, fighter.maxHP);
  // The front bar has already dropped; this one follows over the roll time. 300 of 1200 gives 25,
  // and a maximum of zero gives 0 instead of a division by zero.
  back.setAnimationValue(fighter.maxHP > 0 ? 100.0 * fighter.curHP / fighter.maxHP : 0, {}, rollTime);
  animations::changeValue(hpText,
                          {.fromValue = from,
                           .toValue = fighter.curHP,
                           .time = rollTime,
                           .onChange = [panel = panel, stage = stage, maxHP = fighter.maxHP](int64_t hp) {
                             panel->hp = duel::hpText(hp, maxHP);
                             stage.update();
                           }});
}

}  // namespace yamen::duel
