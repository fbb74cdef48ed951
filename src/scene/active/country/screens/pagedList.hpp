#pragma once

#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/model/countryViewModel.hpp"

namespace country {

// A list of answers that asks for its next page when its last row comes near the bottom.
struct PagedListOptions {
  double scroW = 0, scroH = 0, scroX = 0, scroY = 0;
  // Asks for that page, then calls the given function once the model holds it.
  Fn<void(int page, Callback append)> refresh;
  Fn<Node(const AnswerRow& row, int number)> createItem;
};

class PagedList {
 public:
  PagedList(Node group, ScrollView scroll, const AnswerPages& pages, PagedListOptions options);
  void append();

 private:
  void askNext();

  Node group_;
  ScrollView scroll_;
  const AnswerPages& pages_;
  PagedListOptions options_;
  std::set<int> asked_;
  double bottom_ = 10, lastTop_ = 0;
  int shown_ = 0;
};

Node createPagedList(Node parent, const AnswerPages& pages, const PagedListOptions& options);

}  // namespace country
