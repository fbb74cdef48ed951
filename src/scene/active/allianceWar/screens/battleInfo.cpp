// One declared battle: both alliances' dispatched members, the dispatch count-down and the player's seats.
#include "cUI/button.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "platform/display/image.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/panelParts.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "scene/shared/allianceFight/war.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace allianceWar {
namespace {

constexpr double memberWidth = 350, memberHeight = 100, seatHeight = 70, popupLine = 48;
constexpr int rowsAStep = 15;

class BattleInfo {
 public:
  BattleInfo(Node stage, const WarModel& model, BattleArgs args)
      : stage_(stage), model_(model), args_(std::move(args)) {}

  void open(Node holder) {
    model_->openBattle(args_.seats, dispatchEnd());
    popup_ = openFullPopup(holder, [model = model_, kind = args_.kind] { closed(model, kind); });
    model_->onChange(popup_, Topic::battle, [this] { rebuild(); });
    rebuild();
  }

 private:
  // The panel is gone: the war panel underneath redraws on the fresh list.
  static void closed(const WarModel& model, int kind) {
    if (!model->takeDispatched()) return;
    kind == 1 ? model->reqAttack({}) : model->reqDefend({});
  }

  // The panel is built anew with each change of the battle, its lists and clock with it.
  void rebuild() {
    if (root_) root_.removeSelf();
    root_ = fillFullPanel(popup_, "createBattleInfoView", "assets/newImage/scene/allianceWar/title/cn_6.png");
    const AllianceWarData& data = model_->data;
    std::vector<SendRow> own = model_->sortBattleInfo(data.sendList[0], model_->ownKey());
    std::vector<SendRow> theirs = model_->sortBattleInfo(data.sendList[1], args_.enemy);
    root_.bind(bindings(own, theirs));
    fillMembers("_delayTableViewL", std::move(own), true);
    fillMembers("_delayTableViewR", std::move(theirs), false);
    runDispatchClock();
    fillSeats();
  }

  cui::Bindings bindings(const std::vector<SendRow>& own, const std::vector<SendRow>& theirs) const {
    const AllianceWarData& data = model_->data;
    const AllianceKey ownKey = model_->ownKey(), enemyKey = args_.enemy;
    const std::string enemyName = model_->getAlianceInfo(enemyKey).name;
    const int64_t ownPower = AllianceWarViewModel::getAllPower(own);
    const size_t ownCount = own.size(), enemyCount = theirs.size();
    return {{"ownName", [&data] { return data.myAllianceName; }},
            {"ownServer", [ownKey] { return serverLabel(ownKey.area); }},
            {"ownMembers", [ownCount] { return ownCount; }},
            {"ownPower", [ownPower] { return powerText(ownPower); }},
            {"enemyName", [enemyName] { return enemyName; }},
            {"enemyServer", [enemyKey] { return serverLabel(enemyKey.area); }},
            {"enemyMembers", [enemyCount] { return enemyCount; }},
            {"hasNoOwnMembers", [ownCount] { return ownCount == 0; }},
            {"hasNoEnemyMembers", [enemyCount] { return enemyCount == 0; }},
            {"isDispatching", [this] { return !isPastDispatch(); }},
            {"isPastDispatch", [this] { return isPastDispatch(); }},
            {"dispatchLeft", [this] {
               return isPastDispatch() ? std::string()
                                       : timelib::format(dispatchEnd() - timelib::getCurTime());
             }}};
  }

  void fillMembers(const char* tag, std::vector<SendRow> rows, bool isOwn) {
    root_.list(tag).setItems(
        std::move(rows), {.rowHeight = memberHeight, .delayRow = rowsAStep},
        [this, isOwn](Node row, const SendRow& sent, int) {
          const Prefab cells = row.add(fightFabs().create("createItemInfo3")).as<Prefab>();
          cells.at(memberWidth / 2, memberHeight / 2);
          cells["_imgTip"].add(newImage(positionPicture(sent.member.position)));
          cells["_txtName"].setText(sent.member.name);
          if (!isOwn) {
            cells["_txtNum"].setText("?/?");
            cells["_txtPower"].setText("参战战力：\?\?\?\?\?\?\?\?\?\?\?");
            return;
          }
          cells.fill("_txtNum", sent.servants, model_->data.baseConfig.seatsPerMember);
          cells.fill("_txtPower", powerText(sent.power));
          gFunc::setTap(
              cells["_touch"],
              [this, sent] {
                gMusic::playEffect("button");
                model_->reqSendInfo(
                    args_.fightID, sent.userID,
                    popup_.whileAlive([this, member = sent.member](const std::vector<SeatRow>& seats) {
                      openSeatPopup(stage_, seats, member);
                    }));
              },
              0.9);
        });
  }

  int64_t dispatchEnd() const { return model_->setStartTime(args_.declaredAt, args_.kind).dispatchEnd; }
  bool isPastDispatch() const { return timelib::getCurTime() > dispatchEnd(); }

  // The count-down stops once the dispatch has ended.
  void runDispatchClock() {
    if (isPastDispatch()) return;
    const auto task = std::make_shared<Task>();
    *task = root_.every(1s, [this, task] {
      root_.update();
      if (isPastDispatch()) task->cancel();
    });
  }

  void fillSeats() {
    const ScrollView list = root_.scroll("_seatList");
    const int seats = model_->data.baseConfig.seatsPerMember;
    for (int n = 1; n <= seats; ++n) {
      const Prefab row = list.add(fightFabs().create("createSeatRow")).as<Prefab>();
      row.at(350, seatHeight * (n - 1) + seatHeight / 2);
      fillSeat(row, n);
    }
    list.setScrollHeight(seatHeight * seats);
  }

  void fillSeat(const Prefab& row, int n) {
    row["_txtRank"].setText(concat(n));
    const auto& seats = model_->data.tMyServant;
    const auto seat = std::ranges::find(seats, n, &SeatRow::seatID);
    const bool isFilled = seat != seats.end();
    if (isFilled) {
      row["_txtServant"].setText(servantModel::getName(seat->servantID));
      row.fill("_txtPower", powerText(seat->power));
      fillPlan(row, *seat);
    } else {
      row["_txtServant"].hide(), row["_txtPower"].hide();
      row["_txtEmpty"].show();
    }
    const CommonButton action = gUI::createCommonButton(
        {.text = isFilled ? "调换" : "派遣", .parent = row["_gBtn"], .btnNewType = isFilled ? 3 : 2});
    action.setScale(0.85);
    action.onRelease([this, n] {
      gMusic::playEffect("button");
      if (model_->btnToast()) return;
      if (isPastDispatch()) return void(gUI::toast("已开战无法派遣与调换门客"));
      openServantDispatch(stage_, model_, {.kind = args_.kind, .fightID = args_.fightID, .seatID = n});
    });
  }

  void fillPlan(const Prefab& row, const SeatRow& seat) {
    if (seat.plan.planID != 0) {
      row["_gPlan"].add(newImage(planPicture(seat.plan.planID))).setSize(48, 48);
      if (seat.plan.planID != 1) return;
      row["_gAmbush"].show();
      row.fill("_gAmbush/_txtAmbush", servantModel::getName(seat.plan.ambushServantID));
      row.fill("_gAmbush/_txtAmbushPower", powerText(seat.plan.ambushPower));
      return;
    }
    row["_gPlan"].add(cui::newButton({.normal = "assets/newImage/scene/allianceWar/btn/btn8.png",
                                      .over = "assets/newImage/scene/allianceWar/btn/btn8_over.png",
                                      .onRelease = [this, seatID = seat.seatID] {
                                        gMusic::playEffect("button");
                                        if (isPastDispatch()) return void(gUI::toast("已开战无法使用锦囊"));
                                        openPlanPanel(stage_, model_, args_.kind, args_.fightID, seatID);
                                      }}));
  }

  const Node stage_;
  const WarModel model_;
  BattleArgs args_;
  Popup popup_;
  Prefab root_;
};

}  // namespace

void openBattleInfo(Node root, const WarModel& model, const BattleArgs& args) {
  const Node holder = newGroup(root);
  holder.own<BattleInfo>(root, model, args).open(holder);
}

void openSeatPopup(Node root, std::vector<SeatRow> seats, const MemberRow& member) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 2, .title = "assets/newImage/scene/allianceWar/title/cn_7.png", .popup = {.parent = root}});
  dialog.box.setBaseHeight(370);
  const Prefab face = dialog.popup.add(fightFabs().create("createSeatPopup"));
  face.at(dialog.box.position()).moveBy(0, 90);
  face.image("_imgPos").setPicture(positionPicture(member.position));
  face["_txtName"].setText(member.name);
  std::ranges::sort(seats, {}, &SeatRow::seatID);
  const ScrollView list = face.scroll("_list");
  double y = popupLine / 2;
  const auto line = [&](int place, int servantID, int64_t power, int planID) {
    const Prefab row = list.add(fightFabs().create("createSeatPopupLine")).as<Prefab>().at(260, y);
    if (place > 0) {
      row["_txtRank"].setText(concat(place));
    } else {
      row["_gRank"].hide();
    }
    row["_txtServant"].setText(servantModel::getName(servantID));
    row.rich("_txtPower")
        .setText(stringUtil::format("战力：<text color = '6cff00'>{1}</text>", powerText(power)));
    if (planID != 0) {
      row.image("_imgPlan").setPicture(planPicture(planID));
      row["_imgPlan"].show();
    }
    y += popupLine;
  };
  int place = 0;
  for (const SeatRow& seat : seats) {
    line(++place, seat.servantID, seat.power, seat.plan.planID);
    if (seat.plan.planID == 1) line(0, seat.plan.ambushServantID, seat.plan.ambushPower, 0);
  }
  list.setScrollHeight(y);
}

void replay(Node root, const WarModel& model, int64_t fightID, int kind, ResultCode result) {
  model->reqReview(fightID, kind, result, root.whileAlive([root, model] {
    const allianceFight::War war{
        .model = model, .gPar = root, .activeType = allianceFight::Variant::territoryWar};
    allianceFight::intoFightView({.war = war, .isSkip = false, .group = root}).doPlay(0);
  }));
}

}  // namespace allianceWar
