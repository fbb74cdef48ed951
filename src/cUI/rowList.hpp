#pragma once

#include "cUI/cui.hpp"
#include "platform/scroll/tableView.hpp"

namespace cui {

// A vertical list, centred on its origin, that can be filled a few rows at a time.
class RowList : public Handle<RowList> {
 public:
  struct Options {
    double width = 0, height = 0;
    double topPadding = 0, bottomPadding = 0;
    bool hideBackground = true;
    bool isBounceEnabled = true;
    Callback onComplete;  // after every stepped build
  };

  struct Rows {
    int rowNum = 0;
    double rowHeight = 0;
    // Fills an empty group, whose bounds are then anchored at the middle of the list. Rows count from 1.
    Fn<void(Node row, int index)> createItemFunc;
    int delayRow = 0;  // rows a step; 0 builds all at once
    Millis doDelayTime = 10ms;
    Point rowAnchor{0.5, 0};  // scroll views only
    double topHeight = 0;     // scroll views only
    int beginIndex = 1;       // table views only
    bool isAllDelete = true;  // table views only
    Callback onComplete;      // after a stepped build
  };

  RowList setFuncAndRow(const Rows& rows) const;
  // The same with one row for each item, of which the list keeps a copy; `rowNum` and the builder are its
  // own.
  template <class Item, class Builder>
  RowList setItems(std::vector<Item> items, Rows rows, Builder build) const {
    rows.rowNum = static_cast<int>(items.size());
    rows.createItemFunc = [items = std::move(items), build](Node row, int index) {
      if (static_cast<size_t>(index) <= items.size()) build(row, items[index - 1], index);
    };
    return setFuncAndRow(rows);
  }
  // Empties the list and forgets its rows.
  RowList clearGroup() const;
  // Builds the rows again.
  RowList refresh() const;
  ScrollView view() const;
};

// Builds each row once and keeps it.
RowList newDelayScrollView(const RowList::Options& options);
// Builds a row whenever it comes into sight.
RowList newDelayTableView(const RowList::Options& options);

}  // namespace cui
