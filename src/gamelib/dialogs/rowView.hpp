#pragma once

#include "platform/scroll/scrollView.hpp"

struct RowViewOptions {
  double width = 0, height = 0;
  double rowHeight = 0;
  int rowNum = 0;
  // Fills an empty group, which is then placed as one block. Rows count from 1.
  Fn<void(Node row, int index)> createItemFunc;
  bool isTableView = false;  // builds only the rows in sight, each time they come into it
  int delayRow = 0;          // rows a tick; 0 builds all at once
  Callback onComplete;       // after the last delayed row
  double topPadding = 0, bottomPadding = 0;
  bool hideBackground = true;
  Point rowAnchor{0.5, 0};  // not for a table view
  // The middle of the list, unless its left or top edge is given.
  double x = 0, y = 0;
  std::optional<double> left, top;
  bool isBounceEnabled = true;  // not for a table view
};

class RowView : public Handle<RowView> {
 public:
  ScrollView view() const { return (*this)["view"].as<ScrollView>(); }
};

namespace gUI {

RowView createRowView(const RowViewOptions& options);

// One row for each item of a list, which is copied: `fill(row, item)` or `fill(row, item, index)`.
template <class Item, class Fill>
RowViewOptions rowsOf(std::vector<Item> items, RowViewOptions options, Fill fill) {
  options.rowNum = static_cast<int>(items.size());
  options.createItemFunc = [items = std::move(items), fill](Node row, int index) {
    if constexpr (std::is_invocable_v<const Fill&, Node, const Item&, int>) {
      fill(row, items[index - 1], index);
    } else {
      fill(row, items[index - 1]);
    }
  };
  return options;
}

}  // namespace gUI
