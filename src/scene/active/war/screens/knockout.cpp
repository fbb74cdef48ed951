/*
 * Shows the finals as a row of tabs, with a header that can count down to the next phase. The
 * match details are requested before the first tab is chosen; choosing a tab then has the model
 * select that round's data, and only the answer draws the body and header. A header that ticks
 * rebuilds its own tab at zero, fetching new details first when the phase was a settlement. The
 * callbacks are tied to the root and refer to tabs by index.
 */
#include "scene/active/war/screens/knockout.hpp"

#include <memory>

#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/war/screens/knockoutTabs.hpp"
#include "tools/timelib.hpp"

namespace war {
namespace {

constexpr int settlingPhase = 2;

class KnockoutView {
 public:
  KnockoutView(Prefab root, WarViewModel& model)
      : root_(root), model_(model), tabs_(bracketTabs(model.data.schedule.finalRound)) {
    const double tabPitch = knockoutFabs().number("tabPitch");
    // Centres the row on 0: four tabs at a pitch of 100 start at -(4 - 1) / 2 * 100 = -150 and end
    // at 150. The cast comes before the subtraction because the size is unsigned.
    const double first = -(static_cast<double>(tabs_.size()) - 1) / 2 * tabPitch;
    for (size_t index = 0; index < tabs_.size(); ++index) {
      const Node group =
          root["_gTabs"].add(knockoutFabs().create("createTab", {{"label", tabs_[index].name}}));
      group.setX(first + index * tabPitch);
      buttons_.push_back(gUI::pakTab(group, {.listener = [this, index] { choose(index); },
                                             .defaultColor = "newTabDefault",
                                             .defaultStrokeColor = "",
                                             .overColor = "newTabOver",
                                             .overStrokeColor = ""}));
    }
    model_.reqGameDetails(firstWarID(), root.whileAlive([this] { choose(0); }));
  }

 private:
  // Of knockout round `index` in use, from 0.
  int positionOf(size_t index) const {
    // Knockout rounds follow the auditions in the schedule: with 5 auditions, index 0 is position
    // 6.
    return model_.data.schedule.auditionNum + static_cast<int>(index) + 1;
  }
  int warIDOf(size_t index) const {
    const Race* race = model_.data.schedule.race(positionOf(index));
    // A position without a race gives war ID 0, which is passed on to the requests as it is.
    return race ? race->warID : 0;
  }
  int firstWarID() const { return warIDOf(0); }

  void choose(size_t index) {
    root_["_gContent"].removeChildren();
    // No tab is marked while the data is on its way; the callback checks the chosen one once it
    // has been built.
    for (const Tab& button : buttons_) button.setChecked(false);
    model_.selectChangeData(warIDOf(index), root_.whileAlive([this, index] {
      build(index);
      buttons_[index].setChecked(true);
    }));
  }

  void build(size_t index) {
    const Node content = root_["_gContent"];
    // Cleared here as well as in choose, because the countdown calls build directly on a tab that
    // is already drawn.
    content.removeChildren();
    root_["_gHeader"].removeChildren();
    const BracketTab& tab = tabs_[index];
    // A tab without matches is the one with the final, whose phase comes from a different clock of
    // the model.
    const RaceState phase =
        tab.matches ? model_.getSaiShiXQTime(positionOf(index)) : model_.getFourCtrlTime();
    tab.matches ? drawMatchTab(content, model_, *tab.matches) : gItemFunction(content, model_, phase.state);
    showHeader(index, phase);
  }

  void showHeader(size_t index, RaceState phase) {
    const int position = positionOf(index);
    const BracketHeader header =
        readHeader(tabs_[index], phase.state, phase.seconds, model_.getSaiShiXQTime(position - 1).state,
                   model_.getFightTime(position));
    const Prefab view = root_["_gHeader"].add(knockoutFabs().create("createHeader"));
    // Shared by the clock binding and the timer below, so that each tick's decrement shows at the
    // next update.
    const auto left = std::make_shared<int64_t>(header.ticks ? header.seconds : 0);
    view.bind({{"title", [header] { return header.title; }},
               {"hasClock", [header] { return !header.label.empty(); }},
               {"clockLabel", [header] { return header.label; }},
               {"note", [header] { return header.note; }},
               {"hasNote", [header] { return !header.note.empty(); }},
               {"showsStart", [header] { return header.showsStart; }},
               {"start", [header] { return timelib::formatMDHMTime(header.startTime); }},
               {"clock", [left] { return timelib::format(*left); }}});
    if (!header.ticks) return;
    view.every(1000ms, [this, view, index, left, isSettling = phase.state == settlingPhase] {
      --*left;
      view.update();
      // Tests for exactly 0, so the rebuild is started once even if the timer ticks on below 0
      // while new data is awaited.
      if (*left == 0) rebuildAfter(index, isSettling);
    });
  }

  // A settlement's end brings new match lists first.
  void rebuildAfter(size_t index, bool isSettling) {
    if (!isSettling) return build(index);
    root_["_gHeader"].removeChildren();
    model_.reqGameDetails(firstWarID(), root_.whileAlive([this, index] {
      model_.selectChangeData(warIDOf(index), root_.whileAlive([this, index] { build(index); }));
    }));
  }

  Prefab root_;
  WarViewModel& model_;
  const std::vector<BracketTab> tabs_;
  std::vector<Tab> buttons_;
};

}  // namespace

Node createKnockoutView(Node view, const WarModel& model) {
  const Popup popup = openFullPanel(view, model);
  const Prefab root = popup.add(knockoutFabs().create("createKnockoutView")).as<Prefab>();
  popup.closeWith(root["_top/btnClose"]);
  root.own<KnockoutView>(root, *model);
  return popup;
}

namespace {

const Registered<PanelOpener> opener{
    "bracket", {[](Node view, const WarModel& model) { createKnockoutView(view, model); }}};

}  // namespace

}  // namespace war
