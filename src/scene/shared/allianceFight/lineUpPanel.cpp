/*
 * Runs the line-up panel of one round: the list by position, sending or withdrawing a servant, and
 * using a plan. Taps lead through the shared picker or plan list to a request on the
 * DispatchModel, and its answer closes those panels and calls show, which rebuilds the line-up
 * from the model. All panels hang under one holder node, which owns the LineUpPanel and guards the
 * answers, so an answer after closing does nothing. The lock time is asked again at each step,
 * because a panel may stay open past it.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/prop.hpp"
#include "model/servantTexts.hpp"
#include "model/userModel.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

// The tournament's line-up of the player's alliance for one round, with its dispatch and plans.
namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.dispatchFabs"};

std::string power(int64_t value) { return numlib::YW(static_cast<double>(value)); }

class LineUpPanel {
 public:
  LineUpPanel(Node holder, DispatchModel& model, LineUpArgs args)
      : holder_(holder), model_(model), args_(std::move(args)) {}

  // Shown anew after each change of the dispatch, in place of the panel before.
  void show() {
    // The first call has no popup yet; later ones come from an answer and replace the old one.
    if (popup_) popup_.removeSelf();
    const BoxDialog dialog =
        gNewUI::openBox({.size = 5,
                         .title = fabs.picture("lineUpTitle"),
                         .popup = {.parent = holder_, .backIndex = 6, .onClose = [this] { closed(); }}});
    popup_ = dialog.popup;
    const Prefab face = popup_.add(fabs.create("createLineUp"));
    face.at(dialog.box.position());
    // Fixed for the life of this popup, which is enough because a change of the dispatch leads to
    // a new show.
    const std::string word = model_.myJoinServantID() > 0 ? "变更" : "派遣";
    face.bind({{"count", [this] { return model_.joinRows().size(); }},
               {"total", [this] { return power(model_.totalFightValue()); }},
               {"isEmpty", [this] { return model_.joinRows().empty(); }},
               {"sendWord", [word] { return word; }}});
    fillRows(face);
    face.button("_btnSend/btn").onRelease([this, word] {
      if (isLocked(concat("当前时间无法", word, "门客"))) return;
      // The listener needs neither argument: dispatchCell has closed the picker before calling it,
      // so only the rebuild remains.
      openPicker(1, [this](int, Callback) { show(); });
    });
    face.button("_btnPlan/btn").onRelease([this] { tapPlans(); });
  }

 private:
  // Removing the holder comes last, because the holder owns this object and the two lines before
  // still need its members.
  void closed() {
    model_.clearMyJoinIndex();
    args_.onComplete(args_.index);
    holder_.removeSelf();
  }

  bool isLocked(const std::string& refusal) const {
    // The lock time itself is already locked: with a lock at 1000, a tap at 999 passes and one at
    // 1000 is refused. A refusal shows a toast, so call this only in answer to a tap.
    if (timelib::getCurTime() < model_.lockTime(args_.keyWarId)) return false;
    gUI::toast(refusal);
    return true;
  }

  // The model's index counts from 1, and 0 means no row. With three rows, 3 gives the last and 4
  // gives null. The pointer leads into the model's own list, so fetch it anew after a request.
  const JoinRow* ownRow() const {
    const int index = model_.myJoinIndex();
    const auto& rows = model_.joinRows();
    return index > 0 && index <= static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(index - 1)]
                                                               : nullptr;
  }

  void fillRows(const Prefab& face) {
    const ScrollView list = face.scroll("_list");
    const auto groups = model_.joinList();
    const int64_t own = userModel::data().userID;
    const double x = fabs.number("lineUpX");
    double y = 0;
    for (size_t position = 0; position < groups.size(); ++position) {
      // A position without members takes no heading and no height.
      if (groups[position].empty()) continue;
      const int positionID = static_cast<int>(position) + 1;
      const Prefab head = list.add(fabs.create("createLineUpHead")).as<Prefab>();
      head.at(x, y);
      const int level = model_.myAllianceLV();
      head.bind({{"title", [positionID] { return fabs.picture("jobArt", {{"position", positionID}}); }},
                 {"level", [level] { return level; }},
                 {"bonus", [this, level, positionID] { return model_.getAllianceAdd(level, positionID); }}});
      // y gathers the heights as they are placed: a heading of 50, a plain row of 40 and a row of
      // 40 with an ambush line of 30 bring it to 160.
      y += fabs.number("headHeight");
      for (const JoinRow& row : groups[position]) y += fillRow(list, row, {x, y}, row.userID == own);
    }
    list.setScrollHeight(y + fabs.number("lineUpFoot"));
  }

  // A member's servant, and the one behind his ambush plan on a second line; tells the row's height.
  static double fillRow(const ScrollView& list, const JoinRow& row, Point at, bool isOwn) {
    const Prefab cells = list.add(fabs.create("createLineUpRow")).as<Prefab>();
    cells.at(at.x, at.y);
    // Decides both whether the second line shows and how much height the row reports, so the next
    // row can't overlap it.
    const bool hasAmbush = row.ambushServantID != 0;
    cells.bind({{"name", [name = row.nickName] { return name; }},
                {"nameInk", [isOwn] { return isOwn ? "ownInk" : "lightWhite"; }},
                {"hasPlan", [plan = row.planID] { return plan != 0; }},
                {"planPicture",
                 [plan = row.planID] { return plan == 0 ? "" : fabs.picture("planArt", {{"plan", plan}}); }},
                {"servant", [id = row.servantID] { return servantModel::getName(id); }},
                {"power", [value = row.power] { return power(value); }},
                {"hasAmbush", [hasAmbush] { return hasAmbush; }},
                {"ambush", [=] { return hasAmbush ? servantModel::getName(row.ambushServantID) : ""; }},
                {"ambushPower", [value = row.ambushPower] { return power(value); }}});
    return fabs.number("rowHeight") + (hasAmbush ? fabs.number("ambushHeight") : 0);
  }

  // Kind 1 sends or withdraws the player's servant; kind 2 picks the servant behind the ambush plan, and its
  // listener gets the picker's close, for the plan's answer.
  using PickerListener = Fn<void(int servantID, Callback closePicker)>;
  void openPicker(int kind, PickerListener listener) {
    const Callback none;
    // Back index 8 puts the ambush picker above the plan list, which is still open at 7. For
    // sorting, onSort stores the new direction first and the last function then reads it back to
    // order the servants.
    openServantPicker({.parent = holder_,
                       .backIndex = kind == 1 ? 7 : 8,
                       .servants = model_.getServantOrder(model_.upDown()),
                       .cell =
                           [this, kind, listener](int servantID, Callback close) {
                             return kind == 1 ? dispatchCell(servantID, close, listener)
                                              : ambushCell(servantID, close, listener);
                           },
                       .upDown = [this] { return model_.upDown(); },
                       .onSort = [this](int upDown) { model_.setUpDown(upDown); },
                       .notes = {"*活动期间每名门客仅可参战一次"}},
                      [this] { return model_.getServantOrder(model_.upDown()); });
  }

  PickerCell dispatchCell(int servantID, Callback close, PickerListener listener) {
    // Asked first, since a servant sent in another round is out whatever his standing in this one.
    if (model_.getHadFightServantDic().contains(servantID)) return {.text = "已派遣"};
    switch (model_.getCheckType(servantID)) {
      case CheckType::ambush: return {.text = "伏兵"};
      case CheckType::sentWithPlan: return {.text = "派遣中"};
      case CheckType::sentWithoutPlan:
        return {.button = "撤销", .onTap = [this, close, listener] {
                  if (isLocked("当前时间无法撤销")) return;
                  // Empty stats carry servantID 0, which means a withdrawal. The picker closes and
                  // the line-up is rebuilt only once the answer is in.
                  model_.reqCheckServant({}, args_.warID, holder_.whileAlive([close, listener] {
                    gUI::toast("撤销成功");
                    close();
                    listener(0, {});
                  }));
                }};
      // Takes in a player without a row as well as a servant other than the one sent; the caption
      // tells a first dispatch from a change.
      default: {
        const std::string word = model_.myJoinServantID() > 0 ? "变更" : "派遣";
        return {.button = word, .onTap = [this, servantID, word, close, listener] {
                  if (isLocked("当前时间无法派遣")) return;
                  // The stats are read at the tap, not when the row was built, so they are current
                  // when sent.
                  model_.reqCheckServant(ServantStats::of(servantID), args_.warID,
                                         holder_.whileAlive([word, close, listener, servantID] {
                                           gUI::toast(word + "成功");
                                           close();
                                           listener(servantID, {});
                                         }));
                }};
      }
    }
  }

  PickerCell ambushCell(int servantID, Callback close, PickerListener listener) {
    if (model_.getHadFightServantDic().contains(servantID)) return {.text = "已派遣"};
    const CheckType type = model_.getCheckType(servantID);
    // An empty cell gives the servant already behind the plan neither a state nor a button.
    if (type == CheckType::ambush) return {};
    if (type == CheckType::sentWithoutPlan || type == CheckType::sentWithPlan) return {.text = "派遣中"};
    return {.button = "派遣", .onTap = [this, servantID, close, listener] {
              if (isLocked("当前时间无法派遣")) return;
              // Nothing is requested here. The listener gets the picker's close, so the picker
              // stays open until the plan's answer.
              listener(servantID, close);
            }};
  }

  void tapPlans() {
    if (isLocked("当前时间无法使用锦囊")) return;
    // A used plan is final and a plan needs a servant already sent, so both are settled before the
    // list opens.
    const JoinRow* own = ownRow();
    if (own && own->planID > 0) {
      gUI::toast("锦囊使用后无法更换！");
      return;
    }
    if (!own) {
      gUI::toast("请先派遣门客！");
      return;
    }
    openPlanList({.parent = holder_,
                  .plans = model_.planOffers(),
                  .onUse = [this](const PlanOffer& plan, Callback close) { usePlan(plan, close); }});
  }

  void usePlan(const PlanOffer& plan, Callback close) {
    if (isLocked("当前时间无法使用锦囊")) return;
    // The tapped plan costs a prop, and both a missing entry and a count of 0 refuse it before any
    // request. The checks on the row are repeated below, since it may have changed while the list
    // was open.
    const Prop* held = userModel::prop(plan.propID);
    if (!held || held->number <= 0) {
      gUI::toast("道具数量不足！");
      return;
    }
    const JoinRow* own = ownRow();
    if (own && own->planID > 0) {
      gUI::toast("锦囊使用后无法更换！");
      return;
    }
    if (model_.myJoinServantID() == 0) {
      gUI::toast("请先派遣门客！");
      return;
    }
    // The panels close only in the answer: a refused plan leaves them as they were.
    const auto send = [this, plan, close](const ServantStats& ambush, Callback closePicker) {
      model_.reqUsePlan(args_.warID, plan.planID, ambush, plan.propID,
                        holder_.whileAlive([this, close, closePicker] {
                          // Closes from the top down, the picker before the plan list, and only
                          // then replaces the line-up beneath them.
                          closePicker();
                          close();
                          show();
                          gUI::toast("锦囊使用成功！");
                        }));
    };
    // Plan 1 needs a second servant, so it goes through the picker first; any other plan is sent
    // at once with empty ambush stats.
    if (plan.planID == 1) {
      return openPicker(
          2, [send](int servantID, Callback closePicker) { send(ServantStats::of(servantID), closePicker); });
    }
    send({}, {});
  }

  Node holder_;
  // Only a reference, so the model has to outlive the panel.
  DispatchModel& model_;
  LineUpArgs args_;
  Popup popup_;
};

}  // namespace

void openLineUp(DispatchModel& model, const LineUpArgs& args) {
  // Without a parent the holder goes on the stage. It owns the panel object, so removing it in
  // closed ends the panel and whatever hangs under it.
  const Node holder = newGroup(args.parent ? args.parent : stage());
  holder.own<LineUpPanel>(holder, model, args).show();
}

}  // namespace allianceFight
