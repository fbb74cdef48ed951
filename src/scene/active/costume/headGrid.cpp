#include "scene/active/costume/headGrid.hpp"

#include <algorithm>

#include "cUI/button.hpp"
#include "cUI/cui.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/active/costume/lookCard.hpp"
#include "scene/active/costume/roll.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace costume {
namespace {

constexpr char dir[] = "assets/image/scene2/headChange/";

std::string art(std::string_view name) { return concat(dir, name); }

Node faceOf(int headID, bool isPressed) {
  const Node face = newGroup();
  face.add(newImage(art(isPressed ? "btnHead_over.png" : "btnHead.png")));
  const Node head = face.add(userModel::createHead({.figureID = headID, .officeLV = 16}));
  head.setScale(0.9).at(8, -10);
  if (isPressed) face.setScale(0.8);
  return face;
}

}  // namespace

HeadGrid::HeadGrid(Node view, Node main, HeadChangeViewModel& model, FrameHooks hooks)
    : view_(view), model_(model), hooks_(std::move(hooks)) {
  const PrefabModule fabs = gFabsMgr("active.costume.headFabs");
  const Prefab stage = main.add(fabs.create("createHeadStage"));
  const Node speech = stage["_gSpeech"];
  const Image bubble = speech.add(cui::newSprite9Image({.path = "assets/image/scene2/show/other/chat.png",
                                                        .width = 330,
                                                        .height = 140,
                                                        .edge = Edges{30, 30, 30, 30}}));
  bubble.setXScale(-1).setAnchor(0.5, 0).at(550, 240);
  const Node said = speech.add(newText(model.npcText, {.size = 20, .width = 310, .lineSpacing = 5}))
                        .setAnchor(0.5, 0)
                        .at(550, 258);
  bubble.setHeight(said.height() + 60);
  stage["_gSmoke"].add(gUI::createEffectSprite({.name = "clan/clansmoke", .time = 5000ms, .loop = 0}));
  const Point size = fabs.point("gridSize");
  grid_ = stage["_gGrid"].add(newScrollView({.width = size.x,
                                             .height = size.y,
                                             .bottomPadding = fabs.number("gridBottomPadding"),
                                             .horizontalScrollDisabled = true}));
  grid_.at(fabs.point("gridAt"));
  buildGrid();
}

void HeadGrid::buildGrid() {
  const Image probe = newImage(art("btnHead.png"));
  const double buttonWidth = probe.width();
  probe.removeSelf();
  const GridPlaces places = placeHeads(static_cast<int>(model_.tSpcialHead.size()),
                                       static_cast<int>(model_.tNormalHead.size()), buttonWidth);
  if (!places.limited.empty()) {
    grid_
        .add(cui::newSprite9Image(
            {.path = art("spcialBg.png"), .height = places.backingHeight, .edge = Edges{50, 50, 50, 50}}))
        .setAnchor(0.5, 0)
        .at(375, 0);
    grid_.add(newImage(art("spcialTip.png"))).at(375, 25);
    grid_.add(newText("限定头像", {.size = 24, .color = Color::hex(0xfffcb2)})).at(375, 25);
  }
  if (places.normalHeader) {
    grid_.add(newImage(art("normalTip.png"))).at(375, *places.normalHeader);
    grid_.add(newText("普通头像", {.size = 22, .color = Color::hex(0x9c9c9b)}))
        .at(375, *places.normalHeader - 13);
  }
  for (size_t at = 0; at < places.limited.size(); ++at) addButton(model_.tSpcialHead[at], places.limited[at]);
  for (size_t at = 0; at < places.normal.size(); ++at) addButton(model_.tNormalHead[at], places.normal[at]);
  std::vector<double> ys;
  for (const Point& place : places.limited) ys.push_back(place.y);
  for (const Point& place : places.normal) ys.push_back(place.y);
  if (!ys.empty()) std::tie(top_, bottom_) = std::pair(std::ranges::min(ys), std::ranges::max(ys));
}

void HeadGrid::addButton(const HeadRow& row, Point at) {
  const Node group = newGroup(grid_).at(at);
  const cui::Button button = group.add(cui::newButton(
      {.normal = faceOf(row.headID, false), .over = faceOf(row.headID, true), .onRelease = [this, row] {
         gMusic::playEffect("button");
         openHeadCard(view_, {.headID = row.headID, .propID = row.propID, .isLimited = row.kind == 1});
       }}));
  const Node stamp =
      group.add(newImage("assets/newImage/common/tip/tip11.png")).at(10, 30).setScale(0.6).hide();
  buttons_[row.headID] = {button, stamp};
}

void HeadGrid::press(const Button& button, bool isPressed) {
  button.face.setStatus(isPressed ? cui::Button::Status::over : cui::Button::Status::normal);
}

void HeadGrid::showStamps() const {
  for (const int id : model_.tSpcialHaveGet)
    if (const auto found = buttons_.find(id); found != buttons_.end()) found->second.stamp.show();
}

void HeadGrid::animateDraw(int drawn) {
  const auto found = buttons_.find(drawn);
  const auto row = model_.tHeadInfo.find(drawn);
  if (found == buttons_.end() || row == model_.tHeadInfo.end()) {
    hooks_.showCost();
    return hooks_.lift();
  }
  const Button button = found->second;
  const HeadRow head = row->second;
  const double y = button.face.parent().y();
  grid_.scrollToPosition(
      {.y = scrollTarget(y, top_, bottom_), .time = 500ms, .onComplete = [this, button, head] {
         press(button, true);
         const Node owner = button.face.parent();
         owner.after(200ms, [button] { press(button, false); });
         owner.after(500ms, [button] { press(button, true); });
         owner.after(700ms, [this, button, head] {
           openHeadCard(view_, {.headID = head.headID,
                                .propID = head.propID,
                                .isLimited = head.kind == 1,
                                .isResult = true,
                                .onClosed = [this, button, head] {
                                  hooks_.lift();
                                  press(button, false);
                                  hooks_.showCost();
                                  if (head.kind == 1) animations::seal(button.stamp);
                                }});
         });
       }});
}

}  // namespace costume
