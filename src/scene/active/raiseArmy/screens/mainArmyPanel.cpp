/*
 * Slides the hub's army panel in and out and fills it with a row for each general. Showing and
 * hiding mirror each other: both buttons go, the panel moves between x 0 and one screen width to
 * the left, and the button for the opposite move comes back at the end. The shown flag changes at
 * that end too, so during a slide it still gives the old state.
 */
#include "scene/active/raiseArmy/screens/mainArmyPanel.hpp"

#include "cUI/timing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"
#include "util/mathlib.hpp"

namespace raiseArmy {
namespace {

constexpr Millis slideTime = 500ms, rowStep = 10ms;
constexpr int rowsPerStep = 5;

}  // namespace

// The handlers hold `this`, so the object must stay where it was built for as long as the hub's
// buttons can be pressed.
ArmyPanel::ArmyPanel(Prefab hub, const RaiseArmyViewModel& model) : hub_(hub), model_(model) {
  gUI::onClick(hub_["_btnHide"], [this] { hide(false); });
  gUI::onClick(hub_["_btnShow"], [this] { show(false); });
}

void ArmyPanel::show(bool isInstant) {
  hub_["_gAllArmyLab"].hide();
  hub_["_btnShow"].hide();
  hub_["_btnHide"].hide();
  const Node panel = hub_["_gArmyMsg"];
  const auto done = [this] {
    hub_["_btnHide"].show();
    isShown_ = true;
  };
  // Ends an opposite slide still under way, which would otherwise pull against this one and bring
  // back its own button and flag.
  panel.cancelTweens();
  if (isInstant) {
    panel.setX(0);
    return done();
  }
  panel.to({.time = slideTime, .x = 0, .onComplete = done});
}

void ArmyPanel::hide(bool isInstant) {
  hub_["_gAllArmyLab"].show();
  hub_["_btnShow"].hide();
  hub_["_btnHide"].hide();
  const Node panel = hub_["_gArmyMsg"];
  const auto done = [this] {
    hub_["_btnShow"].show();
    isShown_ = false;
  };
  panel.cancelTweens();
  if (isInstant) {
    panel.setX(-_W);
    return done();
  }
  panel.to({.time = slideTime, .x = -_W, .onComplete = done});
}

void ArmyPanel::fillRows() {
  const ScrollView list = hub_.scroll("_scrollViewMsg");
  // The rows are rebuilt on each entry answer; without this they would pile up.
  list.removeChildren();
  std::vector<General> generals;
  for (const auto& [id, general] : model_.tArmy) generals.push_back(general);
  // The index counts from 1. The generals are copied in, since rows may be added from a timer
  // after this method has returned.
  const auto addRow = [list, generals](int index) {
    const General& general = generals[index - 1];
    const Prefab row = fabs().create("createArmyMsgItem");
    list.add(row).at(fabs().number("armyRowX"),
                     (index - 1) * (fabs().number("armyRowHeight") + fabs().number("armyRowGap")));
    row.bind({{"generalID", [id = general.id] { return id; }},
              {"count", [count = general.count] { return count; }},
              {"hasPower", [power = general.power] { return power != 0; }},
              {"armyPower", [total = mathlib::scaled(general.count, general.power)] { return total; }}});
  };
  // With five rows to a step, seven generals take two steps: five rows, then two.
  gFunc::delayToFunc({.group = list,
                      .delayFunc = addRow,
                      .totalTimes = int(generals.size()),
                      .doTimes = rowsPerStep,
                      .time = rowStep});
}

}  // namespace raiseArmy
