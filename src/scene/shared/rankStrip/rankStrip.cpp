/*
 * Fills a list with rank lines and keeps a pinned copy of the own line in step with the scrolling.
 * A row gets its cells, then its badge if the layout has one, then its tap if the line has one.
 */
#include "scene/shared/rankStrip/rankStrip.hpp"

#include "cUI/tap.hpp"
#include "tools/gMusic.hpp"

namespace rankStrip {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.rankStripFabs"); }

void showBadge(Prefab badge, int place) {
  // Places up to the layout's "medals" number get a picture, later ones their number as text.
  if (place > fabs().number("medals")) {
    badge["_txtPlace"].setText(place);
  } else {
    badge.image("_imgBadge").setPicture(fabs().picture("medal", {{"place", place}}));
  }
}

}  // namespace

void writeLine(Prefab node, const Line& line) {
  int column = 0;
  for (const std::string& text : line.cells) {
    // The column is raised before use, so the first text goes to "_cell1".
    const Node cell = node[concat("_cell", ++column)].setText(text);
    if (line.color) cell.setFillColor(*line.color);
  }
  line.decorate(node);
}

void fillList(cui::RowList list, std::vector<Line> lines, const LineStyle& style) {
  const auto build = [style](Node slot, const Line& line, int place) {
    const Prefab node =
        slot.add(gFabsMgr(style.layout ? style.layout : "shared.contest.listFabs").create(style.builder));
    writeLine(node, line);
    if (const Node badge = node.f("_badge")) showBadge(badge.as<Prefab>(), place);
    if (!line.onTap) return;
    const auto onTap = [action = line.onTap] {
      gMusic::playEffect("button");
      action();
    };
    gFunc::setTap(node, onTap, style.pressScale);
  };
  list.setItems(std::move(lines), {.rowHeight = style.height, .delayRow = style.delayRow}, build);
}

// The edge is the line's far side, gap included. With rows of 50, gaps of 10 and a window of 300,
// place 3 ends at 180 and is in sight. At offset -180 its edge is 0 and it is out, as is place 6
// at offset 0, with 360.
bool isOutOfSight(int place, double offset, const Pin& pin) {
  const double edge = place * (pin.rowHeight + pin.gap) + offset;
  return edge <= 0 || edge > pin.window;
}

void pinOwnLine(Node pinned, ScrollView view, int place, Pin pin) {
  if (place == 0) return;
  // Must come before the closure below, which copies the pin.
  if (pin.window == 0) pin.window = view.height();
  const auto follow = [pinned, view, place, pin] {
    pinned.setVisible(isOutOfSight(place, view.getContentPosition().y, pin));
  };
  follow();
  view.onFrame(follow);
}

}  // namespace rankStrip
