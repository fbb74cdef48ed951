// The scroll of every place's chosen: it unrolls, then creeps up by itself until its end is in sight.
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/childPortraits.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/ceremony.hpp"
#include "scene/active/show/screens/pieces.hpp"
#include "tools/gMusic.hpp"

namespace show {
namespace {

// At 0.4 for each 10 ms step the list creeps about 40 units a second.
constexpr double creep = 0.4;
constexpr Millis unrollTime = 400ms, creepStep = 10ms;

// Returns where the next place starts: the header, one card height for each of the chosen, and the
// gap. A place with nobody chosen still takes its header and gap.
double addPlace(ScrollView list, const ShowViewModel& model, const ResultRow& row, double y) {
  const double middle = list.width() / 2;
  list.add(createCeremonyPiece("createResultHeader",
                               {{"place", model.princeName(row.placeID)}, {"count", row.chosen.size()}}))
      .at(middle, y);
  y += ceremonyFabs().number("resultHeaderHeight");
  for (const EntrantRow& entrant : row.chosen) {
    const Value with{
        {"name", entrant.nickname},
        {"server", gFunc::getPlatString(entrant.server)},
        {"child", entrant.childName},
        {"chance", chanceOf(entrant.attribute, row.totalAttribute, entrant.support, row.totalSupport).text}};
    const Prefab card = list.add(createCeremonyPiece("createResultCard", with)).at(middle, y);
    card["_gHead"].add(childModel::createBoxHead(
        {.princeID = row.placeID, .sex = model.kind().sex == 1 ? Sex::male : Sex::female, .isAdult = true}));
    y += ceremonyFabs().number("resultCardHeight");
  }
  return y + ceremonyFabs().number("resultGroupGap");
}

// The creep waits while a finger drags and goes on from where the list was left. Positions fall
// towards the end, and the last step is clamped: with the end at -100, a list at -99.8 goes to
// -100, not -100.2, and then rests. The timer keeps running, so dragging back starts the creep
// again.
void creepUp(Node owner, ScrollView list) {
  owner.every(creepStep, [list] {
    if (list.isDragged()) return;
    const Point at = list.getContentPosition();
    if (at.y > list.endPosition().y) list.jumpTo({at.x, std::max(at.y - creep, list.endPosition().y)});
  });
}

}  // namespace

Node showResultList(Node parent, const ShowViewModel& model) {
  gMusic::playEffect("edictOpen");
  const Popup popup = gUI::openPopup({.parent = parent, .motion = PopupOptions::Motion::popOut});
  const Prefab panel = popup.add(createCeremonyPiece("createResultList", {{"rankType", model.rankType}}));
  const ScrollView list = panel.scroll("_scroll");
  double y = 0;
  // Rows without a real place are passed over and take no room.
  for (const ResultRow& row : model.resultList)
    if (row.placeID > 0) y = addPlace(list, model, row, y);
  list.setScrollHeight(y);
  // `y` is still 0 only if no place was drawn; that is fixed now, as the list is not refilled.
  panel.bind({{"hasNoChosen", [isEmpty = y == 0] { return isEmpty; }}});
  const Node content = panel["_gContent"];
  const Node roller = panel["_imgRollerBottom"];
  // Hidden until the scroll has unrolled; the completion below shows it and starts the creep.
  const Node close = panel["_btnClose"].hide();
  popup.closeWith(close);
  const double unrollDepth = ceremonyFabs().number("unrollDepth");
  // The mask starts short by the same depth that the roller travels. Both moves share time and
  // ease, so the paper's edge stays at the roller; change them together.
  content.setMask(showArt("other/unrollMask.png")).setMaskPose({.y = -unrollDepth});
  content.to({.time = unrollTime, .maskY = 0, .ease = Ease::outQuad});
  roller.to({.time = unrollTime,
             .y = roller.y() + unrollDepth,
             .ease = Ease::outQuad,
             .onComplete = [panel, close, list] {
               close.show();
               creepUp(panel, list);
             }});
  return popup;
}

}  // namespace show
