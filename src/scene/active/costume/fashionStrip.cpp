/*
 * Draws the row of fashions with the centre one worn by the player's figure, turns it on swipes
 * and taps, and plays the draw. The order of the fashions lives in the view model: a turn rotates
 * that list, slides the old items by one width and rebuilds them at the starting position. A draw
 * repeats this step until its roll is done, then leads through the result card to the travel
 * overlay, where the award is settled. While the strip slides, `isBusy_` keeps touches out.
 */
#include "scene/active/costume/fashionStrip.hpp"

#include <algorithm>

#include "cUI/cui.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "scene/active/costume/lookCard.hpp"
#include "scene/active/costume/roll.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace costume {
namespace {

constexpr Millis slide = 500ms;

const PrefabModule& fabs() {
  static const PrefabModule module = gFabsMgr("active.costume.fashionFabs");
  return module;
}

Node effect(Node parent, const gUI::EffectOptions& options, Point at, double scale = 1) {
  const Node sprite = parent.add(gUI::createEffectSprite(options));
  sprite.at(at).setScale(scale).setAdditive();
  return sprite;
}

}  // namespace

FashionStrip::FashionStrip(Node view, Node main, ClothChangeViewModel& model, FrameHooks hooks)
    : view_(view), main_(main), model_(model), hooks_(std::move(hooks)) {
  stage_ = main.add(fabs().create("createClothStrip"));
  const Prefab& stage = stage_;
  // Id 0 means that no fashion has been tipped yet. The bindings check it first, so that neither a
  // picture nor a prop is looked up for it.
  const auto isTipped = [this] { return tipped_.id != 0; };
  stage.bind(
      {{"hasTip", isTipped},
       {"tipArt",
        [this, isTipped] { return isTipped() ? fabs().picture("tip", {{"kind", tipped_.kind}}) : ""; }},
       {"tipDays",
        [this, isTipped] { return isTipped() ? validDays(Prop::of(tipped_.id).expiredSeconds) : 0; }}});
  figure_ = stage["_gFigure"];
  effect_ = stage["_gEffect"];
  dim_ = stage["_gDim"];
  strip_ = stage["_gStrip"];
  stripX_ = strip_.x();
  const Point roleAt = fabs().point("roleAt");
  role_ =
      stage["_gRole"].add(gUI::newSkeletalRole({.sprineName = "clothChange", .x = roleAt.x, .y = roleAt.y}));
  stage["_rectTouch"].setHitTestable().onTouch([this](const Touch& touch) {
    onTouch(touch);
    return true;
  });
  // Counts from 1. Of 7 items it is the 4th, the true middle; of 6 it is again the 4th, the right
  // one of the middle pair.
  centre_ = model_.tListCloth.size() / 2 + 1;
  rebuildStrip(false);
}

const FashionRow& FashionStrip::rowOf(int fashionID) const {
  static const FashionRow none;
  const auto found = model_.tClothInfo.find(fashionID);
  return found == model_.tClothInfo.end() ? none : found->second;
}

void FashionStrip::rebuildStrip(bool isDrawing) {
  strip_.removeChildren();
  // A slide leaves the strip one item width off. As the list has been turned by one as well,
  // resetting the position shows the fashions where the slide left them.
  strip_.setX(stripX_);
  std::vector<Node> items;
  for (size_t at = 0; at < model_.tListCloth.size(); ++at) {
    const bool isSelected = at + 1 == centre_;
    items.push_back(buildItem(model_.tListCloth[at], isSelected, isDrawing));
    // Measured on an unselected item because the selected one has enlarged art. The same width is
    // the length of every slide.
    if (!isSelected) itemWidth_ = items.back().width();
  }
  if (items.empty()) return;
  const double mid = fabs().number("midX");
  // An even row has no middle item, so it shifts left by half an item: of 6, the gap between the
  // 3rd and 4th goes to `mid - itemWidth_ / 2`, which puts the selected 4th on `mid`.
  layout::centerInXmidAnchor(items.size() % 2 == 1 ? mid : mid - itemWidth_ / 2, items);
}

Node FashionStrip::buildItem(const FashionRow& row, bool isSelected, bool isDrawing) {
  const Prefab item = strip_.add(fabs().create(
      "createStripItem",
      {{"kind", row.kind},
       {"plateArt", fabs().picture(isSelected ? "selectedPlate" : "plate", {{"kind", row.kind}})},
       {"isStampHidden", std::ranges::count(model_.tSpcialHaveGet, row.id) == 0},
       {"plateY", fabs().number(isSelected ? "selectedPlateY" : "normalPlateY")},
       {"number", row.number},
       {"name", propModel::getPropName(row.id)}}));
  const Node icon = item["gArt/gIcon"].add(
      gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::cloth, .zipID = row.id, .imgType = 2})
          .node);
  // The default stands in at the size of a whole figure.
  const Point box = fabs().point("iconBox");
  // Shrinks the icon to the box but never enlarges it: one twice as wide as the box, and not too
  // high, gets 0.5, while a smaller one stays at 1.0.
  icon.setScale(std::min({1.0, box.x / icon.width(), box.y / icon.height()}));
  item["gPlate/imgPlate"].setWidth(item["gPlate/txtName"].width() + fabs().number("namePadding"));
  // The rest is for the centre item alone and reaches beyond it, since it also dresses the large
  // figure and sets the tip.
  if (!isSelected) return item;
  const Node art = item["gArt"];
  art.setScale(fabs().number("selectedScale"));
  const Node glow = item["gArt/gGlow"];
  const Point glowAt = fabs().point("glowEffectAt");
  if (isDrawing) {
    effect(glow, {.name = "clothChange/clothDrawEffect", .time = 2000ms, .loop = 0}, glowAt);
  } else if (row.isLimited()) {
    effect(glow, {.name = "clothChange/clothDrawEffect2", .time = 2000ms, .loop = 0}, glowAt,
           fabs().number("limitedGlowScale"));
    // Emptied first, or each rebuild with a limited fashion in the centre would stack another
    // effect.
    effect_.removeChildren();
    const Point stretch = fabs().point("selectEffectScale");
    effect(effect_, {.name = "clothChange/clothSelectEffect", .time = 1000ms}, fabs().point("selectEffectAt"))
        .setScale(stretch.x, stretch.y);
  } else {
    // Where the clip stands: inside it, 100 higher, only its lower edge would show.
    art.add(newImage(fabs().picture("light"))).at(fabs().point("lightAt")).setAdditive();
  }
  dress(row.id);
  // During a roll the tip keeps its former fashion, until a rebuild with `isDrawing` false.
  if (!isDrawing) showTip(row);
  return item;
}

void FashionStrip::dress(int fashionID) {
  figure_.removeChildren();
  PlayerLook look = PlayerLook::own();
  look.fashionID = fashionID;
  const userModel::Body body = figure_.add(userModel::createBody(look));
  body.at(fabs().point("bodyAt")).setScale(fabs().number("bodyScale"));
  if (!body.isClothShown())
    body.setMask(fabs().picture("bodyMask")).setMaskPose({.y = fabs().number("bodyMaskY")});
}

void FashionStrip::showTip(const FashionRow& row) {
  tipped_ = row;
  // The tip's picture and days are bindings on the stage and have to be evaluated again for the
  // new row.
  stage_.update();
}

void FashionStrip::onTouch(const Touch& touch) {
  if (isBusy_) return;
  const double by = touch.position.x - pressX_, swipe = fabs().number("swipe");
  switch (touch.phase) {
    case Touch::Phase::began:
      pressX_ = touch.position.x;
      isArmed_ = true;
      return;
    case Touch::Phase::moved:
      // Passing the threshold disarms the press, so one drag turns the strip only once. With a
      // threshold of 20, a move of -21 goes on to the next fashion, 21 goes back, and anything
      // between waits for the release.
      if (!isArmed_ || (by >= -swipe && by <= swipe)) return;
      isArmed_ = false;
      return moveIcon(by < -swipe);
    case Touch::Phase::ended:
      // Still being armed means that no swipe was made, so this is a tap: from the middle
      // rightwards it goes on, left of it back. `exchange` disarms the press whatever the test
      // gives.
      if (std::exchange(isArmed_, false) && by >= -swipe) moveIcon(touch.position.x >= fabs().number("midX"));
      return;
    case Touch::Phase::cancelled: isArmed_ = false;
  }
}

void FashionStrip::moveIcon(bool isNext) {
  if (model_.tListCloth.empty()) return;
  // The list turns at once while the old items are still on the stage; they only slide, and the
  // new order appears with the rebuild.
  model_.turnStrip(isNext);
  gMusic::playEffect("refurbish");
  const Node blocker = cui::newMaskLayer(view_);
  isBusy_ = true;
  strip_.to(
      {.time = slide, .x = strip_.x() + (isNext ? -itemWidth_ : itemWidth_), .onComplete = [this, blocker] {
         blocker.removeSelf();
         isBusy_ = false;
         rebuildStrip(false);
       }});
}

void FashionStrip::animateDraw(int drawn) {
  const int rows = static_cast<int>(model_.tListCloth.size() / 3);
  // Counted from the present order, so it has to come before the first turn below.
  const int steps = rollSteps(model_.tListCloth, centre_, drawn);
  role_.clearTrack(0).setAnimationByName(0, "idle1", false);
  main_.after(1800ms, [this] {
    role_.setAnimationByName(0, "idle2", false);
    cui::newMaskLayer(dim_, 0).to({.time = 1000ms, .alpha = 0.3});
  });
  // The division drops the remainder, so fewer than 3 entries give 0. Then nothing rolls and the
  // result is shown straight away.
  if (rows == 0) return showResult(drawn);
  // Every slide needs its turn made beforehand. This one is for step 1 and `roll` makes the rest,
  // so 3 steps turn the list 3 times.
  model_.turnStrip(true);
  isBusy_ = true;
  roll(1, steps, [this, drawn] {
    hooks_.showCost();
    main_.after(500ms, [this, drawn] {
      role_.setAnimationByName(0, "idle3", false);
      dim_.removeChildren();
      main_.after(1700ms, [this, drawn] { showResult(drawn); });
    });
  });
}

void FashionStrip::roll(int step, int steps, Callback done) {
  // Steps count from 1, so step 1 reads index 0. The timing is copied because the list it comes
  // from is a temporary.
  const RollStep timing = rollTimings(steps, static_cast<int>(model_.tListCloth.size() / 3))[step - 1];
  strip_.to({.time = Millis(timing.time),
             .delay = Millis(timing.delay),
             .x = strip_.x() - itemWidth_,
             .onComplete = [this, step, steps, done] {
               rebuildStrip(true);
               gMusic::playEffect("iconLight");
               if (step < steps) {
                 model_.turnStrip(true);
                 return roll(step + 1, steps, done);
               }
               isBusy_ = false;
               // Looked up after the rebuild, which has just replaced every item; `centre_` counts
               // from 1, the children from 0.
               const Node selected = strip_.children()[centre_ - 1];
               animations::zoomObject(selected);
               selected.children()
                   .front()
                   .add(newImage(fabs().picture("landedLight")))
                   .at(fabs().point("landedLightAt"))
                   .setAdditive();
               done();
             }});
}

void FashionStrip::showResult(int drawn) {
  gNewUI::showRoof(0);
  const FashionRow& row = rowOf(drawn);
  openFashionCard(view_, drawn, row.isLimited(), [this, drawn] { travel(drawn); });
}

void FashionStrip::travel(int drawn) {
  gNewUI::showRoof(0);
  const Prefab overlay = view_.add(fabs().create("createTravel"));
  const Node blocker = overlay["_dim"];
  overlay.setAlpha(0).to({.time = 800ms, .alpha = 1});
  overlay.after(2000ms, [this, overlay, blocker, drawn] {
    gNewUI::showRoof(1);
    if (!blocker) return;
    dim_.removeChildren();
    // Settled before the rebuild, because a limited fashion's stamp is drawn from
    // `tSpcialHaveGet`, which this call extends.
    model_.settleDrawn(drawn);
    rebuildStrip(false);
    hooks_.lift();
    overlay.to({.time = 800ms, .alpha = 0, .onComplete = [overlay] { overlay.removeSelf(); }});
  });
}

}  // namespace costume
