/*
 * Builds the guide to growing stronger as a scrolling list of sections that fold and unfold. The
 * constructor adds a section with its rows for each group from the view model, then lays out the
 * list. A tap on a header flips that section's state and lays everything out again. A tap on a
 * row's button is reported and then leads to the goal's scene or tells why it is locked.
 */
#include "data/clientData.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/requests/reports.hpp"
#include "scene/active/sundry/pages.hpp"

namespace sundry {
namespace {

void report(int statisticsID) { gReq::reqClientPoint(statisticsID, {gReq::vipAttachment()}); }

class WantStrongPage {
 public:
  WantStrongPage(ScrollView list, SundryViewModel& model, Callback close)
      : list_(list), model_(model), close_(std::move(close)) {
    for (const GuideGroup& group : model.getPageData()) addSection(group);
    layOut();
  }

 private:
  struct Section {
    Prefab root;
    int statisticsID = 0;
    double bodyHeight = 0;
    bool isUnfolded = false;
  };

  // Folding is the player's, not the model's: a section shows it when it is laid out.
  void bindFold(size_t index) const {
    // The section is looked up by index at each call, because the vector may move its elements as
    // it grows.
    const auto isUnfolded = [this, index] { return sections_[index].isUnfolded; };
    sections_[index].root.bind(
        {{"isUnfolded", isUnfolded}, {"isFolded", [isUnfolded] { return !isUnfolded(); }}});
  }

  void addSection(const GuideGroup& group) {
    // Numbers start at 1 to match openStrongTab, while the vector starts at 0.
    const int number = static_cast<int>(sections_.size()) + 1;
    const PrefabModule layout = fabs();
    const double bodyTop = layout.number("bodyTop"), rowHeight = layout.number("guideRowHeight");
    const Prefab root = list_.add(layout.create("createStrongGroup", {{"n", number}}));
    int index = 0;
    for (const GuideRow& row : group.rows) {
      root["_gBody"].add(createRow(row, index + 1)).setY(bodyTop + rowHeight * index);
      ++index;
    }
    // The stored height covers the rows alone: three rows of 100 give 300, and layOut adds
    // bodyTop. The section must be in the vector before bindFold, which reaches for it by index.
    sections_.push_back({root, group.statisticsID, rowHeight * index, model_.openStrongTab == number});
    bindFold(sections_.size() - 1);
    gUI::onClick(root["_btnHeader"], [this, number] { toggle(sections_[number - 1]); });
  }

  Prefab createRow(const GuideRow& row, int number) {
    const Prefab root =
        fabs().create("createStrongRow", {{"number", number}, {"title", row.title}, {"tip", row.tip}});
    const bool isUnlocked = model_.checkStrongUnlock(row.goID);
    const auto button = root["_gGo"].add(gUI::createCommonButton({.text = "前往", .btnType = 153}));
    button.setGrey(isUnlocked ? 0 : 1);
    // A locked row's button is grey but still answers, and its tap is reported too. The lock state
    // is the one found when the row was built.
    gUI::onClick(button.btn(), [this, row, isUnlocked] {
      report(row.statisticsID);
      if (isUnlocked) return go(row);
      gUI::toast(row.unlock);
    });
    return root;
  }

  void go(const GuideRow& row) const {
    close_();
    gFunc::gotoScene(clientData::table("gotoScene")[row.goID]["address"].text(),
                     {.values = {{"gotoTab", row.gotoTab}}});
  }

  void toggle(Section& section) {
    section.isUnfolded = !section.isUnfolded;
    // Unfolding is reported, folding is not.
    if (section.isUnfolded) report(section.statisticsID);
    const Point before = list_.getContentPosition();
    layOut();
    // Unfolding keeps the scroll position. Folding shortens the list, so it jumps to put the
    // section's header at the top: a section at y 600 gives -600.
    list_.jumpTo(section.isUnfolded ? before : Point{0, -section.root.y()});
  }

  // Stacks the sections from the top down. With bodyTop 80, foldedHeight 90 and a body of 300, the
  // next section starts 380 lower when this one is unfolded and 90 lower when folded. The update
  // makes the fold bindings show the current state.
  void layOut() const {
    const PrefabModule layout = fabs();
    const double bodyTop = layout.number("bodyTop"), foldedHeight = layout.number("foldedHeight");
    double top = 0;
    for (const Section& section : sections_) {
      section.root.at(layout.number("sectionX"), top);
      section.root.update();
      top += section.isUnfolded ? bodyTop + section.bodyHeight : foldedHeight;
    }
    list_.setScrollHeight(top);
  }

  ScrollView list_;
  SundryViewModel& model_;
  Callback close_;
  std::vector<Section> sections_;
};

}  // namespace

void createWantStrong(Node view, SundryViewModel& model, Callback close) {
  const Popup popup = gUI::openPopup({.parent = view, .backIndex = backIndex::activity, .onClose = close});
  const Prefab root = popup.add(fabs().create("createWantStrong"));
  popup.closeWith(root["_btnClose"]);
  root.own<WantStrongPage>(root.scroll("_list"), model, close);
}

}  // namespace sundry
