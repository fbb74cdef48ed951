#include "scene/active/raiseArmy/screens/attackResults.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "scene/active/raiseArmy/screens/revealPopup.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

const std::string cardArt = "assets/image/scene2/raiseArmy/recruitArmy/";
constexpr Millis missFade = 500ms, cardFade = 1000ms;
const char* const red = "<text size = 22 color = 'df320a' isFull = 1>{1}</text>";
const char* const green = "<text size = 22 color = '6CFF00' isFull = 1>{1}</text>";

std::string figureOf(const Shot& shot, const char* folder) {
  return shot.isHit ? concat(cardArt, folder, shot.generalID, ".png") : concat(cardArt, folder, "miss.png");
}

int64_t powerOf(const RaiseArmyViewModel& model, int generalID) {
  const auto general = model.tArmy.find(generalID);
  return general == model.tArmy.end() ? 0 : general->second.power;
}

Popup showOneShot(Node view, const RaiseArmyViewModel& model, const AttackResultOptions& options) {
  const Shot shot = options.data.front();
  const int64_t lost = shot.isHit ? powerOf(model, shot.generalID) : 0;
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 0.5, .backIndex = backIndex::none});
  const Prefab root = popup.add(fabs().create("createArmyOneFightRes"));
  root["_imgBeat"].hide();
  root["_gEffect"]
      .add(gUI::createEffectSprite({.name = "raiseArmy/showArmy3", .time = 1600ms}))
      .setScale(fabs().number("effectScale"));
  root["_gEffect"].add(gUI::createEffectSprite({.name = "raiseArmy/showArmy", .time = 1800ms})).setAdditive();
  root["_gRole"].add(newImage(figureOf(shot, "role/")));
  root["_gLable"].add(newImage(figureOf(shot, "lable/")));
  root["_gSuccess"].setVisible(shot.isHit);
  root["_gFaild"].setVisible(!shot.isHit);
  const std::string rank = rankChange(options.oldRank, options.newRank);
  const auto arm = [popup, onComplete = options.onComplete, lost] {
    popup.onMaskTap([popup, onComplete, lost] { popup.close([onComplete, lost] { onComplete(lost); }); },
                    false);
  };
  if (shot.isHit) {
    gMusic::playEffect("fight_success");
    root.rich("_rtxtTip1")
        .format("击中<text size = 24 color = 'fee959' isFull = 1>{1}</text>军队", options.enemyName);
    root.rich("_rtxtTip2").format(red, concat("对方损失军力x", lost));
    root.rich("_rtxtTip3").format(red, rank);
    root.rich("_rtxtTip4").format(green, concat("我方获得军力x", lost));
    animations::seal(root["_imgBeat"], {.onComplete = arm});
    return popup;
  }
  gMusic::playEffect("fight_fail");
  root.rich("_rtxtTip1")
      .format("未击中<text size = 24 color = 'fee959' isFull = 1>{1}</text>军队", options.enemyName);
  root.rich("_rtxtTip2").format(green, "对方损失军力x0").setY(fabs().number("missLossY"));
  root.rich("_rtxtTip3").format(green, rank).setY(fabs().number("missRankY"));
  root["_rtxtTip4"].hide();
  root["_imgFail"].setAlpha(0).to({.time = missFade, .alpha = 1, .onComplete = arm});
  return popup;
}

Popup showVolley(Node view, const RaiseArmyViewModel& model, const AttackResultOptions& options) {
  const int64_t lost = lostPower(options.data, model.tArmy);
  const Prefab frame = fabs().create("createArmyFightShowView");
  frame.fill("_rtxtPower", lost);
  frame.fill("_rtxtGetPower", lost);
  frame["_rtxtRank"].setText(rankChange(options.oldRank, options.newRank));
  return showReveal({.parent = view,
                     .frame = frame,
                     .count = int(options.data.size()),
                     .rowStep = fabs().number("volleyRowStep"),
                     .addCard =
                         [&model, shots = options.data](Node slot, int at, bool isSkipped) {
                           const ShotCard& card = createShotCard(model, shots[size_t(at)]);
                           slot.add(card.root());
                           if (isSkipped) return card.showEffect_1();
                           card.showEffect();
                         },
                     .onClose = [onComplete = options.onComplete, lost] { onComplete(lost); }});
}

}  // namespace

Popup showAttackResult(Node view, const RaiseArmyViewModel& model, const AttackResultOptions& options) {
  if (options.data.size() == 1) return showOneShot(view, model, options);
  return showVolley(view, model, options);
}

ShotCard::ShotCard(const RaiseArmyViewModel& model, const Shot& shot)
    : shot_(shot), root_(fabs().create("createArmyMulitFightRes")) {
  root_["_gRole"].add(newImage(figureOf(shot, "role/")));
  root_["_gLable"].add(newImage(figureOf(shot, "lable/")));
  root_["_gSuccess"].setVisible(shot.isHit);
  root_["_gFail"].setVisible(!shot.isHit);
  if (!shot.isHit) {
    root_["_imgFail"].setAlpha(0);
    return;
  }
  root_["_imgBeat"].hide();
  root_["_txtPower"].setText(shot.generalID == cannonID ? std::string("数量x1")
                                                        : concat("军力x", powerOf(model, shot.generalID)));
}

void ShotCard::showEffect() const {
  if (!shot_.isHit) {
    root_["_imgFail"].to({.time = cardFade, .alpha = 1});
    return;
  }
  root_.add(gUI::createEffectSprite({.name = "raiseArmy/ten_pao", .time = 1000ms})).setAdditive();
  animations::seal(root_["_imgBeat"]);
}

void ShotCard::showEffect_1() const {
  if (shot_.isHit) return (void)root_["_imgBeat"].show();
  root_["_imgFail"].setAlpha(1);
}

ShotCard& createShotCard(const RaiseArmyViewModel& model, const Shot& shot) {
  ShotCard card(model, shot);
  const Prefab root = card.root();
  return root.own<ShotCard>(card);
}

}  // namespace raiseArmy
