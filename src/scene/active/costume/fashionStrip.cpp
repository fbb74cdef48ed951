#include "scene/active/costume/fashionStrip.hpp"

#include <algorithm>

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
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

constexpr char dir[] = "assets/newImage/scene/clothChange/";
constexpr double swipe = 50, figureScale = 1.2;
constexpr Millis slide = 500ms;
constexpr Size iconBox{110, 130};

std::string art(std::string_view name) { return concat(dir, name); }

Node effect(Node parent, const gUI::EffectOptions& options, Point at, double scale = 1) {
  const Node sprite = parent.add(gUI::createEffectSprite(options));
  sprite.at(at).setScale(scale).setAdditive();
  return sprite;
}

}  // namespace

FashionStrip::FashionStrip(Node view, Node main, ClothChangeViewModel& model, FrameHooks hooks)
    : view_(view), main_(main), model_(model), hooks_(std::move(hooks)) {
  main.add(newImage(art("imgShadow.png"))).at(375, 940);
  const Node figures = newGroup(main);
  figure_ = figures.add(newContainer(750, 1000)).at(375, 640);
  effect_ = newGroup(figures);
  tip_ = newGroup(figures);
  role_ = main.add(gUI::newSkeletalRole({.sprineName = "clothChange", .x = 375, .y = 660}));
  dim_ = newGroup(main);
  main.add(newImage(art("desk.png"))).setAnchor(0.5, 1).at(375, 1334);
  main.add(newImage(art("imgTipBg.png"))).at(375, 1057);
  main.add(newText("点击时装预览效果", {.size = 18, .color = Color::hex(0x9c9c9b)})).at(375, 1057);
  strip_ = newGroup(main).at(0, 950);
  const Node area = main.add(newRect(750, 950)).at(375, 620).setAlpha(0).setHitTestable();
  area.onTouch([this](const Touch& touch) {
    onTouch(touch);
    return true;
  });
  main.add(newImage(art("left.png"))).at(40, 500);
  main.add(newImage(art("right.png"))).at(710, 500);
  centre_ = model_.tListCloth.size() / 2 + 1;
  refreshIcon(false);
}

const FashionRow& FashionStrip::rowOf(int fashionID) const {
  static const FashionRow none;
  const auto found = model_.tClothInfo.find(fashionID);
  return found == model_.tClothInfo.end() ? none : found->second;
}

void FashionStrip::refreshIcon(bool isDrawing) {
  strip_.removeChildren();
  strip_.setX(0);
  std::vector<Node> items;
  for (size_t at = 0; at < model_.tListCloth.size(); ++at) {
    const bool isSelected = at + 1 == centre_;
    items.push_back(buildItem(model_.tListCloth[at], isSelected, isDrawing));
    if (!isSelected) itemWidth_ = items.back().width();
  }
  if (items.empty()) return;
  layout::centerInXmidAnchor(items.size() % 2 == 1 ? 375 : 375 - itemWidth_ / 2, items);
}

Node FashionStrip::buildItem(const FashionRow& row, bool isSelected, bool isDrawing) {
  const Node item = newGroup(strip_);
  const Node artGroup = newGroup(item);
  artGroup.add(newImage(concat(dir, "btn", row.kind, isSelected ? "_over.png" : ".png"))).setAnchor(0.5, 1);
  const Node icon = artGroup.add(
      gFileCache::creatDefaultImg({.loadType = gFileCache::LoadType::cloth, .zipID = row.id, .imgType = 2})
          .node);
  // The default stands in at the size of a whole figure.
  icon.at(0, -115).setScale(std::min({1.0, iconBox.width / icon.width(), iconBox.height / icon.height()}));
  if (std::ranges::count(model_.tSpcialHaveGet, row.id) > 0)
    artGroup.add(newImage("assets/newImage/common/tip/tip11.png")).at(0, -100).setScale(0.7);
  const Node plate = newGroup(item).at(0, isSelected ? -35 : -25);
  const Node name = newText(concat(row.number, " ", propModel::getPropName(row.id)),
                            {.size = 22, .color = Color::hex(0xffebba)});
  plate.add(cui::newSprite9Image({.path = art("nameBg2.png"), .width = name.width() + 25}));
  plate.add(name);
  if (!isSelected) return item;
  artGroup.setScale(1.15);
  const Node glow = artGroup.add(newContainer(140, 140)).at(0, -100);
  if (isDrawing) {
    effect(glow, {.name = "clothChange/clothDrawEffect", .time = 2000ms, .loop = 0}, {0, -20});
  } else if (row.isLimited()) {
    effect(glow, {.name = "clothChange/clothDrawEffect2", .time = 2000ms, .loop = 0}, {0, -20}, 1.8);
    effect_.removeChildren();
    effect(effect_, {.name = "clothChange/clothSelectEffect", .time = 1000ms}, {375, 487}).setScale(1, 1.6);
  } else {
    // Where the clip stands: inside it, 100 higher, only its lower edge would show.
    artGroup.add(newImage(art("light.png"))).at(0, -100).setAdditive();
  }
  refreshBody(row.id);
  if (!isDrawing) refreshRoleTip(row);
  return item;
}

void FashionStrip::refreshBody(int fashionID) {
  figure_.removeChildren();
  PlayerLook look = PlayerLook::own();
  look.fashionID = fashionID;
  const userModel::Body body = figure_.add(userModel::createBody(look));
  body.at(0, -100).setScale(figureScale);
  if (!body.isClothShown()) body.setMask(art("mask1.jpg")).setMaskPose({.y = 130});
}

void FashionStrip::refreshRoleTip(const FashionRow& row) {
  tip_.removeChildren();
  tip_.add(newImage(art("imgTipBg2.png"))).at(630, 720);
  tip_.add(newImage(concat(dir, "tip", row.kind, ".png"))).at(630, 655).setScale(0.7);
  const Color color = Color::hex(0xe2dacb);
  tip_.add(newText("1、活动期间强制穿戴", {.size = 20, .color = color})).setAnchor(0, 0.5).at(535, 700);
  tip_.add(newText(concat("2、有效期：", validDays(Prop::of(row.id).expiredSeconds), "天"),
                   {.size = 20, .color = color}))
      .setAnchor(0, 0.5)
      .at(535, 740);
}

void FashionStrip::onTouch(const Touch& touch) {
  if (isBusy_) return;
  const double by = touch.position.x - pressX_;
  switch (touch.phase) {
    case Touch::Phase::began:
      pressX_ = touch.position.x;
      isArmed_ = true;
      return;
    case Touch::Phase::moved:
      if (!isArmed_ || (by >= -swipe && by <= swipe)) return;
      isArmed_ = false;
      return moveIcon(by < -swipe);
    case Touch::Phase::ended:
      if (std::exchange(isArmed_, false) && by >= -swipe) moveIcon(touch.position.x >= 375);
      return;
    case Touch::Phase::cancelled: isArmed_ = false;
  }
}

void FashionStrip::rotate(bool isNext) {
  auto& list = model_.tListCloth;
  if (isNext)
    std::rotate(list.begin(), list.begin() + 1, list.end());
  else
    std::rotate(list.rbegin(), list.rbegin() + 1, list.rend());
}

void FashionStrip::moveIcon(bool isNext) {
  if (model_.tListCloth.empty()) return;
  rotate(isNext);
  gMusic::playEffect("refurbish");
  const Node blocker = cui::newMaskLayer(view_);
  isBusy_ = true;
  strip_.to(
      {.time = slide, .x = strip_.x() + (isNext ? -itemWidth_ : itemWidth_), .onComplete = [this, blocker] {
         blocker.removeSelf();
         isBusy_ = false;
         refreshIcon(false);
       }});
}

void FashionStrip::animateDraw(int drawn) {
  const int rows = static_cast<int>(model_.tListCloth.size() / 3);
  const int steps = rollSteps(model_.tListCloth, centre_, drawn);
  role_.clearTrack(0).setAnimationByName(0, "idle1", false);
  main_.after(1800ms, [this] {
    role_.setAnimationByName(0, "idle2", false);
    cui::newMaskLayer(dim_, 0).to({.time = 1000ms, .alpha = 0.3});
  });
  if (rows == 0) return showResult(drawn);
  rotate(true);
  isBusy_ = true;
  roll(1, steps, [this, drawn] {
    hooks_.refreshCost();
    main_.after(500ms, [this, drawn] {
      role_.setAnimationByName(0, "idle3", false);
      dim_.removeChildren();
      main_.after(1700ms, [this, drawn] { showResult(drawn); });
    });
  });
}

void FashionStrip::roll(int step, int steps, Callback done) {
  const RollStep timing = rollTimings(steps, static_cast<int>(model_.tListCloth.size() / 3))[step - 1];
  strip_.to({.time = Millis(timing.time),
             .delay = Millis(timing.delay),
             .x = strip_.x() - itemWidth_,
             .onComplete = [this, step, steps, done] {
               refreshIcon(true);
               gMusic::playEffect("iconLight");
               if (step < steps) {
                 rotate(true);
                 return roll(step + 1, steps, done);
               }
               isBusy_ = false;
               const Node selected = strip_.children()[centre_ - 1];
               animations::zoomObject(selected);
               selected.children().front().add(newImage(art("bottomLight.png"))).at(0, -70).setAdditive();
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
  const Node overlay = newGroup(view_).setAlpha(0);
  const Node blocker = cui::newMaskLayer(overlay);
  overlay.add(newImage(art("bg2.jpg"))).at(_MW, _MH).setSize(_W, _H);
  overlay.add(newImage("assets/newImage/scene/newFeast/image/bg3.png")).at(_MW, _MH);
  overlay
      .add(newText(
          "大人换上一身寻常便服，辞别府中上下，悄然走入京城的街巷市井，一路察访百姓的衣食冷暖与民间疾苦。",
          {.size = 22, .color = gColor::black, .width = 550, .lineSpacing = 13}))
      .at(_MW, _MH - 20);
  overlay.to({.time = 800ms, .alpha = 1});
  overlay.after(2000ms, [this, overlay, blocker, drawn] {
    gNewUI::showRoof(1);
    if (!blocker) return;
    dim_.removeChildren();
    if (rowOf(drawn).isLimited()) {
      model_.owed.pay({Award::prop(drawn)});
      model_.tSpcialHaveGet.push_back(drawn);
    }
    refreshIcon(false);
    hooks_.lift();
    overlay.to({.time = 800ms, .alpha = 0, .onComplete = [overlay] { overlay.removeSelf(); }});
  });
}

}  // namespace costume
