/*
 * Lays out the grid of entries and answers questions about it. What lasts between calls is a `Bar`
 * attached to the node; the methods look it up first and do nothing, or give an empty answer, when
 * there is none. `createActiveButton` fills it with the scroll window, the row list and the draw
 * loader, and then calls `refresh`. Each refresh throws away the shown entries and makes new ones
 * from the same row list, giving slots only to those that are open, so the grid has no gaps.
 */
#include <algorithm>

#include "cUI/attached.hpp"
#include "data/clientData.hpp"
#include "model/userModel.hpp"
#include "scene/home/entryBar/bar.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

using namespace entryBar;

namespace {

PrefabModule fabs() { return gFabsMgr("home.entryBarFabs"); }
size_t perRow() { return static_cast<size_t>(fabs().number("perRow")); }
double rowHeight() { return fabs().number("rowHeight"); }
// Rows are placed by their centre, so the top edge lies half a row higher: a first row at 100 with
// a height of 80 gives 60.
double windowTop() { return fabs().number("firstRowY") - rowHeight() / 2; }

// Rows fill from the right.
Point slotOf(size_t index) {
  // With 5 to a row, index 7 falls in row 1, column 2: two steps left of the first slot and one
  // row below it.
  const PrefabModule layout = fabs();
  const size_t row = index / perRow(), column = index % perRow();
  return {layout.number("firstSlotX") - layout.number("slotStep") * static_cast<double>(column),
          layout.number("firstRowY") + rowHeight() * static_cast<double>(row)};
}

// Past the fourth row the grid scrolls, so that it leaves the map and the bottom buttons in reach. The window
// is as tall as the rows it shows, and takes no touch beneath them.
void fitWindow(const Bar& bar) {
  // Rounded up, so that a part-filled row counts: 11 entries at 5 to a row make (11 + 4) / 5 = 3
  // rows. No entries make 0 rows and a window of no height.
  const size_t rows = (bar.shown.size() + perRow() - 1) / perRow();
  const auto rowsInSight = static_cast<size_t>(fabs().number("rowsInSight"));
  const double height = rowHeight() * static_cast<double>(std::min(rows, rowsInSight));
  bar.window.setScrollHeight(rowHeight() * static_cast<double>(rows));
  // The window is placed by its centre, so adding half the height keeps its top edge still when
  // the number of rows changes.
  bar.window.setSize(_W, height).at(_MW, windowTop() + height / 2);
  bar.window.jumpTo(bar.window.getContentPosition());
}

bool isGateOpen(const EntryRow& row) {
  const auto isOn = [](const std::string& name) { return userModel::data().switchNamed(name).isOn(); };
  // `any_of` over no switches is false, so a row without a gate needs a test of its own.
  return row.gate.empty() || std::ranges::any_of(row.gate, isOn);
}

std::vector<EntryRow> makeBuildList() {
  std::vector<EntryRow> list;
  for (const EntryRow& row : clientData::table("activeEntries").rows<EntryRow>()) {
    const EntryKind* kind = Registered<EntryKind>::find(row.kind);
    // An unknown kind is logged and left out of the list, which is why `refresh` can use the
    // result of its own `find` without a null test.
    if (!kind) logging::error("No entry is of the kind '", row.kind, "'");
    // `listed` may turn a row into none or several. Its answer is taken once, here, while `isOpen`
    // is asked at each refresh.
    if (kind && isGateOpen(row)) std::ranges::move(kind->listed(row), std::back_inserter(list));
  }
  return list;
}

// Row by row, and from left to right.
void slideIn(const std::vector<std::shared_ptr<Entry>>& shown) {
  Millis delay = 0ms;
  const size_t columns = perRow();
  const double slideFromX = fabs().number("slideFromX");
  for (size_t rowStart = 0; rowStart < shown.size(); rowStart += columns) {
    // Slots fill from the right, so a row is walked backwards. With 5 to a row and 7 entries the
    // order is 4, 3, 2, 1, 0, 6, 5, each 80 ms after the one before.
    for (size_t end = std::min(rowStart + columns, shown.size()); end > rowStart; --end) {
      animations::aniView(shown[end - 1]->view(), {.x = slideFromX, .moveTime = 170ms, .delay = delay});
      delay += 80ms;
    }
  }
}

}  // namespace

// Searches shown entries only. The bar drops its entries at the next refresh, so the pointer must
// not be kept beyond that.
Entry* Bar::find(std::string_view kind, int which) const {
  for (const auto& entry : shown) {
    if (entry->row().kind == kind && entry->row().which == which) return entry.get();
  }
  return nullptr;
}

void EntryBar::refresh(bool animate) const {
  Bar* bar = Attached<Bar>::find(*this);
  if (!bar) return;
  bar->inner.removeChildren();
  bar->shown.clear();
  // Walked from the end, so the last row of the list takes the first slot, at the right.
  for (auto row = bar->buildList.rbegin(); row != bar->buildList.rend(); ++row) {
    const std::shared_ptr<Entry> entry = Registered<EntryKind>::find(row->kind)->make(*row, *this);
    if (!entry->build(bar->inner)) continue;
    const Point slot = slotOf(bar->shown.size());
    entry->view().at(slot);
    bar->shown.push_back(entry);
    // Later slots are never higher up, so the last value written belongs to the lowest row.
    bar->iCountY = slot.y;
    if (row->kind == kind::regression) bar->regressionSlot = slot;
  }
  fitWindow(*bar);
  if (animate) slideIn(bar->shown);
}

void EntryBar::funcTap(int activityID) const {
  if (Bar* bar = Attached<Bar>::find(*this)) bar->drawPacks->open(activityID);
}

void EntryBar::showSevenDayDot() const {
  const Bar* bar = Attached<Bar>::find(*this);
  Entry* entry = bar ? bar->find(kind::sevenDays) : nullptr;
  if (!entry) return;
  entry->showDot();
  // From the end time on, the entry's `isOpen` fails and the refresh drops it, so `entry` must not
  // be used after this line.
  if (timelib::getCurTime() >= userModel::data().sevenDayTime[2].integer()) refresh();
}

bool EntryBar::tapEntryOf(std::string_view scene) const {
  const Bar* bar = Attached<Bar>::find(*this);
  if (!bar) return false;
  const auto opens = [scene](const auto& entry) { return entry->row().scene == scene; };
  const auto found = std::ranges::find_if(bar->shown, opens);
  if (found == bar->shown.end()) return false;
  // The tap may refresh the bar, which drops the entry: this copy keeps it alive.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<Entry> entry = *found;
  entry->tap();
  return true;
}

std::optional<double> EntryBar::iCountY() const {
  const Bar* bar = Attached<Bar>::find(*this);
  return bar ? bar->iCountY : std::nullopt;
}

std::optional<Point> EntryBar::regressionSlot() const {
  const Bar* bar = Attached<Bar>::find(*this);
  return bar ? bar->regressionSlot : std::nullopt;
}

EntryBar gUI::createActiveButton(Node parent) {
  const EntryBar view = newGroup(parent).as<EntryBar>();
  if (Bar* bar = Attached<Bar>::of(view)) {
    bar->window = view.add(newScrollView({.horizontalScrollDisabled = true, .hideScrollBar = false}));
    // Moved up by the window's top, so that slots can be given in the bar's own coordinates
    // although they sit inside the scroll view.
    bar->inner = bar->window.add(newGroup()).at(0, -windowTop());
    bar->buildList = makeBuildList();
    bar->drawPacks.emplace(view, *bar);
  }
  // Needs the group and the row list set above, so it has to follow them.
  view.refresh(true);
  return view;
}
