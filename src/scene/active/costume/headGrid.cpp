/*
 * Shows the heads as a scrolling grid of buttons and plays the outcome of a draw on it. Building
 * files each button with its stamp and slot under the head's id, and the stamps and the draw
 * animation find them by that id. A tap opens a head's card; a draw scrolls to the drawn head,
 * blinks its face and opens the card as a result. A draw must end in the lift hook, since the
 * frame keeps its touch shield up until then.
 */
#include "scene/active/costume/headGrid.hpp"

#include <algorithm>

#include "cUI/button.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/active/costume/lookCard.hpp"
#include "scene/active/costume/roll.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace costume {
namespace {

const PrefabModule& fabs() {
  static const PrefabModule module = gFabsMgr("active.costume.headFabs");
  return module;
}

// Gathers the layout's measures once, so that placing the heads and finding the scroll target work
// from the same numbers.
GridPitch pitchOf(const PrefabModule& layout) {
  return {.first = layout.point("firstHead"),
          .step = layout.point("headPitch"),
          .perRow = static_cast<int>(layout.number("headsPerRow")),
          .limitedHeader = layout.number("limitedHeader"),
          .afterLimited = layout.number("afterLimited"),
          .normalHeader = layout.number("normalHeader"),
          .limitedCentre = layout.number("limitedCentre"),
          .limitedGap = layout.number("limitedGap"),
          .windowHeight = layout.point("gridSize").y,
          .lastRowAbove = layout.number("lastRowAbove")};
}

// The pressed face has its own picture and is scaled as a whole, head included. Each call makes a
// new head, since the button takes a separate node for each state.
Node faceOf(int headID, bool isPressed) {
  const Node face = newGroup();
  face.add(newImage(fabs().picture(isPressed ? "pressedFace" : "face")));
  const Node head = face.add(userModel::createHead({.figureID = headID, .officeLV = 16}));
  head.setScale(fabs().number("headScale")).at(fabs().point("headAt"));
  if (isPressed) face.setScale(fabs().number("pressedScale"));
  return face;
}

}  // namespace

HeadGrid::HeadGrid(Node view, Node main, HeadChangeViewModel& model, FrameHooks hooks)
    : view_(view), model_(model), hooks_(std::move(hooks)), pitch_(pitchOf(fabs())) {
  const Prefab stage = main.add(fabs().create("createHeadStage", {{"said", model.npcText}}));
  // The bubble follows its text: a text 60 high with a padding of 20 makes it 80.
  stage["_imgBubble"].setHeight(stage["_txtSaid"].height() + fabs().number("bubblePadding"));
  stage["_gSmoke"].add(gUI::createEffectSprite({.name = "clan/clansmoke", .time = 5000ms, .loop = 0}));
  // Must be set before buildGrid, which adds the headers and slots to it.
  grid_ = stage.scroll("_scrollGrid");
  buildGrid();
}

void HeadGrid::buildGrid() {
  // Made only to measure the button width that placeHeads asks for, and removed again at once.
  const Image probe = newImage(fabs().picture("face"));
  const double buttonWidth = probe.width();
  probe.removeSelf();
  const GridPlaces places = placeHeads(pitch_, static_cast<int>(model_.tSpcialHead.size()),
                                       static_cast<int>(model_.tNormalHead.size()), buttonWidth);
  if (!places.limited.empty())
    grid_.add(fabs().create("createLimitedHeader"))["imgBacking"].setHeight(places.backingHeight);
  if (places.normalHeader) grid_.add(fabs().create("createNormalHeader")).setY(*places.normalHeader);
  // Places and rows share an index, so placeHeads must not return more places than the counts it
  // was given.
  for (size_t at = 0; at < places.limited.size(); ++at) addButton(model_.tSpcialHead[at], places.limited[at]);
  for (size_t at = 0; at < places.normal.size(); ++at) addButton(model_.tNormalHead[at], places.normal[at]);
  std::vector<double> ys;
  for (const Point& place : places.limited) ys.push_back(place.y);
  for (const Point& place : places.normal) ys.push_back(place.y);
  // The smallest and largest y among the heads, later handed to scrollTarget. Without heads both
  // stay 0, as min and max need at least one value.
  if (!ys.empty()) std::tie(top_, bottom_) = std::pair(std::ranges::min(ys), std::ranges::max(ys));
}

void HeadGrid::addButton(const HeadRow& row, Point at) {
  const Prefab slot = grid_.add(fabs().create("createHeadSlot"));
  slot.at(at);
  const cui::Button button = slot["gButton"].add(cui::newButton(
      {.normal = faceOf(row.headID, false), .over = faceOf(row.headID, true), .onRelease = [this, row] {
         gMusic::playEffect("button");
         openHeadCard(view_, {.headID = row.headID, .propID = row.propID, .isLimited = row.kind == 1});
       }}));
  // A later row with the same id would replace this entry, and a draw would then blink the later
  // button.
  buttons_[row.headID] = {button, slot["imgStamp"], slot};
}

void HeadGrid::press(const Button& button, bool isPressed) {
  button.face.setStatus(isPressed ? cui::Button::Status::over : cui::Button::Status::normal);
}

void HeadGrid::showStamps() const {
  // An id that has no button in the grid is passed over.
  for (const int id : model_.tSpcialHaveGet)
    if (const auto found = buttons_.find(id); found != buttons_.end()) found->second.stamp.show();
}

void HeadGrid::animateDraw(int drawn) {
  const auto found = buttons_.find(drawn);
  const auto row = model_.tHeadInfo.find(drawn);
  // Without a button or a row there is nothing to animate, so the cost is shown and the shield
  // lifted right away; otherwise the screen would stay covered.
  if (found == buttons_.end() || row == model_.tHeadInfo.end()) {
    hooks_.showCost();
    return hooks_.lift();
  }
  const Button button = found->second;
  const HeadRow head = row->second;
  const double y = button.slot.y();
  grid_.scrollToPosition(
      {.y = scrollTarget(pitch_, y, top_, bottom_), .time = 500ms, .onComplete = [this, button, head] {
         // The delays below all count from the end of the scroll: pressed at 0, released at 200,
         // pressed at 500, card at 700 ms. With the 500 ms scroll, the card opens about 1200 ms
         // after the start, and the face stays pressed until it is closed.
         press(button, true);
         const Node owner = button.slot;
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
                                  // Kind 1 is a limited head. Its stamp appears now, with the card
                                  // closed, because showStamps covers only the heads the model
                                  // lists when it is called.
                                  if (head.kind == 1) animations::seal(button.stamp);
                                }});
         });
       }});
}

}  // namespace costume
