/*
 * Shows a bar with one record that opens into a list of all of them, in two layouts. Strip holds
 * the entries, the open flag, the dimming mask and the slide, and calls virtual hooks through
 * which NewStrip and OldStrip add their rows and extras. checkMore() sets the flag and requests
 * the entries; open() stores them, has refreshAllMsg() fill the list and slides it in, and the bar
 * is redrawn after the slide. close() runs the other way and redraws the bar from the stored
 * entries. The RecordPanel methods forward to the strip while its node exists.
 */
#include "gamelib/widgets/recordPanel.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rowView.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

// Opening, closing and the bar's line; a style supplies the rows.
class RecordPanel::Strip {
 public:
  // The width is handed to createItem() with the bar's item. The ellipsis and its gap matter only
  // for rich text, since multi-colour text is shortened by its own cutToOneLine().
  struct BarStyle {
    double width;
    Point at;
    const char* ellipsis;
    double ellipsisGap;
  };

  Strip(Node root, Prefab view, const RecordOptions& options, BarStyle bar)
      : view_(view), options_(options), entries_(options.initData), root_(root), bar_(bar) {
    // The mask is created before the view is added, so it lies beneath the view.
    dim_ = cui::newMaskLayer(root, 0.5).hide();
    root.add(view);
    view["_gOpen"].hide();
  }
  virtual ~Strip() = default;

  void checkMore() {
    if (isShow_) return close();
    // The flag is set before the request, so a second tap while the reply is awaited closes again
    // instead of asking twice.
    isShow_ = true;
    gUI::sceneJump(root_, backIndex::recordList, [this] { close(); });
    options_.checkMoreFunc(root_.whileAlive([this](const Value& entries) { open(entries); }));
  }

  virtual void refreshAllMsg() = 0;

  void refreshTopMsg(const Value& entry, bool isOpen) {
    const Node line = view_["_gBottom"];
    // The old item always goes first, so an absent entry leaves the line empty.
    line.removeChildren();
    // An open panel keeps its control, so that an empty list can be closed.
    const bool hasControl = entry.isPresent() || isOpen;
    view_["_imgArrow"].setVisible(hasControl);
    view_["_btnOpen"].setVisible(hasControl);
    onBarChanged(hasControl);
    if (entry.isAbsent()) return;
    const Node item = line.add(options_.createItem(entry, {bar_.width, isOpen})).at(bar_.at);
    onBarItem(item);
    if (const Node text = item.f("txtMultiInfo")) cutToOneLine(item, text);
  }

 protected:
  // Hooks for the styles. onBarChanged() runs at every redraw of the bar, even without an entry;
  // onBarItem() runs once the item is in place and before its text is cut.
  virtual void onBarChanged([[maybe_unused]] bool hasControl) {}
  virtual void onBarItem([[maybe_unused]] Node item) {}
  virtual void onOpening() {}
  virtual void onClosed() = 0;

  Prefab view_;
  RecordOptions options_;
  // Counts from 1; entry 1 is the one that open() and close() put on the bar.
  Value entries_;

 private:
  static constexpr Millis slideTime = 100ms;

  void open(const Value& entries) {
    entries_ = entries;
    // close() may have come before the reply. The entries are kept for the bar, but the list stays
    // shut.
    if (!isShow_) return;
    refreshAllMsg();
    onOpening();
    dim_.show().setAlpha(0).to({.time = slideTime, .alpha = 0.5});
    view_["_gOpen"].show().setY(_H);
    slideTo(0, [this] {
      refreshTopMsg(entries_[1], true);
      view_["_imgArrow"].setYScale(-1);
    });
  }

  void close() {
    isShow_ = false;
    gUI::releaseBackKey(root_);
    // The fade of the opening may still be running, and two tweens would both drive alpha.
    dim_.cancelTweens();
    dim_.to({.time = slideTime, .alpha = 0});
    slideTo(_H, [this] {
      dim_.hide();
      view_["_gOpen"].hide();
      onClosed();
      view_["_imgArrow"].setYScale(1);
      refreshTopMsg(entries_[1], false);
    });
  }

  void slideTo(double y, Callback then) {
    // The layer covers the root while a slide runs and goes before `then` is called. A slide that
    // interrupts another keeps the layer that is already there.
    if (!blocker_) blocker_ = cui::newMaskLayer(root_);
    const Node list = view_["_gOpen"];
    list.cancelTweens();
    list.to({.time = slideTime, .y = y, .onComplete = [this, then] {
               blocker_.removeSelf();
               then();
             }});
  }

  void cutToOneLine(Node item, Node text) const {
    if (!options_.isNewTextFormat) {
      const auto runs = text.as<cui::MultiText>();
      if (runs.lineNum() > 1) runs.cutToOneLine().moveBy(0, -8);
      return;
    }
    const std::vector<Node> lines = text.as<cui::RichText>().lines();
    if (lines.size() <= 1) return;
    for (size_t i = 1; i < lines.size(); ++i) lines[i].hide();
    // The ellipsis becomes a child of the item, so the end of the first line is converted to the
    // item's coordinates. With the old style's gap of 30, a line that ends at x 400 gets its dots
    // at 430.
    const Point end = item.contentToLocal(lines.front().contentBounds().pointAt({1, 0}));
    item.add(newText(bar_.ellipsis, {.size = 26})).setAnchor(0, 0).at(end.x + bar_.ellipsisGap, end.y);
  }

  Node root_, dim_, blocker_;
  BarStyle bar_;
  bool isShow_ = false;
};

namespace {

class NewStrip : public RecordPanel::Strip {
 public:
  NewStrip(Node root, const RecordOptions& options)
      : Strip(root, fabs().create("createNoticeView"), options, {470, {}, "...", 0}) {
    view_["_gOpen/img_4"].setAlpha(0.8);
    view_["_txtTip"].setText(options.sTip).hide();
    // Without a sCloseTip the label keeps the text that the view was created with.
    if (options.sCloseTip) view_["_txtNoInfo"].setText(*options.sCloseTip);
    const auto toggle = [this] {
      gMusic::playEffect("button");
      checkMore();
    };
    gFunc::setTap(view_["_rectTap"], toggle, 1);
  }

  void refreshAllMsg() override {
    view_.list("_scrollView")
        .setItems(std::vector(entries_.begin(), entries_.end()), {.rowHeight = options_.rowHeight},
                  [this](Node row, const Value& entry, int number) { fillRow(row, entry, number); });
  }

 private:
  static PrefabModule fabs() { return gFabsMgr("common.commonNoticeView"); }

  void fillRow(Node row, const Value& entry, int number) const {
    const Prefab frame = row.add(fabs().create("createItemView"));
    frame["_txtIndex"].setText(number);
    // Positions follow the row height: at the default of 190 the time stands at 165 and img_76 at
    // 190.
    frame["_txtTime"]
        .setText(concat("时间：", entry[options_.timeIndex.value_or(0)]))
        .setY(options_.rowHeight - 25);
    frame["img_76"].setY(options_.rowHeight);
    frame.add(options_.createItem(entry, {})).at(80, 35);
  }

  // The tap area and the text for an empty bar take turns, so a closed bar without an entry does
  // not react to taps.
  void onBarChanged(bool hasControl) override {
    view_["_rectTap"].setVisible(hasControl);
    view_["_txtNoInfo"].setVisible(!hasControl);
  }

  // The tip takes the place of the bar's item while the list is open; onClosed() swaps them back.
  void onOpening() override {
    view_["_txtTip"].show();
    view_["_gBottom"].hide();
  }

  void onClosed() override {
    view_["_txtTip"].hide();
    view_["_gBottom"].show();
  }
};

class OldStrip : public RecordPanel::Strip {
 public:
  OldStrip(Node root, const RecordOptions& options)
      : Strip(root, fabs().create("createPanel"), options, {480, {20, options.newOneY}, "....", 30}) {
    animations::upDownAction(view_["_imgArrow"]);
    gUI::onClick(view_["_btnOpen"], [this] { checkMore(); });
  }

  void refreshAllMsg() override {
    const Node place = view_["_gList"];
    place.removeChildren();
    // With one common height the rows can go into a table view. Otherwise a row's height is known
    // only after its item is built, so the rows are stacked one after another.
    place.add(options_.height > 0 ? createEvenList() : createStackedList());
  }

 private:
  static constexpr Size listSize{740, 890};
  static constexpr double margin = 20, itemTop = 16, timeGap = 30, lineGap = 60;

  static PrefabModule fabs() { return gFabsMgr("gamelib.oldRecordFabs"); }

  // The row height must match what fillRow() works out. With height 100 and contentSpanY 0 it is
  // 16 + 100 + 60 = 176, and fillRow() puts the line at 116 + 60 = 176. The list holds its own
  // entries, so replacing entries_ does not disturb rows created later.
  Node createEvenList() {
    return gUI::createRowView(
        {.width = listSize.width,
         .height = listSize.height,
         .rowHeight = itemTop + options_.height + lineGap + options_.contentSpanY,
         .rowNum = entries_.size(),
         .createItemFunc = [this, entries = entries_](Node row,
                                                      int number) { fillRow(row, entries[number], number); },
         .isTableView = true,
         .topPadding = margin,
         .bottomPadding = margin});
  }

  Node createStackedList() {
    const ScrollView list = newScrollView({.width = listSize.width,
                                           .height = listSize.height,
                                           .topPadding = margin,
                                           .bottomPadding = margin,
                                           .horizontalScrollDisabled = true});
    // `top` lives in the lambda between calls, hence mutable, and grows by the height that
    // fillRow() returns. After rows of 150 and 200 the third one starts at 350.
    const auto addRow = [this, list, entries = entries_, top = 0.0](int number) mutable {
      top += fillRow(newGroup(list).at(0, top), entries[number], number);
    };
    gFunc::delayToFunc({.group = list, .delayFunc = addRow, .totalTimes = entries_.size(), .time = 10ms});
    return list;
  }

  // Gives the row's height.
  double fillRow(Node row, const Value& entry, int number) const {
    const Prefab frame = row.add(fabs().create("createRow"));
    const Node item = frame.add(options_.createItem(entry, {})).at(80, itemTop);
    const double bottom =
        itemTop + (options_.height > 0 ? options_.height : item.height()) + options_.contentSpanY;
    frame["_txtIndex"].setText(number);
    frame.fill("_txtTime", timeOf(entry)).setY(bottom + timeGap);
    return frame["_imgLine"].setY(bottom + lineGap).y();
  }

  const Value& timeOf(const Value& entry) const {
    // timeIndex wins if it is given. Otherwise an entry of 8 fields uses field 6, or field 3 with
    // timeFlag, and an entry of 3 fields uses field 3.
    return entry[options_.timeIndex.value_or(entry.size() > 3 && !options_.timeFlag ? 6 : 3)];
  }

  // An item's own button is left to the rows of the list.
  void onBarItem(Node item) override { item.f("btn").hide(); }
  // The rows can go, because refreshAllMsg() builds them afresh at the next opening.
  void onClosed() override { view_["_gList"].removeChildren(); }
};

template <class Style>
RecordPanel createPanel(const RecordOptions& options) {
  const Node root = newGroup();
  const RecordPanel panel(root, root.own<Style>(root, options));
  // The bar is first drawn here and not in Strip's constructor, where the virtual hooks would not
  // yet reach the style's overrides.
  panel.refreshTopMsg(options.initData[1]);
  return panel;
}

}  // namespace

void RecordPanel::checkMore() const {
  if (isExist()) strip_->checkMore();
}

void RecordPanel::refreshAllMsg() const {
  if (isExist()) strip_->refreshAllMsg();
}

void RecordPanel::refreshTopMsg(const Value& entry, bool isOpen) const {
  if (isExist()) strip_->refreshTopMsg(entry, isOpen);
}

RecordPanel gNewUI::createRecord(const RecordOptions& options) { return createPanel<NewStrip>(options); }

RecordPanel gUI::createRecord(const RecordOptions& options) { return createPanel<OldStrip>(options); }
