/*
 * Draws the player's half of the pre-fight screen from the model. A refresh empties the holder and
 * builds the whole panel again, which is why no part of it is kept in a field. The buff list
 * opened from here receives a callback to that refresh, so it can have the panel redrawn. The
 * one-key button is set up in the same pass, either to open the dialog or to tell why it can't.
 */
#include "scene/shared/yamen/duel/ownPanel.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "scene/shared/yamen/duel/buffList.hpp"
#include "scene/shared/yamen/duel/fighterView.hpp"
#include "scene/shared/yamen/duel/oneKeyFight.hpp"
#include "tools/animations.hpp"
#include "util/text.hpp"

namespace yamen::duel {

constexpr int killDigits = 20;

Callback OwnPanel::refresher() const {
  // The cast lets the const `openBuffList` hand out a refresh that changes the panel. The callback
  // keeps `this`, so it runs only while the holder lives.
  return holder_.whileAlive([this] { const_cast<OwnPanel*>(this)->refresh(); });
}

void OwnPanel::openBuffList() const {
  screen_.insert(createBuffList(options_.court, refresher(), {.oldIsPlay = entryIsPlay_}));
}

void OwnPanel::refresh() {
  const yamen::Model* model = options_.court.model.get();
  if (!holder_ || !model) return;
  // Without this a second refresh would stack a new panel on the old one.
  holder_.removeChildren();
  const yamen::YamenData& data = model->yamenData();
  const yamen::MyInfo& info = data.fightInfo.myInfo;
  const yamen::Fighter& servant = info.sModel;
  const Prefab panel = holder_.add(createPiece(options_.ownPanel));

  // The player's own record of the servant is used if there is one, else the figure comes from the
  // ID alone.
  const Servant* own = userModel::servant(servant.servantID);
  panel["_gBody"].add(own ? servantModel::createFullBody(*own)
                          : servantModel::createFullBody(servant.servantID));
  const FigureLine& figure = look(options_.court.activeType).ownFigure;
  const int beaten = data.fightInfo.enemyInfo.deadServantNum;
  panel.bind(
      {{"nick", [nick = concat(userModel::data().nickName,
                               figureText(figure, figureValue(model, figure.source)))] { return nick; }},
       {"servant", [line = concat(servantModel::getName(servant.servantID), "（等级：", servant.lv,
                                  "）")] { return line; }},
       {"attr", [attr = servant.totalAttr] { return attr; }},
       {"fightAdd", [add = info.fightAdd] { return add; }},
       {"skillAdd", [add = info.skillAdd] { return add; }},
       {"hp", [hp = hpText(info.curHP, info.maxHP)] { return hp; }},
       {"hasKills", [beaten] { return beaten > 0; }},
       {"hasNoBuff", [bought = info.buyLevel] { return bought == 0; }},
       {"offersOneKey", [offers = options_.oneKeySwitch == 1] { return offers; }}});

  gUI::onClick(panel["_btnBuff"], [this] { openBuffList(); });
  // The glow breathes only until a buff level has been bought.
  if (info.buyLevel == 0) animations::breathingAlpha(panel["_imgBuffGlow"], {.hideAlpha = 0});
  if (options_.oneKeySwitch == 1) addOneKey(panel);
  if (beaten > 0)
    gUI::createNumImg({.num = beaten, .imgType = killDigits, .parent = panel["_gKillNum"]})
        .setAnchor(0.5, 0.5);
  panel.progress("_barHp").setRatio(info.curHP, info.maxHP);
}

void OwnPanel::addOneKey(const Prefab& panel) const {
  const yamen::YamenData& data = options_.court.model->yamenData();
  const Node button = panel["_btnOneKey"];
  std::string refusal;
  // The VIP level is tested first: at level 3 with 5 needed the player reads the VIP condition,
  // even if the feature is closed as well.
  if (userModel::data().vipLV < data.oneKeyNeedVIP) {
    refusal = concat("解锁条件：VIP等级达到VIP", data.oneKeyNeedVIP);
  } else if (!data.isOpenOnekey) {
    refusal = look(options_.court.activeType).oneKeyClosedText;
  }
  // An empty refusal means that the button works. A refused one turns grey but still takes taps,
  // to show the reason.
  if (!refusal.empty()) {
    gColor::setGray(button);
    gUI::onClick(button, [refusal] { gUI::toast(refusal); });
    return;
  }
  // The handler keeps copies and not `this`, with the servant as he stood at this refresh.
  gUI::onClick(
      button, [court = options_.court, screen = screen_, servantID = data.fightInfo.myInfo.sModel.servantID,
               done = options_.onResultClosed, strScore = options_.strScore] {
        createOneKeyFight(
            court, {.parent = screen, .servantID = servantID, .onResultClosed = done, .strScore = strScore});
      });
}

}  // namespace yamen::duel
