/*
 * Stores a list as the running bottoms of its rows and keeps groups only for those that cross the
 * window. Scrolling, inserting, clearing and reloading all end in onScrolled, which drops the rows
 * that left and builds those that came in. Rows in sight are built during the insert itself, so
 * the builder has to be set before it.
 */
#include "platform/scroll/tableView.hpp"

#include <algorithm>

#include "platform/scroll/scrollObject.hpp"

namespace {

class TableObject final : public scroll::ScrollObject {
 public:
  explicit TableObject(const ScrollView::Options& options) : ScrollObject(options) {
    this->options.horizontalScrollDisabled = true;
    // Fixed sizes replace measuring, which would see only the rows built so far.
    scrollWidth = scrollHeight = 0;
  }

  int rowCount() const { return static_cast<int>(bottoms_.size()); }
  double topOf(int index) const {
    // Rows 40 and 60 high have the bottoms 40 and 100, so row 2 starts at 40; any index past the
    // last row gives 100.
    return index > 1 && !bottoms_.empty() ? bottoms_[std::min(index - 1, rowCount()) - 1] : 0;
  }
  Node rowAt(int index) const { return rows_.contains(index) ? rows_.at(index) : Node(); }

  void insertRows(int count, double height) {
    constexpr int maxRows = 1'000'000;
    for (count = std::min(count, maxRows - rowCount()); count > 0; --count) {
      // Heights below 1, and NaN, become 1, so the bottoms keep rising as the binary searches
      // need.
      bottoms_.push_back(*scrollHeight += height >= 1 ? height : 1);
    }
    onScrolled();
  }

  void deleteAllRows() {
    // The bottoms go first, so that the onScrolled within place finds no row to keep.
    bottoms_.clear();
    scrollHeight = 0;
    stop();
    place({});
  }

  void reload() {
    for (const auto& [index, row] : std::exchange(rows_, {})) row.removeSelf();
    onScrolled();
  }

  TableView::RowBuilder builder;

 private:
  void onScrolled() override {
    const double top = -offset().y - options.topPadding;
    // With bottoms 40, 100 and 160, a top of 40 and a window of 60, first and last are both 2:
    // rows that only touch an edge are out of sight.
    const int first = 1 + (std::ranges::upper_bound(bottoms_, top) - bottoms_.begin());
    const int last = 1 + (std::ranges::lower_bound(bottoms_, top + size().height) - bottoms_.begin());
    // Walks a copy, since rows_ is erased from inside the loop.
    for (const auto& [index, row] : std::map(rows_)) {
      if (index >= first && index <= std::min(last, rowCount())) continue;
      rows_.erase(index);
      row.removeSelf();
    }
    // The builder may delete rows or remove the table, so both are checked again on each pass.
    for (int index = first; index <= std::min(last, rowCount()) && handle(); ++index) {
      if (rows_.contains(index)) continue;
      // The row is entered before it is built, so a nested onScrolled does not build it twice.
      const Node row = rows_[index] = newGroup(handle()).at(0, topOf(index));
      builder(row, index);
    }
  }

  std::vector<double> bottoms_;
  std::map<int, Node> rows_;
};

TableObject* tableOf(Node node) { return display::objectOf<TableObject>(node); }

}  // namespace

TableView TableView::onRowRender(RowBuilder builder) const {
  if (auto* table = tableOf(*this)) table->builder = builder;
  return *this;
}

TableView TableView::insertRows(int count, double rowHeight) const {
  if (auto* table = tableOf(*this)) table->insertRows(count, rowHeight);
  return *this;
}

TableView TableView::deleteAllRows() const {
  if (auto* table = tableOf(*this)) table->deleteAllRows();
  return *this;
}

TableView TableView::reloadData() const {
  if (auto* table = tableOf(*this)) table->reload();
  return *this;
}

int TableView::getNumRows() const { return tableOf(*this) ? tableOf(*this)->rowCount() : 0; }
Node TableView::rowAt(int index) const { return tableOf(*this) ? tableOf(*this)->rowAt(index) : Node(); }

void TableView::scrollToIndex(int index, Millis time) const {
  // Rows near the end cannot reach the top: with 160 of rows in a window of 100 and no paddings, a
  // row at 100 stops at -60.
  if (auto* table = tableOf(*this))
    table->animate({.y = table->clamped({0, -table->topOf(index)}).y, .time = time});
}

TableView newTableView(const ScrollView::Options& options) {
  return display::make<TableObject>(options).as<TableView>();
}
