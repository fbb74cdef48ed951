#pragma once

#include "platform/scroll/scrollView.hpp"

// A vertical list that holds only the rows in sight: each is built whenever it comes into view.
class TableView : public Handle<TableView, ScrollView> {
 public:
  // Fills an empty group whose origin is the row's top-left corner. Rows count from 1.
  using RowBuilder = Fn<void(Node row, int index)>;

  TableView onRowRender(RowBuilder builder) const;
  TableView insertRows(int count, double rowHeight) const;
  TableView deleteAllRows() const;
  // Builds the rows in sight again.
  TableView reloadData() const;
  int getNumRows() const;
  // Dead while the row is out of sight.
  Node rowAt(int index) const;
  void scrollToIndex(int index, Millis time = 0ms) const;
};

TableView newTableView(const ScrollView::Options& options);
