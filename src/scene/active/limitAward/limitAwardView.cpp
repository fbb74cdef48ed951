// The goal rewards: the open goal events, those with an award waiting first.
#include "cUI/cui.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/limitAward/goalPanels.hpp"
#include "scene/active/limitAward/goalRules.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace limitAward {
namespace {

constexpr int rowsPerStep = 10;

class LimitAwardView : public ModelScene<LimitAwardViewModel> {
  void create(const SceneParams&) override { createMainView(); }

  // Runs on opening and again after an event has ended. It clears the whole view, so panels opened
  // over the list go too.
  void createMainView() {
    view().removeChildren();
    // The handles point at rows just removed, and `tick` would go on updating them.
    rows_.clear();
    // Must come before the rows are built, because their count-down bindings read it at once.
    now_ = timelib::getCurTime();
    root_ = view().add(createPiece("createMainView"));
    leaveWith(root_["_btnClose"]);
    // `openAcctiveupData` also records each event's dot and index in the model. The "hasAward"
    // binding and `recheckAward` read these, so the list has to be ordered before a row is made.
    root_.list("_list").setItems(model_->openAcctiveupData(),
                                 {.rowHeight = layout().number("eventRowHeight"), .delayRow = rowsPerStep},
                                 [this](Node row, const ActivityTime& run, int) { addRow(row, run); });
    gFunc::everySecond(root_["_imgHeader"], [this](int64_t now) { tick(now); });
    // Without a link the type is 0, and a panel opens only if the table has a row for the type.
    if (const auto event = model_->getLimitActiveConfig(LimitAwardViewModel::linkedType(model_->gotoTab)))
      showGoalDetail(view(), *model_, *event);
  }

  void addRow(Node slot, const ActivityTime& run) {
    const Prefab row = slot.add(createPiece("createEventRow"));
    const int type = run.smallType;
    // The count-down reads the last tick's second, so that a change of the model shows no other.
    const auto clock = [this, run] { return rowClockOf(run, now_); };
    // The clock captures `run` by value, since the list's item is only lent to this call. Label,
    // time and live flag all derive from the same `now_` and so agree with each other.
    bindToModel(*model_, row,
                {{"type", [type] { return type; }},
                 {"date", [run] { return LimitAwardViewModel::getLimitActiveDate(run); }},
                 {"hasAward", [this, type] { return model_->showsAwardDot(type); }},
                 {"countdownLabel", [clock] { return clock().label; }},
                 {"countdown", [clock] { return timelib::format(clock().seconds); }},
                 {"isLive", [clock] { return clock().isLive; }}},
                {.onWritten = [row] { placeTime(row); }});
    row.button("_btnEnter").onRelease([this, type] { enter(type); });
    rows_.push_back(row);
    // At `iEnd`, whatever the settlement; a row built after its end tells nothing.
    run.onPhaseChange(row, [this](ActivityTime::Phase phase) {
      if (phase == ActivityTime::Phase::over) announceEnd();
    });
  }

  // The time follows its label, whose length changes with the phase.
  static void placeTime(Prefab row) {
    const Node label = row["_txtLabel"];
    row["_txtTime"].setX(label.x() + label.width());
  }

  void tick(int64_t now) {
    now_ = now;
    for (const Prefab& row : rows_) {
      // The label can change its width when the phase turns, so the time is set beside it again
      // after an update that returns true.
      if (row.update()) placeTime(row);
    }
  }

  // Several events end on the same second: one notice rebuilds them all.
  void announceEnd() {
    if (ending_) return;
    // Confirming builds the list anew, and events past their `iEnd` are then left out by
    // `getOpenAcctive`.
    ending_ = gUI::showTextOption({.texts = {"活动已结束"},
                                   .okListener = whileOpen([this] { createMainView(); }),
                                   .showType = ShowType::okOnly,
                                   .parent = view()});
  }

  // A type without a row in the table plays the sound and opens nothing.
  void enter(int type) {
    gMusic::playEffect("button");
    const auto event = model_->getLimitActiveConfig(type);
    if (!event) return;
    const Node shield = cui::newMaskLayer(view());
    // The event is copied into the callback, as the local optional is gone when the 100 ms are up.
    // The mask comes off first, then the panel opens.
    shield.after(100ms, [this, shield, event = *event] {
      shield.removeSelf();
      // Closing the panel rechecks the dot, because tiers may have been claimed inside;
      // `whileAlive` ties that callback to the view.
      showGoalDetail(view(), *model_, event,
                     view().whileAlive([this, type = event.type] { model_->recheckAward(type); }));
    });
  }

  Prefab root_;
  std::vector<Prefab> rows_;
  // The second that all rows count from, set by each build and by `tick`.
  int64_t now_ = 0;
  TextDialog ending_;
};

const RegisteredScreen<LimitAwardView, LimitAwardViewModel> scene{"active.limitAwardView"};

}  // namespace
}  // namespace limitAward
