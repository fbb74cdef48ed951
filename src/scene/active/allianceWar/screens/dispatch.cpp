// Sending servants to the player's seats of a battle, and the strategy cards played on them.
#include "scene/shared/allianceFight/dispatch.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/panelParts.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace allianceWar {
namespace {

// After the day's end hour, or the battle's dispatch end, the screen is entered anew to reload the battles.
bool refusesOutOfTime(const WarModel& model) {
  // The day's end is tested first, so its message is the one shown when both times have passed.
  // The second test is strict: exactly at sendBattleTime nothing is refused yet.
  const int64_t now = timelib::getCurTime();
  const char* refusal = nullptr;
  if (isPastDailyEnd(timelib::getZeroTime(now), now, model->data.activeTimeConfig.pEnd)) {
    refusal = "今日活动暂未开启或结束";
  } else if (model->data.sendBattleTime < now) {
    refusal = "派遣时间已结束";
  }
  if (!refusal) return false;
  gUI::showTextOption(
      {.texts = {refusal}, .okListener = [model] { model->askToReenter(); }, .showType = ShowType::okOnly});
  return true;
}

using Listed = std::map<int, PickerServant>;

// State of one open servant picker: order() fills listed_, cell() and usesLine() read from it, and
// a tapped button ends in send(). The buttons hold a bare this, so the object must live as long as
// they can be tapped.
class Dispatch {
 public:
  Dispatch(Node root, const WarModel& model, DispatchArgs args)
      : root_(root), model_(model), args_(std::move(args)) {
    // For an ambush seatServant_ stays 0 and hasPlan_ false, so the seat's present servant is not
    // offered for recall. A seat without a row in tMyServant ends the same way.
    if (args_.isAmbush) return;
    const auto& seats = model_->data.tMyServant;
    if (const auto seat = std::ranges::find(seats, args_.seatID, &SeatRow::seatID); seat != seats.end())
      seatServant_ = seat->servantID, hasPlan_ = seat->plan.planID != 0;
  }

  // Rebuilds listed_ along with the order, so it has to run before cell() or usesLine() looks up a
  // servant; their lookup would insert a default row for an unlisted ID.
  std::vector<int> order() {
    listed_.clear();
    std::vector<int> ids;
    for (const PickerServant& servant : model_->getServantOrder(args_.kind, model_->upDown(), seatServant_)) {
      listed_[servant.servantID] = servant;
      ids.push_back(servant.servantID);
    }
    return ids;
  }

  allianceFight::PickerCell cell(int servantID, Callback close) {
    const AllianceWarData& data = model_->data;
    const auto& ambush = args_.kind == WarSide::attack ? data.tAttackAmbush : data.tDefendAmbush;
    if (ambush.contains(servantID)) return {.text = "伏兵"};
    // Tested before tServantState, so that the seat's own servant can be taken back even if that
    // table lists it too.
    if (servantID == seatServant_) {
      return {.button = "撤销", .onTap = [this, close] { send(0, close); }, .style = 3};
    }
    if (data.tServantState.contains(servantID)) return {.text = "派遣中"};
    if (listed_[servantID].isCanFight) {
      return {.button = "出战", .onTap = [this, servantID, close] { send(servantID, close); }};
    }
    return {.text = "已出战"};
  }

  std::string usesLine(int servantID) {
    const int limit = args_.kind == WarSide::attack ? model_->data.baseConfig.attackUses
                                                    : model_->data.baseConfig.defenceUses;
    if (limit <= 1) return "";
    // With a limit of 3, one fight leaves 2 and gives 2/3 in 6cff00; three fights leave 0 and give
    // 0/3 in df320a.
    const int64_t left = mathlib::subtracted(limit, listed_[servantID].fightTimes);
    return stringUtil::format("出战次数：<text color = '{1}'>{2}/{3}</text>", left <= 0 ? "df320a" : "6cff00",
                              left, limit);
  }

 private:
  void send(int servantID, Callback close) {
    // Checked at the tap, because the picker can stand open past the deadline.
    if (refusesOutOfTime(model_)) return;
    // An ambush sends no request from here: the listener gets the servant with its fight value,
    // and the picker closes without waiting for an answer.
    if (args_.isAmbush) {
      args_.listener(servantID, servantModel::getFightValue(servantID));
      return close();
    }
    // Only the recall button sends 0, so a seat with a plan may change its servant but not be
    // emptied.
    if (servantID == 0 && hasPlan_) return void(gUI::toast("大人已经使用锦囊，不能撤下门客"));
    // The battle panel redraws on the fresh battle.
    model_->reqSendServant({.fightID = args_.fightID, .seatID = args_.seatID, .servantID = servantID},
                           root_.whileAlive([model = model_, args = args_, close] {
                             // Works on copies instead of this: the guard covers root only, and
                             // the Dispatch may be gone before the answer if the picker has
                             // closed.
                             close();
                             model->reqBattleInfo(args.kind, args.fightID, {});
                           }));
  }

  const Node root_;
  const WarModel model_;
  DispatchArgs args_;
  int seatServant_ = 0;
  bool hasPlan_ = false;
  Listed listed_;
};

}  // namespace

Node openServantDispatch(Node root, const WarModel& model, const DispatchArgs& args) {
  // Owned by the picker's callbacks alone, which capture the pointer by value and so keep it alive
  // for the buttons' bare this.
  const auto dispatch = std::make_shared<Dispatch>(root, model, args);
  return allianceFight::openServantPicker(
      {.parent = root,
       .servants = dispatch->order(),
       .cell = [dispatch](int servantID, Callback close) { return dispatch->cell(servantID, close); },
       .upDown = [model] { return model->upDown(); },
       .onSort = [model](int upDown) { model->setUpDown(upDown); },
       .notes = {"*使用锦囊后可调换门客但无法撤回", "*无法调换伏兵锦囊门客"},
       .extraLine = [dispatch](int servantID) { return dispatch->usesLine(servantID); }},
      [dispatch] { return dispatch->order(); });
}

Node openPlanPanel(Node root, const WarModel& model, WarSide kind, int64_t fightID, int seatID) {
  std::vector<allianceFight::PlanOffer> plans;
  for (const PlanDicRow& plan : model->shownPlans()) plans.push_back({plan.planID, plan.propID});
  // The battle panel redraws on the answer.
  const auto used = [](Callback close) {
    return [close] {
      close();
      gUI::toast("锦囊使用成功！");
    };
  };
  return allianceFight::openPlanList(
      {.parent = root,
       .title = fightFabs().picture("planTitle"),
       .layout = "createSeatPlanList",
       .plans = std::move(plans),
       .onUse = [root, model, kind, fightID, seatID, used](const allianceFight::PlanOffer& plan,
                                                           Callback close) {
         // An ambush passes this check twice, here and again in Dispatch::send() once the servant
         // is chosen.
         if (refusesOutOfTime(model)) return;
         if (userModel::propNumber(plan.propID) <= 0) return void(gUI::toast("道具数量不足！"));
         const UsePlanArgs use{.iType = kind,
                               .fightID = fightID,
                               .seatID = seatID,
                               .planID = plan.planID,
                               .propID = plan.propID};
         // Plan 1 needs a servant to lie in ambush, so it goes through the picker first; the
         // others are requested at once.
         if (plan.planID != 1) return model->reqUsePlan(use, root.whileAlive(used(close)));
         openServantDispatch(root, model,
                             {.kind = kind,
                              .fightID = fightID,
                              .seatID = seatID,
                              .isAmbush = true,
                              .listener = [root, model, use, used, close](int servantID, int64_t power) {
                                // The captured use is const inside this lambda, so the servant and
                                // its power go into a copy. The plan list stays open until the
                                // answer runs used(close).
                                UsePlanArgs ambush = use;
                                ambush.planServant = servantID, ambush.iSerFight = power;
                                model->reqUsePlan(ambush, root.whileAlive(used(close)));
                              }});
       }});
}

}  // namespace allianceWar
