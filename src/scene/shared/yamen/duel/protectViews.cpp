/*
 * Plays the entrance of a servant who comes to help as a timed sequence, and shows a card whose
 * art, title, line and sound all follow from one win flag. `protectFight` builds the intro under
 * the court's parent and gives the same `finish` closure to the end of the sequence and to a tap
 * on the dimmed backdrop, so whichever comes first ends it. The card is a popup that hands its
 * `onClose` back to the caller when it closes.
 */
#include "scene/shared/yamen/duel/protectViews.hpp"

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "platform/time/sequence.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/art.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

constexpr Millis skipAfter = 500ms, lingerTime = 1000ms, effectTime = 1300ms;

// Slides a hidden node in from an offset.
void slideFrom(Node node, double dx, double dy, Millis time, Callback done = {}) {
  // The layout position is read before the node is shifted, since it is where the slide must end.
  // With `dx = _W` the node starts one screen width off and comes back to its own x.
  const Point rest = node.position();
  node.moveBy(dx, dy).show().to({.time = time, .x = rest.x, .y = rest.y, .onComplete = done});
}

void play(Prefab intro, Callback finish) {
  Sequence(intro)
      .await([intro](Callback next) { slideFrom(intro["_imgBand1"], -_W, _H / 3, 200ms, next); })
      .call([intro] {
        gMusic::playEffect("crash");
        intro["_dim"].show();
      })
      .await([intro](Callback next) { slideFrom(intro["_gMasked"], _W / 2, -_H / 3, 200ms, next); })
      .call([intro] {
        // None of the tweens in this step is awaited. The longest takes 1500 ms, while the 1300 ms
        // effect and the 1000 ms linger after it take 2300 ms, so they have run out before
        // `finish`.
        intro["_gAfter"].show().to({.time = 1500ms, .scale = 2, .alpha = 0, .ease = Ease::outExpo});
        slideFrom(intro["_imgBand2"], _W, 0, 150ms);
        intro["_gBadge"].show().setScale(3.5).to({.time = 250ms, .scale = 1});
        slideFrom(intro["_gPlayer"], -_W, 0, 150ms);
        slideFrom(intro["_gNote"], _W, 0, 150ms);
      })
      .await([intro](Callback next) {
        intro["_gEffect"].add(
            gUI::createEffectSprite({.name = "yuanjunLX", .time = effectTime, .onComplete = next}));
      })
      .wait(lingerTime)
      .play(finish);
}

}  // namespace

void protectFight(const Court& court, const yamen::ProtectIntro& tInfo, Callback done) {
  const Node group = court.parent().add(newGroup());
  holdFlag(group, PlayerFlag::isPlay, false);
  const Node mask = group.add(cui::newMaskLayer(1)).at(_MW, _MH);
  const Prefab intro = group.add(duel::createPiece("createProtectIntro"));
  intro["_gAfter"].add(servantModel::createFullBody(tInfo.servantID, tInfo.skinID));
  intro["_gMasked"].add(servantModel::createFullBody(tInfo.servantID, tInfo.skinID));
  intro["_gName"].add(servantModel::createImageName(tInfo.servantID, "name3"));
  intro.bind({{"player", [name = tInfo.name] { return name; }}});

  // The next view is built before this one goes, so that the player's flag stays held between them.
  const auto finish = [group, mask, done, isDone = std::make_shared<bool>(false)] {
    // The sequence and the tap handler hold separate copies of this closure, so the flag sits
    // behind a shared pointer; a plain captured bool would let each copy run `done`.
    if (*isDone) return;
    *isDone = true;
    mask.removeSelf();
    if (done) done();
    group.removeSelf();
  };
  play(intro, finish);
  // Taps count from 500 ms on. By then the first 200 ms slide is over and `_dim`, the node that
  // takes them, has been shown.
  group.after(skipAfter, [intro, finish] {
    intro["_dim"].onTap([finish](const Touch&) {
      finish();
      return true;
    });
  });
}

// Returns the card inside the popup, not the popup itself.
Node protectEndView(const Court& court, bool isWon, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = court.parent(),
                                      .maskAlpha = 0.6,
                                      .backIndex = backIndex::none,
                                      .motion = PopupOptions::Motion::popIn,
                                      .closesOnMaskTap = true,
                                      .armDelay = 500ms,
                                      .closeSound = "",
                                      .onClose = onClose});
  const Prefab view = popup.add(duel::createPiece("createProtectEnd"));
  view.bind({{"endArt", [isWon] { return isWon ? "wonEnd" : "lostEnd"; }},
             {"endTitle", [isWon] { return isWon ? "wonEndTitle" : "lostEndTitle"; }},
             {"endLine", [isWon] {
                return isWon ? "恭喜大人击退敌方援军，该援军保护已失效！" : "虽败犹荣，该援军保护已失效！";
              }}});
  gMusic::playEffect(isWon ? "fight_success" : "fight_fail");
  if (isWon)
    view.add(particleDesigner::newEmitter("assets/particle/4.json")).at(view["_imgTitle"].position());
  return view;
}

}  // namespace yamen
