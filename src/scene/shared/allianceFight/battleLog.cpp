#include "scene/shared/allianceFight/battleLog.hpp"

#include "cUI/gColor.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.playbackFabs"};

}  // namespace

BattleLog::BattleLog(Node layer, LogSides sides)
    : root_(layer.add(fabs.create("createLog"))), sides_(std::move(sides)) {
  const auto [left, right] = headerLines(sides_);
  root_.bind({{"leftEnter", [left] { return left; }}, {"rightEnter", [right] { return right; }}});
  // A long name wraps the first line, and the second follows it.
  const Node first = root_["_txtLeftEnter"];
  root_["_txtRightEnter"].setY(first.y() + first.height() + fabs.number("logRowGap"));
}

void BattleLog::showHeader() {
  const Node header = root_["_gHeader"];
  if (header.isVisible()) return;
  header.show();
  n_ = 3;
  nextY_ = root_["_txtRightEnter"].y() + root_["_txtRightEnter"].height() + fabs.number("logRowGap");
}

void BattleLog::place(Node row) {
  const ScrollView list = root_.scroll("_list");
  const double gap = fabs.number("logRowGap");
  row.at(fabs.number("logIndent"), nextY_);
  nextY_ += row.height() + gap;
  list.setScrollHeight(nextY_ + gap);
  // The new row is the last one, so the end of the log brings it in whole, past the list's top margin.
  list.scrollToPosition({.y = list.endPosition().y, .time = 300ms});
}

void BattleLog::addReport(const Slot& slot, Report phase) {
  showHeader();
  const std::string line = reportLine(slot, phase, sides_);
  if (line.empty()) return;
  const std::string ink = slot.isLeft() ? "blue1" : "yellow";
  const Prefab row =
      root_["_list"].add(fabs.create("createLogRow", {{"n", n_}, {"ink", ink}, {"line", line}}));
  ++n_;
  place(row);
}

void BattleLog::writeClosing(bool isLeftWin) {
  showHeader();
  const auto [lost, won] = closingLines(n_, isLeftWin, sides_);
  const Prefab rows = root_["_list"].add(fabs.create("createLogEnd", {{"lost", lost}, {"won", won}}));
  n_ += 2;
  place(rows);
}

}  // namespace allianceFight
