// The goal rewards: the open goal events, those with an award waiting first.
#include "cUI/cui.hpp"
#include "cUI/rowList.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/limitAward/goalPanels.hpp"
#include "scene/active/limitAward/goalRules.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace limitAward {
namespace {

constexpr double rowHeight = 214;
constexpr int rowsPerStep = 10;

// Notice links name a goal type by a digit.
int linkedType(int gotoTab) { return gotoTab == 1 ? 11 : gotoTab == 2 ? 1 : 0; }

struct EventRow {
  ActivityTime run;
  Prefab node;
};

class LimitAwardView : public ModelScene<LimitAwardViewModel> {
  void create(const SceneParams&) override { createMainView(); }

  void createMainView() {
    view().removeChildren();
    rows_.clear();
    root_ = view().add(createPiece("createMainView"));
    leaveWith(root_["_btnClose"]);
    root_.list("_list").setItems(model_->openAcctiveupData(),
                                 {.rowHeight = rowHeight, .delayRow = rowsPerStep},
                                 [this](Node row, const ActivityTime& run, int) { addRow(row, run); });
    gFunc::everySecond(root_["_imgHeader"], [this](int64_t now) {
      for (const EventRow& row : rows_) tick(row, now);
    });
    if (const auto event = model_->getLimitActiveConfig(linkedType(model_->gotoTab)))
      showGoalDetail(view(), *model_, *event);
  }

  void addRow(Node slot, const ActivityTime& run) {
    const Prefab row = slot.add(createPiece("createEventRow"));
    row.image("_imgTitle").setPicture(concat("assets/image/tip/limit_tip/", run.smallType, ".png"));
    row["_txtDate"].setText(LimitAwardViewModel::getLimitActiveDate(run));
    row["_imgRed"].setVisible(model_->limitGetinfo[run.smallType]);
    row.button("_btnEnter").onRelease([this, row, type = run.smallType] { enter(row, type); });
    rows_.push_back({run, row});
    tick(rows_.back(), timelib::getCurTime());
    // At `iEnd`, whatever the settlement; a row built after its end tells nothing.
    run.onPhaseChange(row, [this](ActivityTime::Phase phase) {
      if (phase == ActivityTime::Phase::over) announceEnd();
    });
  }

  void tick(const EventRow& row, int64_t now) {
    const auto countdown = countdownOf(row.run, now);
    if (!countdown) {
      row.node["_txtTime"].setText(timelib::format(0));
      return void(row.node.button("_btnEnter").setAvailable(false));
    }
    const Node label = row.node["_txtLabel"].setText(countdown->label);
    row.node["_txtTime"].setText(timelib::format(countdown->seconds)).setX(label.x() + label.width());
  }

  // Several events end on the same second: one notice rebuilds them all.
  void announceEnd() {
    if (ending_) return;
    ending_ = gUI::showTextOption({.texts = {"活动已结束"},
                                   .okListener = whileOpen([this] { createMainView(); }),
                                   .showType = ShowType::okOnly,
                                   .parent = view()});
  }

  void enter(Prefab row, int type) {
    gMusic::playEffect("button");
    const auto event = model_->getLimitActiveConfig(type);
    if (!event) return;
    const Node shield = cui::newMaskLayer(view());
    shield.after(100ms, [this, shield, row, event = *event] {
      shield.removeSelf();
      showGoalDetail(view(), *model_, event, view().whileAlive([this, row, type = event.type] {
        if (!model_->getRed(model_->redIndex[type])) row["_imgRed"].hide();
      }));
    });
  }

  Prefab root_;
  std::vector<EventRow> rows_;
  TextDialog ending_;
};

const RegisteredScreen<LimitAwardView, LimitAwardViewModel> scene{"active.limitAwardView"};

}  // namespace
}  // namespace limitAward
