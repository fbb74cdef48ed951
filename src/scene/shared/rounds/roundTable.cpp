#include "scene/shared/rounds/roundTable.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "tools/timelib.hpp"

namespace rounds {
namespace {

constexpr int boxSize = 3, rowsPerStep = 7;
constexpr double width = 645, height = 450, rowHeight = 60, baseY = 70;

PrefabModule fabs() { return gFabsMgr("shared.roundsFabs"); }

}  // namespace

Popup showRoundTable(const TableOptions& options) {
  const Popup popup =
      gUI::openPopup({.parent = options.parent, .backIndex = options.backIndex, .onClose = options.onClose});
  const CommonBox box = gNewUI::createCommonBox(boxSize, popup.content());
  box.imgBase().setY(baseY);
  if (options.frame) {
    const double grown = options.frame->height - box.imgBg().height();
    box.imgBg().setSize(options.frame->width, options.frame->height);
    box.setBaseHeight(box.imgBase().height() + grown);
  }
  popup.closeWith(box.btnClose());
  const Prefab root = popup.add(fabs().create("createRoundTable", {{"title", options.title}}));
  for (int column = 0; column < 3; ++column)
    root[concat("_txtHead", column + 1)].setText(options.head[column]);
  const auto fill = [](Node row, const RoundLine& line, int index) {
    const Prefab item = row.add(fabs().create("createRoundRow"));
    item["_txtIndex"].setText(index);
    item["_txtTime"].setText(timelib::formatMDHMSTime(line.time));
    item["_txtTaken"].setText(line.taken);
  };
  root["_gRows"].add(gUI::createRowView(gUI::rowsOf(
      options.rounds,
      {.width = width, .height = height, .rowHeight = rowHeight, .delayRow = rowsPerStep, .top = 0}, fill)));
  return popup;
}

}  // namespace rounds
