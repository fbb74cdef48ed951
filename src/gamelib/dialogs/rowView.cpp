/*
 * Builds a list of rows inside a scroll view and returns the group that holds it. The options
 * choose between two ways of adding a row: a plain view gets each row built and placed at once,
 * while a table view gets an empty slot and has it filled when the slot is rendered. Both go
 * through buildRow, and either a loop or a timer adds the rows in order.
 */
#include "gamelib/dialogs/rowView.hpp"

#include "cUI/timing.hpp"
#include "platform/scroll/tableView.hpp"

namespace {

using AddRow = Fn<void(int index)>;

ScrollView::Options windowOf(const RowViewOptions& options) {
  return {.width = options.width,
          .height = options.height,
          .topPadding = options.topPadding,
          .bottomPadding = options.bottomPadding,
          .horizontalScrollDisabled = true,
          .isBounceEnabled = options.isTableView || options.isBounceEnabled,
          .hideBackground = options.hideBackground};
}

Node buildRow(Node parent, int index, const RowViewOptions& options) {
  const Node row = newGroup(parent);
  options.createItemFunc(row, index);
  return row.setX(options.width / 2);
}

AddRow scrollRows(ScrollView view, const RowViewOptions& options) {
  // The options are captured by copy because delayed rows are still being built after
  // createRowView has returned.
  return [view, options](int index) {
    const Point anchor = options.rowAnchor;
    // With a rowHeight of 80 and an anchor y of 0.5, row 3 sits at y 200 and so covers 160 to 240,
    // which is also the new scroll height.
    buildRow(view, index, options)
        .setAnchor(anchor.x, anchor.y)
        .setY((index - 1 + anchor.y) * options.rowHeight);
    view.setScrollHeight(index * options.rowHeight);
  };
}

AddRow tableRows(TableView view, const RowViewOptions& options) {
  view.onRowRender([options](Node slot, int index) { buildRow(slot, index, options).setAnchor(0.5, 0); });
  return [view, height = options.rowHeight] { view.insertRows(1, height); };
}

}  // namespace

RowView gUI::createRowView(const RowViewOptions& options) {
  const Node list = newGroup();
  const ScrollView view =
      options.isTableView ? newTableView(windowOf(options)) : newScrollView(windowOf(options));
  // RowView::view() finds the view by this tag. A left of 20 with a width of 400 puts the centre
  // at x 220.
  list.insertWithTag("view", view.at(options.left ? *options.left + options.width / 2 : options.x,
                                     options.top ? *options.top + options.height / 2 : options.y));
  const AddRow addRow =
      options.isTableView ? tableRows(view.as<TableView>(), options) : scrollRows(view, options);
  if (options.delayRow > 0) {
    gFunc::delayToFunc({.group = list,
                        .delayFunc = addRow,
                        .totalTimes = options.rowNum,
                        .doTimes = options.delayRow,
                        .time = 10ms,
                        .onComplete = options.onComplete});
  } else {
    for (int index = 1; index <= options.rowNum; ++index) addRow(index);
  }
  return list.as<RowView>();
}
