/*
 * Opens a contest's round schedule in the common box, with the column heads in the page's layout
 * and one row for each round. The box is sized first, then the page is added, then the rows go
 * into its "_gRows".
 */
#include "scene/shared/rounds/roundTable.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "tools/timelib.hpp"

namespace rounds {
namespace {

constexpr int boxSize = 3, rowsPerStep = 7;

PrefabModule fabs() { return gFabsMgr("shared.roundsFabs"); }

}  // namespace

Popup showRoundTable(const TableOptions& options) {
  const Popup popup =
      gUI::openPopup({.parent = options.parent, .backIndex = options.backIndex, .onClose = options.onClose});
  const CommonBox box = gNewUI::createCommonBox(boxSize, popup.content());
  box.imgBase().setY(fabs().number("baseY"));
  if (options.frame) {
    // The common height has to be read before the box is resized, or the difference would be 0. A
    // box 400 high with a frame of 460 grows by 60, and its base is raised by the same 60.
    const double grown = options.frame->height - box.imgBg().height();
    box.imgBg().setSize(options.frame->width, options.frame->height);
    box.setBaseHeight(box.imgBase().height() + grown);
  }
  popup.closeWith(box.btnClose());
  const auto& [round, time, places] = options.head;
  const Prefab root = popup.add(fabs().create(
      "createRoundTable", {{"title", options.title}, {"round", round}, {"time", time}, {"places", places}}));
  const auto fill = [](Node row, const RoundLine& line, int index) {
    row.add(fabs().create(
        "createRoundRow",
        {{"index", index}, {"time", timelib::formatMDHMSTime(line.time)}, {"taken", line.taken}}));
  };
  // Rows are built seven to a step, so a long schedule does not have to be built all at once.
  root["_gRows"].add(gUI::createRowView(gUI::rowsOf(options.rounds,
                                                    {.width = fabs().number("rowsWidth"),
                                                     .height = fabs().number("rowsHeight"),
                                                     .rowHeight = fabs().number("rowHeight"),
                                                     .delayRow = rowsPerStep,
                                                     .top = 0},
                                                    fill)));
  return popup;
}

}  // namespace rounds
