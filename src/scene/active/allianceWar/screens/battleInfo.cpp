// One declared battle: both alliances' dispatched members, the dispatch count-down and the player's seats.
#include <algorithm>

#include "cUI/bindings.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/servantTexts.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/panelParts.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "scene/shared/allianceFight/war.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace allianceWar {
namespace {

// A member row: who, how many seats are taken, and the power; the enemy's counts stay hidden.
Value memberRecordOf(const SendRow& sent, bool isOwn, int seatsPerMember) {
  // Masking goes by side, not by value: own rows pass the real figure through, enemy rows get the
  // mask whatever the figure is. onMember later reads isOwn from this record to decide whether the
  // row takes a tap.
  const auto hidden = [isOwn](Value shown, const char* masked) { return isOwn ? shown : Value(masked); };
  return {{"userID", sent.userID},
          {"name", sent.member.name},
          {"position", std::clamp(sent.member.position, 1, 4)},
          {"servants", hidden(sent.servants, "?")},
          {"seatsPerMember", hidden(seatsPerMember, "?")},
          {"power", hidden(powerText(sent.power), "???????????")},
          {"isOwn", isOwn}};
}

Value seatRecordOf(int seatID, const SeatRow* seat) {
  // Plan 0 means a filled seat still without a plan, and plan 1 is the ambush, which counts as a
  // plan too: plan 1 gives a picture and isAmbush, plan 0 gives needsPlan. An empty seat comes as
  // a null pointer, so each read of it is guarded and isEmpty is the one flag left true.
  const bool hasPlan = seat && seat->plan.planID != 0;
  const bool isAmbush = seat && seat->plan.planID == 1;
  return {{"seat", seatID},
          {"isFilled", seat != nullptr},
          {"isEmpty", seat == nullptr},
          {"servant", seat ? servantModel::getName(seat->servantID) : std::string()},
          {"power", seat ? powerText(seat->power) : std::string()},
          {"plan", hasPlan ? planPicture(seat->plan.planID) : std::string()},
          {"needsPlan", seat && !hasPlan},
          {"isAmbush", isAmbush},
          {"ambush", isAmbush ? servantModel::getName(seat->plan.ambushServantID) : std::string()},
          {"ambushPower", isAmbush ? powerText(seat->plan.ambushPower) : std::string()}};
}

// A line of the seat pop-up; an ambush follows its seat's line without a place of its own.
Value popupLineOf(int place, int servantID, int64_t power, int planID) {
  return {{"place", place > 0 ? concat(place) : std::string()},
          {"hasPlace", place > 0},
          {"servant", servantModel::getName(servantID)},
          {"power", powerText(power)},
          {"plan", planID != 0 ? planPicture(planID) : std::string()},
          {"hasPlan", planID != 0}};
}

// Drives the open panel. Apart from the arguments it keeps no battle data of its own: rows, counts
// and times are worked out from the model whenever a binding is asked.
class BattleInfo {
 public:
  BattleInfo(Node stage, const WarModel& model, BattleArgs args)
      : stage_(stage), model_(model), args_(std::move(args)) {}

  void open(Node holder) {
    // The seats are handed to the model before anything is bound. args_.seats is not read again,
    // as seats() takes its rows from the model's tMyServant.
    model_->openBattle(args_.seats, dispatchEnd());
    // The close handler gets copies of the model and the side instead of `this`, so it needs
    // nothing from the panel that is going away.
    popup_ = openFullPopup(holder, [model = model_, kind = args_.kind] { closed(model, kind); });
    root_ = fillFullPanel(popup_, "createBattleInfoView", fightFabs().picture("battleTitle"));
    bindToModel(*model_, root_, bindings(),
                {.rowHooks = {{"ownRows", [this](Prefab row, const Value& record) { onMember(row, record); }},
                              {"seats", [this](Prefab row, const Value& record) { onSeat(row, record); }}}});
    runDispatchClock();
    model_->onChange(popup_, Topic::battle, [this] { runDispatchClock(); });
  }

 private:
  // The panel is gone: the war panel underneath redraws on the fresh list.
  static void closed(const WarModel& model, WarSide kind) {
    // With no dispatch to take, the list underneath stays as it is and no request goes out.
    if (!model->takeDispatched()) return;
    kind == WarSide::attack ? model->reqAttack({}) : model->reqDefend({});
  }

  // Index 0 of sendList is the own side, index 1 the enemy's. Each call sorts anew and returns its
  // own vector, so rows, member count and total power agree with the current data.
  std::vector<SendRow> own() const {
    return model_->sortBattleInfo(model_->data.sendList[0], model_->ownKey());
  }
  std::vector<SendRow> theirs() const {
    return model_->sortBattleInfo(model_->data.sendList[1], args_.enemy);
  }

  Value membersOf(const std::vector<SendRow>& rows, bool isOwn) const {
    const int seatsPerMember = model_->data.baseConfig.seatsPerMember;
    return cui::rowsOf(rows,
                       [&](const SendRow& sent) { return memberRecordOf(sent, isOwn, seatsPerMember); });
  }

  cui::Bindings bindings() const {
    const AllianceWarData& data = model_->data;
    const AllianceKey ownKey = model_->ownKey(), enemyKey = args_.enemy;
    return {{"ownRows", [this] { return membersOf(own(), true); }},
            {"enemyRows", [this] { return membersOf(theirs(), false); }},
            {"seats", [this] { return seats(); }},
            {"ownName", [&data] { return data.myAllianceName; }},
            {"ownServer", [ownKey] { return serverLabel(ownKey.area); }},
            {"ownMembers", [this] { return own().size(); }},
            {"ownPower", [this] { return powerText(AllianceWarViewModel::getAllPower(own())); }},
            {"enemyName", [this, enemyKey] { return model_->getAlianceInfo(enemyKey).name; }},
            {"enemyServer", [enemyKey] { return serverLabel(enemyKey.area); }},
            {"enemyMembers", [this] { return theirs().size(); }},
            {"hasNoOwnMembers", [this] { return own().empty(); }},
            {"hasNoEnemyMembers", [this] { return theirs().empty(); }},
            {"isDispatching", [this] { return !isPastDispatch(); }},
            {"isPastDispatch", [this] { return isPastDispatch(); }},
            {"dispatchLeft", [this] {
               return isPastDispatch() ? std::string()
                                       : timelib::format(dispatchEnd() - timelib::getCurTime());
             }}};
  }

  void onMember(const Prefab& row, const Value& record) {
    if (!record["isOwn"].flag()) return;
    // The member is rebuilt from the drawn record, so its position already lies within 1 to 4.
    const MemberRow member{.userID = record["userID"].integer(),
                           .name = record["name"].text(),
                           .position = record["position"].asInt()};
    gFunc::setTap(
        row["_touch"],
        [this, member] {
          gMusic::playEffect("button");
          model_->reqSendInfo(args_.fightID, member.userID,
                              popup_.whileAlive([this, member](const std::vector<SeatRow>& seats) {
                                openSeatPopup(stage_, seats, member);
                              }));
        },
        0.9);
  }

  int64_t dispatchEnd() const { return model_->setStartTime(args_.declaredAt, args_.kind).dispatchEnd; }
  // The end itself still counts as open: with an end of 1000, a time of 1000 may dispatch and 1001
  // may not.
  bool isPastDispatch() const { return timelib::getCurTime() > dispatchEnd(); }

  // The count-down stops once the dispatch has ended, and counts its seconds again from each change of the
  // battle, which writes the panel anew.
  void runDispatchClock() {
    // The old clock goes first, otherwise each change of the battle would set another one running
    // beside it.
    clock_.cancel();
    if (isPastDispatch()) return;
    clock_ = root_.every(1s, [this] {
      // The update comes before the check, so the tick that finds the dispatch over still switches
      // the panel to its past state before the clock stops.
      root_.update();
      if (isPastDispatch()) clock_.cancel();
    });
  }

  Value seats() const {
    const auto& taken = model_->data.tMyServant;
    Value rows = Value::list();
    // Every seat number gets a row, so free seats can be tapped as well. With seatsPerMember 3 and
    // seats 1 and 3 taken, the rows are filled, empty, filled. A taken seat numbered outside that
    // range gets no row, and of two with the same number the first one found counts.
    for (int n = 1; n <= model_->data.baseConfig.seatsPerMember; ++n) {
      const auto seat = std::ranges::find(taken, n, &SeatRow::seatID);
      rows.push(seatRecordOf(n, seat == taken.end() ? nullptr : &*seat));
    }
    return rows;
  }

  void onSeat(const Prefab& row, const Value& record) {
    const int seatID = record["seat"].asInt();
    const bool isFilled = record["isFilled"].flag();
    const CommonButton action = gUI::createCommonButton(
        {.text = isFilled ? "调换" : "派遣", .parent = row["_gBtn"], .btnNewType = isFilled ? 3 : 2});
    action.setScale(fightFabs().number("buttonScale"));
    // The time is checked at the tap, not when the button is made, because a row drawn during the
    // dispatch can still be on screen after its end.
    action.onRelease([this, seatID] {
      gMusic::playEffect("button");
      if (model_->btnToast()) return;
      if (isPastDispatch()) return void(gUI::toast("已开战无法派遣与调换门客"));
      openServantDispatch(stage_, model_, {.kind = args_.kind, .fightID = args_.fightID, .seatID = seatID});
    });
    row.button("_btnPlan").onRelease([this, seatID] {
      gMusic::playEffect("button");
      if (isPastDispatch()) return void(gUI::toast("已开战无法使用锦囊"));
      openPlanPanel(stage_, model_, args_.kind, args_.fightID, seatID);
    });
  }

  const Node stage_;
  const WarModel model_;
  BattleArgs args_;
  Popup popup_;
  Prefab root_;
  Task clock_;
};

}  // namespace

void openBattleInfo(Node root, const WarModel& model, const BattleArgs& args) {
  // The panel object belongs to a group of its own, in which its popup opens. The panels and
  // pop-ups reached from it go into root instead, through stage_.
  const Node holder = newGroup(root);
  holder.own<BattleInfo>(root, model, args).open(holder);
}

void openSeatPopup(Node root, std::vector<SeatRow> seats, const MemberRow& member) {
  const BoxDialog dialog =
      gNewUI::openBox({.size = 2, .title = fightFabs().picture("seatsTitle"), .popup = {.parent = root}});
  dialog.box.setBaseHeight(370);
  const Prefab face = dialog.popup.add(fightFabs().create("createSeatPopup"));
  face.at(dialog.box.position() + fightFabs().point("seatPopupAt"));
  std::ranges::sort(seats, {}, &SeatRow::seatID);
  Value lines = Value::list();
  // Places count the sorted seats and are not seat numbers: seats 2 and 4 get places 1 and 2. If
  // seat 2 holds an ambush, its extra line follows place 1 unnumbered, and seat 4 still gets place
  // 2.
  int place = 0;
  for (const SeatRow& seat : seats) {
    lines.push(popupLineOf(++place, seat.servantID, seat.power, seat.plan.planID));
    if (seat.plan.planID == 1)
      lines.push(popupLineOf(0, seat.plan.ambushServantID, seat.plan.ambushPower, 0));
  }
  face.bind({{"position", [position = std::clamp(member.position, 1, 4)] { return position; }},
             {"name", [name = member.name] { return name; }},
             {"lines", [lines] { return lines; }}});
}

void replay(Node root, const WarModel& model, int64_t fightID, WarSide kind, ResultCode result) {
  // The fight view is built only once the review has answered. root and model are copied into the
  // callback, as the references passed in may no longer be valid by then.
  model->reqReview(fightID, kind, result, root.whileAlive([root, model] {
    const allianceFight::War war{
        .model = model, .gPar = root, .activeType = allianceFight::Variant::territoryWar};
    allianceFight::intoFightView({.war = war, .isSkip = false, .group = root}).doPlay(0);
  }));
}

}  // namespace allianceWar
