#include "cUI/rowList.hpp"

#include <algorithm>

#include "cUI/timing.hpp"
#include "platform/display/object.hpp"

namespace cui {
namespace {

// Row counts come from answers.
constexpr int maxRows = 20'000;

ScrollView::Options viewOptions(const RowList::Options& options) {
  return {.width = options.width,
          .height = options.height,
          .topPadding = options.topPadding,
          .bottomPadding = options.bottomPadding,
          .horizontalScrollDisabled = true,
          .isBounceEnabled = options.isBounceEnabled,
          .hideBackground = options.hideBackground};
}

class ListObject : public display::Object {
 public:
  ListObject(ScrollView view, Callback onComplete) : view(handle().add(view)), onComplete_(onComplete) {}

  virtual void fill(const RowList::Rows& rows) = 0;
  virtual void clear() = 0;
  virtual void refresh() = 0;
  void setSize(Size size) override { view.setSize(size.width, size.height); }

  const ScrollView view;

 protected:
  // Removing `owner` ends the build.
  void build(Node owner, const RowList::Rows& rows, int count, Fn<void(int)> addRow) const {
    count = std::clamp(count, 0, maxRows);
    const bool isStepped = rows.delayRow > 0;
    const auto complete = [owner, first = rows.onComplete, second = onComplete_] {
      first();
      if (owner) second();
    };
    gFunc::delayToFunc({.group = owner,
                        .delayFunc = addRow,
                        .totalTimes = count,
                        .doTimes = isStepped ? rows.delayRow : count + 1,
                        .time = rows.doDelayTime,
                        .onComplete = isStepped ? Callback(complete) : Callback()});
  }

 private:
  Callback onComplete_;
};

class KeptRows final : public ListObject {
 public:
  explicit KeptRows(const RowList::Options& options)
      : ListObject(newScrollView(viewOptions(options)), options.onComplete) {}

  void fill(const RowList::Rows& rows) override {
    clear();
    last_ = rows;
    const Node holder = newGroup(view);
    if (view.getContentPosition().y != 0) view.scrollToPosition({.y = 0, .time = 400ms});
    build(holder, rows, rows.rowNum, [view = view, holder, rows](int index) {
      const Node row = newGroup(holder);
      rows.createItemFunc(row, index);
      const double top = rows.topHeight + (index - 1) * rows.rowHeight;
      row.setAnchor(rows.rowAnchor.x, rows.rowAnchor.y)
          .at(view.width() / 2, top + rows.rowAnchor.y * rows.rowHeight);
      if (holder) view.setScrollHeight(top + rows.rowHeight);
    });
  }

  void clear() override {
    last_.reset();
    view.setScrollHeight(0).removeChildren();
  }

  void refresh() override {
    if (last_) fill(RowList::Rows(*last_));
  }

 private:
  std::optional<RowList::Rows> last_;
};

class RowsOnSight final : public ListObject {
 public:
  explicit RowsOnSight(const RowList::Options& options)
      : ListObject(newTableView(viewOptions(options)), options.onComplete) {}

  void fill(const RowList::Rows& rows) override {
    rows.isAllDelete ? clear() : builder_.removeSelf();
    table().onRowRender([view = view, createItem = rows.createItemFunc](Node row, int index) {
      const Node item = newGroup(row);
      createItem(item, index);
      item.setAnchor(0.5, 0).at(view.width() / 2, 0);
    });
    builder_ = newGroup(handle());
    const int skipped = rows.delayRow > 0 ? 0 : std::clamp(rows.beginIndex, 1, maxRows) - 1;
    build(builder_, rows, std::max(rows.rowNum, 0) - skipped,
          [table = table(), height = rows.rowHeight] { table.insertRows(1, height); });
  }

  void clear() override {
    builder_.removeSelf();
    table().deleteAllRows();
  }

  void refresh() override { table().reloadData(); }

 private:
  TableView table() const { return view.as<TableView>(); }

  Node builder_;
};

ListObject* listOf(Node node) { return display::objectOf<ListObject>(node); }

}  // namespace

RowList newDelayScrollView(const RowList::Options& options) {
  return display::make<KeptRows>(options).as<RowList>();
}
RowList newDelayTableView(const RowList::Options& options) {
  return display::make<RowsOnSight>(options).as<RowList>();
}

ScrollView RowList::view() const { return listOf(*this) ? listOf(*this)->view : ScrollView(); }

RowList RowList::setFuncAndRow(const Rows& rows) const {
  if (auto* list = listOf(*this)) list->fill(rows);
  return *this;
}

RowList RowList::clearGroup() const {
  if (auto* list = listOf(*this)) list->clear();
  return *this;
}

RowList RowList::refresh() const {
  if (auto* list = listOf(*this)) list->refresh();
  return *this;
}

}  // namespace cui
