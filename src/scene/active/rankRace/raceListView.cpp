#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/phaseCountdown.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "scene/active/rankRace/racePage.hpp"
#include "scene/active/rankRace/rankDialogs.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace rankRace {
namespace {

constexpr double rowHeight = 400;

void showStatus(Prefab row, const ActivityTime& time, int64_t now) {
  gUI::showPhaseCountdown(row["_txtStatus"], time.aStart, time.aEnd, now,
                          {"活动开始倒计时：", "活动进行中：", "活动已结束"});
  row.button("_btnEnter")
      .setAvailable(time.phaseAt(now, ActivityTime::claimThroughEnd) != ActivityTime::Phase::over);
}

Prefab createRow(const ActivityTime& time) {
  const RaceKind& kind = raceKind(time.smallType);
  const std::string art = isRush(time.smallType) ? concat("scene/allianceRank/box/", kind.id, ".jpg")
                                                 : concat("bg/atlistRank/", kind.id);
  const Prefab row =
      gFabsMgr(raceLayout)
          .create("createRow", {{"picture", art}, {"button", kind.button}, {"tip", kind.buttonTip}});
  row.fill("_txtTime", timelib::formatDayHour(time.aStart), timelib::formatDayHour(time.aEnd));
  return row;
}

template <class Model>
class RaceListView : public ModelScene<Model> {
  static constexpr const char* builder =
      std::is_same_v<Model, AllianceRankViewModel> ? "createRushList" : "createRaceList";

  using ModelScene<Model>::model_;

  void create(const SceneParams&) override {
    root_ = this->view().add(gFabsMgr(raceLayout).create(builder));
    root_.list("_list").setItems(
        model_->getOpenActive(), {.rowHeight = rowHeight},
        [this](Node slot, const ActivityTime& run, int) { buildRow(slot, run.smallType); });
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    this->onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
  }

  void buildRow(Node slot, int kind) {
    const ActivityTime time = model_->getRankActiveConfig(kind);
    const Prefab row = slot.add(createRow(time));
    // The dot follows the clock, so a tick that comes late cannot miss a phase.
    const Callback refresh = row.whileAlive([this, row, time] {
      const int64_t now = timelib::getCurTime();
      showStatus(row, time, now);
      row["_imgRed"].setVisible(model_->showsRedDot(time, now));
    });
    gFunc::everySecond(row, [refresh] { refresh(); });
    gUI::onClick(row["_btnEnter"],
                 [this, kind, refresh] { root_.after(1ms, [this, kind, refresh] { open(kind, refresh); }); });
  }

  void open(int kind, Callback onClose) {
    RaceModel& model = *model_;
    model.reqPage(kind, root_.whileAlive([this, kind, onClose] {
      page_.removeSelf();
      page_ = openRacePage(model_, {root_, kind, onClose});
    }));
  }

  Prefab root_;
  Node page_;
};

const RegisteredScreen<RaceListView<AtlistRankViewModel>, AtlistRankViewModel> race{"active.atlistRankView"};
const RegisteredScreen<RaceListView<AllianceRankViewModel>, AllianceRankViewModel> rush{
    "active.allianceRankView"};

}  // namespace
}  // namespace rankRace
