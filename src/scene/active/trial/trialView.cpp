// The court case: one screen for both variants.
#include "cUI/cui.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/trial/details.hpp"
#include "scene/active/trial/hearing.hpp"
#include "scene/active/trial/missionPanel.hpp"
#include "scene/active/trial/prologue.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace trial {
namespace {

PrefabModule layout() { return gFabsMgr("active.trialView.trialViewFabs"); }
Prefab create(std::string_view builder, const Value& with = {}) { return layout().create(builder, with); }

void refuse(const std::string& text) { gUI::toast(text); }

class TrialView : public ModelScene<TrialViewModel> {
  void create(const SceneParams&) override {
    // The top bar's close button is the way out.
    onBackKey({});
    holdFlag(view(), PlayerFlag::isPlay, false);
    gMusic::playBGM("story_begin", true);
    if (!model_->takePrologue()) return createMainView();
    showPrologue(view(), [this] { createMainView(); });
  }

  Court court() const { return {view(), root_, story_}; }

  void createMainView() {
    root_ = view().add(trial::create("createMainView")).as<Prefab>();
    story_ = std::make_shared<story::Player>(root_["_gStory"], view());
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    bindToModel(*model_, root_, bindings(),
                {.onWritten = [this] { model_->storeRedFlag(model_->redDots()); }});
    model_->onChange(root_, Topic::caseClosed, [this] { showBottomRank(); });
    bindBanner();
    gUI::onClick(root_["_btnPromotion"], [this] { promote(); });
    gUI::onClick(root_["_btnTask"], [this] { openMissions(); });
    gUI::onClick(root_["_btnActiveDetails"], [this] { openDetails(); });
    firstBuild();
    showBottomRank();
    runTicker();
    if (model_->isParticipant()) gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
  }

  // The banner reads the standing only when a case has it heard, as the court opens and when the details
  // close: while they are open it keeps what the player saw before. An answer heard after the court has risen
  // leaves it to the end view.
  void bindBanner() {
    banner_ = root_.piece("_gBanner");
    banner_.bind({{"reputation", [this] { return model_->tMyInfo.reputation; }},
                  {"evaluation", [this] { return model_->evaluation(); }}});
    model_->onChange(root_, Topic::answered, [this] {
      if (model_->isTimeActive().isOpen) banner_.update();
    });
  }

  cui::Bindings bindings() {
    const auto isArea = [this] { return model_->variant.isArea(); };
    const auto reason = [this] { return model_->isTimeActive().reason; };
    const auto isParticipant = [this] { return model_->isParticipant(); };
    const auto isClosedToday = [reason, isParticipant] {
      const Closed why = reason();
      return isParticipant() &&
             (why == Closed::notStarted || why == Closed::beforeHours || why == Closed::afterHours);
    };
    return {
        {"reach", [isArea] { return isArea() ? "area" : "local"; }},
        {"reputation", [this] { return model_->tMyInfo.reputation; }},
        {"evaluation", [this] { return model_->evaluation(); }},
        {"cases", [this] { return model_->tMyInfo.cases; }},
        {"rank", [this] { return model_->tMyInfo.rank.text("未上榜"); }},
        {"charges", [this] { return model_->tMyInfo.charges; }},
        {"hasCharges", [this] { return model_->tMyInfo.charges > 0; }},
        {"isOutOfCharges", [this] { return model_->tMyInfo.charges <= 0; }},
        {"needsProps", [this, isParticipant] { return isParticipant() && model_->tMyInfo.charges <= 0; }},
        {"isActive", [this, isParticipant] { return isParticipant() && model_->isTimeActive().isOpen; }},
        {"isWatcher", [isParticipant] { return !isParticipant(); }},
        {"voucherName", [this] { return propModel::getPropName(model_->propID); }},
        {"isClosedToday", isClosedToday},
        {"closedTip",
         [reason] { return reason() == Closed::afterHours ? "今日升堂时间已过" : "今日活动暂未开放"; }},
        {"openHour", [this] { return model_->activeTimeConfig.pStart; }},
        {"closeHour", [this] { return model_->activeTimeConfig.pEnd; }},
        {"showsEnd", [this, isParticipant] { return isParticipant() && mayShowEnd_ && showsEndNow(); }},
        {"hasDetailsNews", [this] { return model_->redDots().details; }},
        {"hasTaskNews", [this] { return model_->redDots().tasks; }},
        {"hasNoRanks", [this] { return strip_.rows.empty(); }},
        {"ranks", [this] { return rankRows(); }},
        {"ownName", [this] { return nameWithServer(strip_.own.name, strip_.own.player.area); }},
        {"ownPlace", [this] { return strip_.place.text("未上榜"); }},
        {"ownScore", [this] { return strip_.own.reputation; }},
        {"ownEvaluation", [this] { return model_->getEvaluation(strip_.own.reputation); }},
    };
  }

  void firstBuild() {
    const bool playsWaiting =
        model_->isTimeActive().isOpen && !model_->tStory.lines.empty() && model_->isParticipant();
    if (!playsWaiting) return openDetails();
    model_->reqActiveDetails(whileOpen([this] {
      playCase(court(), *model_, model_->tStory, [] {});
      banner_.update();
    }));
  }

  // The dates may move while the screen is open, so they are read again each second, and with them the daily
  // window and the end; the charges that hearings and answers left show here too.
  void tick(int64_t now) {
    model_->readTimes();
    if (claimsHaveEnded(model_->activeTimeConfig, now)) {
      if (std::exchange(isOver_, true)) return;
      gUI::showTextOption({.texts = {"领奖时间已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly,
                           .parent = view()});
      return;
    }
    if (showsEndNow()) endCase();
    root_.update();
  }

  bool showsEndNow() const {
    return model_->isTimeActive().reason == Closed::ended && !model_->isPromoting();
  }

  // The end view clears what a case left and shows the player's details, fetched once, from their reply or
  // the next second, whichever comes first.
  void endCase() {
    root_["_gStory"].removeChildren();
    if (std::exchange(hasAskedEnd_, true)) {
      mayShowEnd_ = true;
      return;
    }
    model_->reqActiveDetails(whileOpen([this] {
      mayShowEnd_ = true;
      root_.update();
    }));
  }

  std::string nameWithServer(const std::string& name, int64_t area) const {
    return model_->variant.isArea() ? concat(name, "(", gFunc::getPlatString(area), ")") : name;
  }

  // The rows that the strip draws: no more than the enter reply carried.
  std::vector<RankRow> shownRanks() const {
    std::vector<RankRow> rows = model_->bottomRank();
    rows.resize(std::min(rows.size(), static_cast<size_t>(std::max(model_->tRankNum, 0))));
    return rows;
  }

  // The own row's place in the drawn strip, from 1; 0 if it is not there.
  int ownIndex() const {
    const std::vector<RankRow>& rows = strip_.rows;
    for (size_t index = rows.size(); index > 0; --index)
      if (rows[index - 1].player.area == strip_.own.player.area && rows[index - 1].name == strip_.own.name)
        return static_cast<int>(index);
    return 0;
  }

  // The rows are drawn anew, and the own line written and pinned, when a case closes and when the details
  // open: between those the own line keeps what the strip shows, though answers move the reputation.
  void showBottomRank() {
    strip_ = {.rows = shownRanks(), .own = model_->ownRow()};
    const int index = ownIndex();
    strip_.place = index > 0 ? Rank(index) : model_->tMyInfo.rank;
    // A strip drawn anew starts from its top.
    const ScrollView view = root_.list("_scrollView").view();
    if (view.getContentPosition().y != 0) view.scrollToPosition({.y = 0, .time = 400ms});
    root_.update();
    const bool showsOwn = model_->isParticipant() && strip_.place.isNumber();
    const Node mine = root_["_gMyInfo"];
    mine.setVisible(showsOwn);
    if (showsOwn && index > 0)
      rankStrip::pinOwnLine(mine, view, index, {.rowHeight = layout().number("rankPitch")});
  }

  Value rankRows() const {
    return cui::rowsOf(strip_.rows, [this](const RankRow& row, size_t index) -> Value {
      const bool isOwn = row.player.area == strip_.own.player.area && row.name == strip_.own.name;
      return {{"place", static_cast<int64_t>(index) + 1},
              {"name", nameWithServer(row.name, row.player.area)},
              {"evaluation", model_->getEvaluation(row.reputation)},
              {"score", row.reputation},
              {"tone", isOwn ? "ownTone" : "rowTone"}};
    });
  }

  void runTicker() const {
    const std::vector<Notice>& notices = model_->tNotice;
    ticker::runTicker(root_["_gTicker"], static_cast<int>(notices.size()),
                      [notices](Node line, double x, int index) {
                        const Notice& notice = notices[static_cast<size_t>(index)];
                        const Value with{{"name", notice.name}, {"evaluation", notice.evaluation}};
                        return line.add(trial::create("createNotice", with)).setX(x)["_rTxtNotice"].width();
                      });
  }

  void promote() {
    gMusic::playEffect("weiwu");
    if (!model_->isTimeActive().isOpen) return refuse("当前时间未在活动时段中");
    if (!model_->isParticipant()) return refuse("大人暂无资格，无法升堂");
    if (model_->tMyInfo.charges > 0) return startHearing(court(), *model_);
    if (userModel::propNumber(chargePropID) <= 0)
      return refuse(concat(propModel::getPropName(chargePropID), "道具不足！"));
    gNewUI::multiUse({.propID = chargePropID, .parent = view(), .listener = [this](int64_t count) {
                        model_->reqRecoverProm(count);
                      }});
  }

  void openMissions() {
    Sequence(root_)
        .await([this](Callback next) { model_->reqMission(next); })
        .await([this](Callback next) { showMissionPanel(view(), *model_, next); })
        .play();
  }

  void openDetails() {
    model_->reqActiveDetails(whileOpen([this] {
      showDetails(view(), model_, whileOpen([this] { banner_.update(); }));
      showBottomRank();
    }));
  }

  // What the rank strip last drew.
  struct Strip {
    std::vector<RankRow> rows;
    RankRow own;
    Rank place;  // the own row's, or the player's rank when the strip lacks it
  };

  Prefab root_, banner_;
  Strip strip_;
  std::shared_ptr<story::Player> story_;
  bool isOver_ = false;
  bool hasAskedEnd_ = false;  // the end view has fetched the player's details once
  bool mayShowEnd_ = false;
};

const RegisteredScreen<TrialView, TrialViewModel> registration{"active.trialView"};

}  // namespace
}  // namespace trial
