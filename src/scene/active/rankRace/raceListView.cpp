/*
 * Lists the open races, or the open rushes, and opens the page of the one tapped. One template
 * serves both: the model type picks the prefab and, through getOpenActive(), the rows. Each row
 * binds its texts to its own activity time and is redrawn every second from the clock. A tap asks
 * the model for the page data, and the page opens on the answer, taking along the row's refresh as
 * its closing callback.
 */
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

// A row's record: what its art shows, which stays while the list is up.
Value recordOf(const ActivityTime& time) {
  // An unknown rush such as 200 has kind.id 101 but keeps smallType 200: it borrows the art, yet
  // its row opens its own race.
  const RaceKind& kind = raceKind(time.smallType);
  return {{"kind", kind.id}, {"smallType", time.smallType}, {"button", kind.button}, {"tip", kind.buttonTip}};
}

const gUI::CountdownTexts statusTexts{"活动开始倒计时：", "活动进行中：", "活动已结束"};

template <class Model>
class RaceListView : public ModelScene<Model> {
  static constexpr const char* builder =
      std::is_same_v<Model, AllianceRankViewModel> ? "createRushList" : "createRaceList";

  using ModelScene<Model>::model_;

  void create(const SceneParams&) override {
    root_ = this->view().add(gFabsMgr(raceLayout).create(builder));
    const auto races = [this] { return cui::rowsOf(model_->getOpenActive(), recordOf); };
    root_.bind({{"races", races}}, {{"races", [this](Prefab row, const Value& record) {
                                       bindRow(row.piece("_body"), record["smallType"].asInt());
                                     }}});
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    this->onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
  }

  void bindRow(Prefab row, int kind) {
    // The record is copied into the bindings, so each update works on the same times with a new
    // reading of the clock.
    const ActivityTime time = model_->getRankActiveConfig(kind);
    const auto status = [time] {
      return gUI::phaseCountdownAt(time.aStart, time.aEnd, timelib::getCurTime(), statusTexts);
    };
    row.bind({{"start", [time] { return timelib::formatDayHour(time.aStart); }},
              {"end", [time] { return timelib::formatDayHour(time.aEnd); }},
              {"status", [status] { return status().text; }},
              // Before the start, the text's own colour.
              {"statusInk", [status] { return status().ink.empty() ? "plainInk" : status().ink; }},
              {"hasDot", [this, time] { return model_->showsRedDot(time, timelib::getCurTime()); }},
              {"canEnter", [time] {
                 return time.phaseAt(timelib::getCurTime(), ActivityTime::claimThroughEnd) !=
                        ActivityTime::Phase::over;
               }}});
    // The dot follows the clock, so a tick that comes late cannot miss a phase; closing the page clears it.
    const Callback refresh = row.whileAlive([row] { row.update(); });
    gFunc::everySecond(row, [refresh] { refresh(); });
    // Put off by 1 ms, so the page is not requested from within the click handler itself.
    gUI::onClick(row["_btnEnter"],
                 [this, kind, refresh] { root_.after(1ms, [this, kind, refresh] { open(kind, refresh); }); });
  }

  void open(int kind, Callback onClose) {
    RaceModel& model = *model_;
    // If the list is closed before the answer comes, nothing is opened.
    model.reqPage(kind, root_.whileAlive([this, kind, onClose] {
      // Two quick taps can bring two answers; the earlier page is removed so that one stays.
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
