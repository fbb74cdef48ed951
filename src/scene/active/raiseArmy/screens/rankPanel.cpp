/*
 * Draws the hub's short ranking and swaps it for a count-down while the race is being settled.
 * createRankPanel builds the node tree, gives the root a State to own, and binds the texts and
 * visibility to that State. Tab clicks and hub changes in the model lead to drawRows, which
 * rebuilds the rows from the model. A tick each second leads to watchSettlement, which moves the
 * count-down and requests the final ranking once. Changes to State reach the screen at the next
 * root update, so both paths end with one.
 */
#include "scene/active/raiseArmy/screens/rankPanel.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/userModel.hpp"
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "scene/active/raiseArmy/screens/rankLists.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace raiseArmy {

// Shared by reference between the bindings, the click handlers and the timer. The root owns it, so
// nothing that captures it may outlive the root.
struct RankPanel::State {
  Node view;
  RaiseArmyViewModel& model;
  int tabIndex = 1;
  int rowLimit = 3;
  // Set when the final ranking is requested, not when it arrives, and not cleared in this panel,
  // so the request goes out once per panel.
  bool isReloaded = false;
  bool isCounting = false;  // the settlement count-down stands in the rows' place
  std::string countdown;
  // The tip and the link follow the rows drawn, not a reload that has not redrawn them.
  std::string tip;
  bool showsAll = true;
  Callback onCompelet;
};

namespace {

const char* rowColor(bool isOwn) { return isOwn ? "ownRow" : "otherRow"; }

// Appends rows below one another from y = 0: with a row height of 40 they land at 0, 40, 80. It
// does not clear old rows; drawRows does that first. The bindings copy each field because the
// loop's row is gone by the time they are evaluated again.
void addPersonalRows(const Prefab& root, RaiseArmyViewModel& model) {
  const PlayerKey own = PlayerKey::own();
  double y = 0;
  for (const PersonalRankRow& line : model.getMainPersonalRows()) {
    const Prefab row = root["_gItem"].add(fabs().create("createMainViewPelItem"));
    row.setY(y);
    row.bind({{"place", [place = line.place.text()] { return place; }},
              {"name", [name = line.name] { return name; }},
              {"area", [area = line.key.area] { return gFunc::getPlatString(area); }},
              {"pay", [pay = line.pay] { return numlib::Y(double(pay)); }},
              {"power", [power = line.power] { return numlib::Y(double(power)); }},
              {"rowColor", [isOwn = line.key == own] { return rowColor(isOwn); }}});
    y += fabs().number("rankRowHeight");
  }
}

void addAreaRows(const Prefab& root, RaiseArmyViewModel& model) {
  // A server row counts as own when its area matches the player's; the personal tab compares the
  // whole player key.
  const int64_t own = PlayerKey::own().area;
  double y = 0;
  for (const AreaRankRow& line : model.getMainAreaRows()) {
    const Prefab row = root["_gItem"].add(fabs().create("createMainViewAreaItem"));
    row.setY(y);
    row.bind({{"place", [place = line.place.text()] { return place; }},
              {"area", [area = line.area] { return gFunc::getPlatString(area); }},
              {"power", [power = line.power] { return numlib::YW(double(power), 2); }},
              {"rowColor", [isOwn = line.area == own] { return rowColor(isOwn); }}});
    y += fabs().number("rankRowHeight");
  }
}

// What the open tab's tip says when its rows are drawn, if anything.
std::string tipOf(const RankPanel::State& state) {
  const RaiseArmyViewModel& model = state.model;
  // The server tab's tip depends on an empty list alone. The personal tab also stays silent during
  // settlement, when an empty list does not mean that nobody is ranked.
  if (state.tabIndex != 1) return model.tRankArea.empty() ? "暂无区服排名信息" : "";
  const bool isQuiet = !isSettling(model.tCurActiveConfig, timelib::getCurTime());
  return model.tRankPersonal.empty() && isQuiet ? "暂无个人排名信息" : "";
}

// isListed is the exact opposite of isCounting, so rows and count-down do not show together, and
// the tip is held back during the count-down as well.
cui::Bindings panelBindings(RankPanel::State& state) {
  const auto isPersonal = [&state] { return state.tabIndex == 1; };
  return {{"isPersonalTab", isPersonal},
          {"isAreaTab", [isPersonal] { return !isPersonal(); }},
          {"showsAll", [&state] { return state.showsAll; }},
          {"rankTip", [&state] { return state.tip; }},
          {"hasRankTip", [&state] { return !state.isCounting && !state.tip.empty(); }},
          {"isCounting", [&state] { return state.isCounting; }},
          {"isListed", [&state] { return !state.isCounting; }},
          {"settleCountdown", [&state] { return state.countdown; }}};
}

// Applies the step for this second. Step 0 changes nothing, so while the final ranking is on its
// way the count-down keeps its last text.
void watchSettlement(const RankPanel& panel, RankPanel::State& state) {
  const Prefab root = panel.root();
  RaiseArmyViewModel& model = state.model;
  const int64_t now = timelib::getCurTime();
  const ActivityTime& time = model.tCurActiveConfig;
  switch (settlementStep(time, now, state.isReloaded)) {
    case 1: state.isCounting = false; break;
    case 2:
      state.isCounting = true;
      state.countdown = timelib::format(time.settledAt() - now);
      break;
    case 3:
      // Must be set before the request: the next tick then gets step 0 instead of sending a second
      // one. isCounting is cleared in the answer, so old ranks do not reappear in between.
      state.isReloaded = true;
      model.reqEnterRankDetail(root.whileAlive([panel, &state] {
        state.isCounting = false;
        panel.drawRows();
        if (state.onCompelet) state.onCompelet();
      }));
      break;
    default: break;
  }
  root.update();
}

}  // namespace

int rankRowLimit(bool isParticipant) { return isParticipant ? 3 : 5; }

// Depends on the phase and, while claiming, on the reload flag. A panel open through the end sees
// 1, then 2 each second, then 3 once, then 0. One first opened in the claiming phase starts at 3,
// so it reloads too.
int settlementStep(const ActivityTime& time, int64_t now, bool isReloaded) {
  switch (themePhaseAt(time, now, ActivityTime::closed)) {
    case ActivityTime::Phase::settling: return 2;
    case ActivityTime::Phase::claiming: return isReloaded ? 0 : 3;
    case ActivityTime::Phase::over: return 0;
    default: return 1;
  }
}

void RankPanel::showTab(int tab) const {
  state_->tabIndex = tab;
  drawRows();
}

void RankPanel::drawRows() const {
  RankPanel::State& state = *state_;
  // Taken together with the rows, so the tip describes what is drawn, even if the model changes
  // before the next drawing.
  state.tip = tipOf(state);
  // The personal tab keeps its link at all times. The server tab has it when there is more to see
  // than the short board holds: with a limit of 3, three servers hide it and four show it.
  state.showsAll = state.tabIndex == 1 || state.model.tRankArea.size() > size_t(state.rowLimit);
  // The add functions append from the top again, so without this the new rows would lie over the
  // old ones.
  root_["_gItem"].removeChildren();
  if (state.tabIndex == 1) {
    addPersonalRows(root_, state.model);
  } else {
    addAreaRows(root_, state.model);
  }
  root_.update();
}

RankPanel createRankPanel(Node view, RaiseArmyViewModel& model, Node parent, Callback onCompelet) {
  const Prefab root = parent.add(fabs().create("createTopRankView"));
  RankPanel::State& state =
      root.own<RankPanel::State>(RankPanel::State{.view = view, .model = model, .onCompelet = onCompelet});
  const RankPanel panel(root, state);
  const bool isParticipant = model.isParticipant();
  state.rowLimit = rankRowLimit(isParticipant);
  root.bind(panelBindings(state));
  // The height comes first because the link and both texts are placed from it. With y 10 and
  // height 200, bottom is 210 and middle is 110, before the lift and drop are applied.
  const Node back = root["_imgRankBg"].setHeight(isParticipant ? fabs().number("rankParticipantHeight")
                                                               : fabs().number("rankSpectatorHeight"));
  const double bottom = back.y() + back.height(), middle = back.y() + back.height() / 2;
  root["_gShowDetailPraent"].setY(bottom - fabs().number("rankLinkLift"));
  root["_txtRankTip"].setY(middle + fabs().number("rankTipDrop"));
  root["_txtRankTime"].setY(middle + fabs().number("rankTipDrop"));
  gFabInit::initTabGroup({.tTabs = {root.button("_btnArea"), root.button("_btnPersonal")},
                          .iOpenIndex = isParticipant ? 1 : 2,
                          .onTabClick = [panel](int tab) { panel.showTab(tab); }});
  model.onChange(root, Topic::hub, [panel] { panel.drawRows(); });
  // The tab is read when the answer arrives, so switching tabs in the meantime opens the full list
  // of the newer tab.
  gUI::onClick(root["_gShowDetail"], [root, &state] {
    state.model.reqEnterRankDetail(
        root.whileAlive([&state] { showRankListView(state.view, state.model, state.tabIndex); }));
  });
  const Node line = root["_txtLine"];
  if (line.width() > 0) line.setXScale((root["_txtTip"].width() + 2) / line.width());
  // Run once at once, so a panel opened during settlement does not wait for the first tick to show
  // the count-down.
  watchSettlement(panel, state);
  gFunc::everySecond(root, [panel, &state](int64_t) { watchSettlement(panel, state); });
  return panel;
}

}  // namespace raiseArmy
