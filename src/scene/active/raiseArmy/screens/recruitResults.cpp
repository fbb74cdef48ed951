/*
 * Shows what a recruit brought in. revealRecruits plays the effects in a group at the centre of
 * the view and, after a short delay, opens a popup: one general on its own, or a card-by-card
 * reveal for any other count. Both popups get the same close callback, which removes the effects
 * and calls the caller's done, so the caller goes on when the popup is closed. The popups take
 * their texts from the model, which should already hold the result of the draw. The mission pay
 * label and its popup stand apart from this path.
 */
#include "scene/active/raiseArmy/screens/recruitResults.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"
#include "scene/active/raiseArmy/rules/attackRules.hpp"
#include "scene/active/raiseArmy/screens/armyCard.hpp"
#include "scene/active/raiseArmy/screens/revealPopup.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

const std::string cardArt = "assets/image/scene2/raiseArmy/recruitArmy/";
constexpr Millis rareFlashDelay = 300ms, singleDelay = 250ms, multiDelay = 500ms;

// Decides two things for a single recruit: the extra flash and which sound is played.
bool isRare(int id) { return id == 6 || id == cannonID; }

void addEffect(Node group, const gUI::EffectOptions& options, double drop, bool isAdditive, double scale) {
  const Node sprite = group.add(gUI::createEffectSprite(options)).setY(drop).setScale(scale);
  if (isAdditive) sprite.setAdditive();
}

}  // namespace

void revealRecruits(Node view, const RaiseArmyViewModel& model, const std::vector<GeneralCount>& drawn,
                    Callback done) {
  const Node effects = view.add(newGroup()).at(_MW, _MH);
  // Sole route to done, handed to whichever popup opens. The effects group stays until then, so an
  // effect may play on behind the open popup.
  const Callback close = [effects, done] {
    effects.removeSelf();
    done();
  };
  // Tests for anything but one, so an empty list also comes this way and does not reach
  // drawn.front(), which needs an element.
  if (drawn.size() != 1) {
    addEffect(effects, {.name = "raiseArmy/showArmy2", .time = 600ms}, fabs().number("resultMultiDrop"), true,
              2);
    effects.after(multiDelay,
                  [view, &model, drawn, close] { showRecruitResultAll(view, model, drawn, close); });
    return;
  }
  const int id = drawn.front().id;
  addEffect(effects, {.name = "raiseArmy/showArmy3", .time = 1600ms}, fabs().number("resultEffectDrop"),
            false, fabs().number("effectScale"));
  if (isRare(id)) {
    // Begins 300 ms in, 50 ms after the popup opens at 250 ms. It is added to the effects group,
    // so closing the popup removes it too.
    effects.after(rareFlashDelay, [effects] {
      addEffect(effects, {.name = "raiseArmy/showArmy", .time = 1800ms}, fabs().number("resultEffectDrop"),
                true, 1);
    });
  }
  effects.after(singleDelay, [view, &model, id, close] {
    gMusic::playEffect(isRare(id) ? "drawSpecial" : "drawNormal");
    showRecruitResult(view, model, id, close);
  });
}

Popup showRecruitResult(Node view, const RaiseArmyViewModel& model, int generalID, Callback close) {
  const Popup popup = gUI::openPopup({.parent = view,
                                      .maskAlpha = 0.5,
                                      .backIndex = backIndex::none,
                                      .closesOnMaskTap = true,
                                      .onClose = close});
  const Prefab root = popup.add(fabs().create("createArmyAward"));
  root.setY(fabs().number("resultAwardDrop"));
  root["_gRole"].add(newImage(concat(cardArt, "role/", generalID, ".png")));
  root["_gLable"].add(newImage(concat(cardArt, "lable/", generalID, ".png")));
  // An id the model does not hold falls back to a default General, so the popup still opens and
  // the end iterator is not read.
  const auto general = model.tArmy.find(generalID);
  const General shown = general == model.tArmy.end() ? General{} : general->second;
  root.rich("_rtxtTip1")
      .format("成功招募将领 <text size = 24 color = '6cff00' isFull = 1>{1}x{2}</text>", shown.name, 1);
  // This count is the model's total for the general, while the line above has a fixed 1 for the
  // single recruit.
  root.rich("_rtxtTip2")
      .format(
          "当前【<text size = 20 color = '6cff00' isFull = 1>{1}</text>】 数量：<text size = 20 color = "
          "'6cff00' "
          "isFull = 1>{2}</text>",
          shown.name, shown.count);
  root.rich("_rtxtTip3")
      .format("我的军力：<text size = 20 color = '6cff00' isFull = 1>{1}</text>", model.iMyArmyPower);
  return popup;
}

Popup showRecruitResultAll(Node view, const RaiseArmyViewModel& model, const std::vector<GeneralCount>& drawn,
                           Callback close) {
  const Prefab frame = fabs().create("createArmyAwardAll");
  // Filled with recruitGain for the drawn list, not with iMyArmyPower as in the single popup.
  frame.fill("_rtxtMyArmyPower", recruitGain(drawn, model.tArmy));
  return showReveal({.parent = view,
                     .maskAlpha = 0.8,
                     .frame = frame,
                     .count = int(drawn.size()),
                     .rowStep = fabs().number("resultCardRowStep"),
                     .addCard =
                         [&model, drawn](Node slot, int at, bool isSkipped) {
                           // Cards are made one at a time as the reveal reaches them, so the
                           // lambda keeps its own copy of drawn; at counts from 0. The model is
                           // held by reference and must outlast the reveal.
                           const ArmyCard& card = createArmyCard(model, drawn[size_t(at)].id);
                           slot.add(card.root()).setScale(fabs().number("resultCardScale"));
                           // A skipped reveal gives the card a different effect from one that is
                           // dealt in its turn.
                           if (isSkipped) return card.showEffect_5();
                           card.showEffect_3();
                         },
                     .onClose = close});
}

Prefab createMissionPayLabel(int64_t pay) {
  const Prefab label = fabs().create("createMissionEffect");
  label.fill("_txtNum", pay);
  // Measured after the fill, since the text's width depends on the number: a text 60 wide gives a
  // background of 60 plus the padding.
  label["_imgBg"].setWidth(label["_txtNum"].width() + fabs().number("resultCountPadding"));
  return label;
}

// Wires no button and passes no close callback; the popup is set to close on a tap on the mask,
// and nothing here waits for it.
Popup showOneKeyMissionAward(Node parent, int64_t pay) {
  const Popup popup =
      gUI::openPopup({.parent = parent, .backIndex = backIndex::none, .closesOnMaskTap = true});
  popup.add(fabs().create("createOneKeyMissionAward")).fill("_rtxtAward", pay);
  return popup;
}

}  // namespace raiseArmy
