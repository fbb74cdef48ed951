/*
 * Shows the patrol's tales, each in its own full-screen popup whose closing calls `done`. Wall,
 * gift and raid events share one layout with a speaker and a story, to which each adds its own
 * pictures and result. Taps on the mask drive them: a tap closes the popup, or for gifts first
 * hands over the awards. The introduction has a card of its own, typed out line by line.
 */
#include "scene/active/defendCity/stories.hpp"

#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "model/prop.hpp"
#include "scene/active/defendCity/wallRing.hpp"
#include "scene/shared/story/typedLines.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"
#include "util/stringUtil.hpp"

namespace defendCity {
namespace {

constexpr Millis keystroke = 150ms, entrance = 400ms;
constexpr int portraitCount = 4, backgroundCount = 12;
constexpr std::array raiderPoses{"idle", "idle1", "idle2"};

Popup openScreen(Node parent, Callback done) {
  return gUI::openPopup({.parent = parent,
                         .maskAlpha = 1,
                         .backIndex = backIndex::none,
                         .motion = PopupOptions::Motion::none,
                         .closeSound = "",
                         .onClose = done});
}

Callback closing(Popup popup) {
  return [popup] { popup.close(); };
}

// Taps count only after the 400ms entrance, so a tap while the portrait fades in does not skip the
// tale.
void acceptTaps(Popup popup, Callback onTap) {
  popup.after(entrance, [=] { popup.onMaskTap(onTap); });
}

// `narration` is markup.
Prefab addTale(Popup popup, const std::string& name, const std::string& narration) {
  const Prefab tale = popup.add(createPiece("createWallPlotView"));
  tale["_txtNpcName"].setText(name);
  tale["_rtxtDown1"].setText("      " + narration);
  animations::breathingScale(tale["_txtClickTip"]);
  return tale;
}

Prefab addPlot(Popup popup, const PlotEvent& event, const std::string& ending) {
  const Prefab tale = addTale(popup, event.speaker, event.story + ending);
  // A number outside 1 to 12 loads no picture and leaves _gBg as it was built; portraits work the
  // same way with 1 to 4.
  if (event.background >= 1 && event.background <= backgroundCount)
    tale["_gBg"].add(newImage(art("bg/wallPlotBg/", event.background, ".jpg")));
  if (event.portrait >= 1 && event.portrait <= portraitCount)
    tale["_gNpc"].add(createPiece(concat("createNpc", event.portrait))).from({.time = entrance, .alpha = 0});
  return tale;
}

}  // namespace

void showIntroStory(Node parent, Callback done) {
  const Popup popup = openScreen(parent, done);
  const Node card = popup.add(createPiece("createPlotView"));
  // The typing callback answers the taps until the typing reports its end; then a callback that
  // closes the popup takes its place.
  popup.onMaskTap(story::typeLines(card, keystroke, [popup] { popup.onMaskTap(closing(popup)); }));
}

void showWallEvent(Node parent, const PlotEvent& event, const WallChange& change, Callback done) {
  const Popup popup = openScreen(parent, done);
  const ChangeTexts texts = ChangeTexts::of(change);
  // The same two texts end the story and fill the effect over it. At the level cap the defence
  // text is empty, so only the cap message shows.
  const Prefab tale = addPlot(popup, event, markup::colored(texts.color, texts.level + " " + texts.defence));
  tale["_rtxtEffect1"].setText(markup::colored(texts.color, texts.level));
  tale["_rtxtEffect2"].setText(markup::colored(texts.color, texts.defence));
  animations::upToDisappera(tale["_gEffect"].show());
  acceptTaps(popup, closing(popup));
}

void showGiftEvent(Node parent, const PlotEvent& event, Callback onTaken, Callback done) {
  std::vector<std::string> names;
  // The gifts become one coloured list of name×amount, which fills {1} both in the story's ending
  // and in the speech.
  for (const Award& gift : event.gifts)
    names.push_back(concat(propModel::getPropName(gift.id), "×", gift.amount));
  const std::string gifts = markup::colored("6CFF00", stringUtil::join(names, "，"));

  const Popup popup = openScreen(parent, done);
  const Prefab tale = addPlot(popup, event, stringUtil::format("获得{1}。", gifts));
  tale["_gChat"].show();
  tale["_rtxtChat"].setText(stringUtil::format(event.speech, gifts));
  acceptTaps(popup, [=] {
    // Removing the listener before onTaken() keeps a second tap from taking the gifts twice. The
    // mask still swallows touches until the award effect calls back and closes the popup.
    popup.mask().clearListeners().swallowTouches();
    onTaken();
    tale["_gGifts"].add(gUI::createAwardFullEffect(event.gifts, closing(popup)));
  });
}

void showRaidEvent(Node parent, const Achievement& achievement, int64_t defence, Callback done) {
  gMusic::rePlayBGM("raidFight");
  gMusic::playEffect("enemyCome");
  const Popup popup = openScreen(parent, done);
  const Prefab tale = addTale(popup, achievement.attacker, achievement.story);
  tale["_gBg"].add(newImage(art("bg/imgAchieve.jpg")));
  // Raid kinds 1 to 3 pick idle, idle1 and idle2; at() throws for any other kind.
  tale["_gAnim"]
      .add(gUI::newSkeletalRole({.sprineName = "defendCity/enemy", .isAutoContrl = false}))
      .setAnimationByName(0, raiderPoses.at(achievement.raidKind() - 1), true);
  tale.fill("_rtxtDown2", defence).show();

  const auto showHealth = [tale](int64_t percent) {
    tale.fill("_txtHp", percent).show();
    tale.progress("_progressHp").setValue(percent).show();
  };
  showHealth(100);
  // The bar falls from 100 to a random value between 10 and 50 and is for show: the value reached
  // goes nowhere else.
  animations::changeValue(
      tale, {.fromValue = 100, .toValue = rng::between(10, 50), .time = 4s, .onChange = showHealth});
  acceptTaps(popup, closing(popup));
  // The tale closes by itself one second after the bar stops, if no tap has closed it sooner.
  popup.after(5s, closing(popup));
}

}  // namespace defendCity
