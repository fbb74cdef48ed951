#pragma once

#include "platform/scroll/scrollView.hpp"
#include "scene/home/entryBar/drawPacks.hpp"
#include "scene/home/entryBar/entry.hpp"

namespace entryBar {

// The kinds that the bar itself has to find.
namespace kind {

constexpr const char* sevenDays = "sevenDays";
constexpr const char* regression = "regression";
constexpr const char* layeredDraw = "layeredDraw";

}  // namespace kind

// What an `EntryBar` keeps between refreshes.
struct Bar {
  ScrollView window;
  Node inner;
  std::vector<EntryRow> buildList;
  std::vector<std::shared_ptr<Entry>> shown;
  std::optional<double> iCountY;
  std::optional<Point> regressionSlot;
  std::optional<DrawPacks> drawPacks;

  // Null when no such entry is shown.
  Entry* find(std::string_view kind, int which = 0) const;
};

}  // namespace entryBar
