// The target's show: two looks, a veil over each, a shuffle, a pick and the look that the awards chose.
#include "gamelib/media/skeletalRole.hpp"
#include "platform/display/image.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/findChouheung/config.hpp"
#include "scene/active/findChouheung/effects.hpp"
#include "scene/active/findChouheung/oneView.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace findChouheung {
namespace {

// One leg of a swap; a swap is a leg over and a leg back, 840 ms.
constexpr Millis swapLeg = 420ms;
// The wipe runs upwards: at 90 it covers a look, at -220 it shows it whole, at 200 it has covered it again.
void maskAt(Node picture, double y) {
  picture.setMask(Resource(fabs().picture("wipe"))).setMaskPose({.y = y, .yScale = -1});
}

// The group carries picture and shadow together, so that the veil effect can be laid over the pair
// while each of them still changes by itself.
struct Look {
  Node group, picture, shadow;
};

// Adds the same image twice: tinted black, the upper one hides the picture as a silhouette until
// its alpha goes to 0. The picture's mask starts at -220, whole, ready to be wiped later.
Look standLook(Node holder, TargetLook which, double x) {
  const Node group = newGroup(holder).at(x, 0);
  const Node picture = group.add(newImage(look(which)));
  maskAt(picture, -220);
  const Node shadow = group.add(newImage(look(which)));
  shadow.setTint(Color::black());
  return {group, picture, shadow};
}

// Both figures cross and come back on each count, so they end where they began; three counts take
// 3 * 2 * 420 = 2520 ms. Only a's sequence carries the callback, since b's runs the same time
// beside it and a second callback would double the recursion.
void swap(Node a, Node b, int times, Callback done) {
  if (times == 0) return done();
  const double ax = a.x(), bx = b.x();
  Sequence(a).to(a, {.time = swapLeg, .x = bx}).to(a, {.time = swapLeg, .x = ax}).play([a, b, times, done] {
    swap(a, b, times - 1, done);
  });
  Sequence(b).to(b, {.time = swapLeg, .x = ax}).to(b, {.time = swapLeg, .x = bx}).play();
}

// Reveals the look that was not chosen, stamps it, plays the hit and then puts the chosen look in
// its place. The stamp is awaited rather than timed, so the hit cannot start before it is done.
void finale(std::shared_ptr<OneView> view, Skeleton hit, TargetLook choice) {
  const Prefab root = view->root;
  const Node role = root["_gRole"];
  role.removeChildren();
  const Skeleton veil = role.add(gUI::newSkeletalRole(
      {.sprineName = "chouheung/redveil", .scale = fabs().number("veilScale"), .isAutoContrl = false}));
  veil.setAnimationByName(0, "idle1", false);
  const bool isLight = choice == TargetLook::light;
  const Node first = role.add(newImage(look(isLight ? TargetLook::heavy : TargetLook::light)));
  maskAt(first, 90);
  // Kept invisible until the veil has played for 550 ms, the same wait as in liftVeil.
  first.setAlpha(0);
  const PrefabModule layout = fabs();
  const Node stamp = root["_gSkinAni"]
                         .add(newImage(layout.picture("pickStamp", {{"choice", static_cast<int>(choice)}})))
                         .hide();
  stamp.at(layout.point("pickStampAt"));
  Sequence(role)
      .wait(550ms)
      .call([first] { first.setAlpha(1); })
      .to(first, {.time = 800ms, .maskY = -220})
      .await([stamp](Callback next) { animations::seal(stamp, {.onComplete = next}); })
      .call([hit, isLight] {
        gMusic::playEffect(isLight ? "fist" : "kick");
        hit.show();
        hit.setAnimationByName(0, isLight ? "idle" : "idle1", false);
      })
      .wait(3000ms)
      .play([view, role, choice] {
        // Takes the stamp, the pick prompt and the hit with it, as all three are its children.
        view->root["_gSkinAni"].removeSelf();
        role.removeChildren();
        role.add(newImage(look(choice)));
        view->root["_gBeautyName"].add(newImage(fabs().picture("beautyName", {{"level", targetLevel}})));
        showPetals(view->root.parent());
        showAwards(view->root);
        view->root["_gChat"].show();
        animations::popIn(view->root["_gChat"]);
        // Set last, when the look, the awards and the chat are in place.
        view->isFinished = true;
      });
}

// Both veiled figures breathe until one is picked; the pick takes one tap.
void offerPick(std::shared_ptr<OneView> view, Node left, Node right, Skeleton hit, TargetLook choice) {
  const Node hints = view->root["_gSkinAni"];
  const Node prompt = hints.add(createPiece("createPromptPick"));
  const Task breaths[] = {animations::breathingScale(left), animations::breathingScale(right)};
  // Shared by both handlers; a flag of its own for each would let the second figure be picked too.
  const auto isPicked = std::make_shared<bool>(false);
  for (const Node figure : {left, right}) {
    figure.onTap([=](const Touch&) {
      // exchange gives back the old value: false for the first tap, which goes on, and true for
      // later ones, which end here.
      if (std::exchange(*isPicked, true)) return true;
      prompt.hide();
      // The breathing also drives the scale, so it has to stop before the figure is brought to
      // scale 1.
      for (const Task breath : breaths) breath.cancel();
      (figure == left ? right : left).removeSelf();
      figure.cancelTweens();
      // Which figure was tapped decides only which one slides to the middle; choice is passed on
      // unchanged.
      Sequence(figure).to(figure, {.time = 300ms, .x = 0, .scale = 1}).play([view, hit, choice] {
        finale(view, hit, choice);
      });
      return true;
    });
  }
}

}  // namespace

// Runs on one timeline: the shadows fade from 1000 ms, the tips come at 1500, the veils at 2300
// and the shuffle at 3000, so the pick is offered about 5520 ms in. choice is only handed along
// until finale uses it.
void runTargetShow(std::shared_ptr<OneView> view, TargetLook choice) {
  const Prefab root = view->root;
  const PrefabModule layout = fabs();
  root["_gBg"].add(newImage(layout.picture("targetBack")));
  const Node role = root["_gRole"], hints = root["_gSkinAni"];
  const double lookX = layout.number("lookX"), tipY = layout.number("lookTipY");
  const Look looks[] = {standLook(role, TargetLook::light, -lookX),
                        standLook(role, TargetLook::heavy, lookX)};
  const Node tips[] = {hints.add(newImage(layout.picture("lookTipA"))).at(-lookX, tipY),
                       hints.add(newImage(layout.picture("lookTipB"))).at(lookX, tipY)};
  Sequence(role)
      .wait(1000ms)
      .call([looks] {
        for (const Look& each : looks) each.shadow.to({.time = 500ms, .alpha = 0});
      })
      .wait(500ms)
      .call([hints, tips] {
        hints.show();
        hints.add(createPiece("createPromptRemember"));
        for (const Node tip : tips) animations::zoomObject(tip);
      })
      .wait(800ms)
      .call([hints, looks, veilScale = layout.number("veilScale")] {
        // Clears the tips and the reminder now, because hit joins the same node later and has to
        // stay there until finale plays it.
        hints.removeChildren();
        for (const Look& each : looks) {
          playEffect(each.group, "redveil", 700ms, 1, true).setScale(veilScale);
          // The wipe starts 200 ms after the veil and would take 1300 ms, but the next step
          // removes the looks 700 ms after the veil's start, 500 ms into the wipe.
          each.group.after(200ms, [picture = each.picture] { picture.to({.time = 1300ms, .maskY = 200}); });
        }
      })
      .wait(700ms)
      .call([view, role, hints, choice, lookX, layout] {
        // Both looks give way to the same portrait, so nothing in the pictures tells the two
        // figures apart during the shuffle.
        role.removeChildren();
        const std::string veiled = layout.picture("veiledPortrait");
        const Node left = role.add(newImage(veiled)).at(-lookX, 0);
        const Node right = role.add(newImage(veiled)).at(lookX, 0);
        const Skeleton hit =
            hints.add(gUI::newSkeletalRole({.sprineName = "chouheung/hit1", .isAutoContrl = false}));
        hit.at(0, layout.number("hitY")).hide();
        swap(left, right, 3, [view, left, right, hit, choice] { offerPick(view, left, right, hit, choice); });
      })
      .play();
}

}  // namespace findChouheung
