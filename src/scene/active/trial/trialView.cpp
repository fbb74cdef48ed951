// The court case: one screen for both variants.
#include "cUI/cui.hpp"
#include "gamelib/awards/multiUse.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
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
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace trial {
namespace {

constexpr double rowHeight = 30, rowGap = 10, noticeSize = 22;

Prefab create(std::string_view builder) { return gFabsMgr("active.trialView.trialViewFabs").create(builder); }

void refuse(const std::string& text) { gUI::toast(text); }

std::string colouredCount(int64_t count) { return count > 0 ? "6CFF00" : "DF320A"; }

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

  void listen() {
    // An answer heard after the court has risen leaves the banner to the end view.
    model_->onChange(root_, Topic::answered, [this] {
      if (model_->isTimeActive().isOpen) refreshInfo();
    });
    model_->onChange(root_, Topic::recovered, [this] { refreshCharges(); });
    model_->onChange(root_, Topic::claimed, [this] { refreshRedDots(); });
    model_->onChange(root_, Topic::caseClosed, [this] { refreshBottomRank(); });
  }

  void createMainView() {
    root_ = view().add(trial::create("createMainView")).as<Prefab>();
    listen();
    story_ = std::make_shared<story::Player>(root_["_gStory"], view());
    const bool isArea = model_->variant.isArea();
    root_["_gDaren"].add(newImage(concat("assets/newImage/scene/trial/image/", isArea ? 2 : 4, ".png")));
    root_["_gDesk"].add(newImage(concat("assets/newImage/scene/trial/bg/", isArea ? 4 : 2, ".png")));
    root_["_top/imgTitleBg"].add(
        newImage(concat("assets/newImage/scene/trial/title/", isArea ? 2 : 1, ".png")));
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    refreshInfo();
    refreshIsActiveTime();
    refreshCharges();
    root_["_gChat"].hide();
    root_["_gPeople"].setAlpha(0.01);
    gUI::onClick(root_["_btnPromotion"], [this] { promote(); });
    gUI::onClick(root_["_btnTask"], [this] { openMissions(); });
    gUI::onClick(root_["_btnActiveDetails"], [this] { openDetails(); });
    root_["_imgRed"].hide();
    root_["_imgRedTask"].hide();
    firstBuild();
    refreshBottomRank();
    runTicker();
    if (model_->isParticipant()) gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
  }

  void firstBuild() {
    const bool playsWaiting =
        model_->isTimeActive().isOpen && !model_->tStory.lines.empty() && model_->isParticipant();
    if (!playsWaiting) return openDetails();
    model_->reqActiveDetails(whileOpen([this] {
      playCase(court(), *model_, model_->tStory, [] {});
      refreshRedDots();
      refreshInfo();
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
    refreshCharges();
    refreshIsActiveTime();
  }

  void refreshInfo() const {
    root_.fill("_rTxtNum", model_->tMyInfo.reputation);
    root_.fill("_rTxtEvaluate", model_->evaluation());
  }

  void refreshCharges() const {
    const bool isParticipant = model_->isParticipant();
    const int64_t charges = model_->tMyInfo.charges;
    root_.fill("_rTxtProNums", charges, colouredCount(charges));
    root_["_gTip"].setVisible(isParticipant && charges <= 0);
  }

  void refreshIsActiveTime() {
    const Node cover = root_["_gNotActiveTime"];
    cover.removeChildren();
    const Window window = model_->isTimeActive();
    const bool isParticipant = model_->isParticipant();
    const bool isActive = isParticipant && window.isOpen;
    if (!isParticipant) {
      cover.add(trial::create("createNoPlayerView"))
          .as<Prefab>()
          .fill("_txtTip", propModel::getPropName(model_->propID));
    } else if (window.reason == Closed::notStarted || window.reason == Closed::beforeHours ||
               window.reason == Closed::afterHours) {
      const Prefab closed = cover.add(trial::create("createNoActiveTime")).as<Prefab>();
      closed["_txtTip"].setText(window.reason == Closed::afterHours ? "今日升堂时间已过"
                                                                    : "今日活动暂未开放");
      closed["_txtTime"].setText(concat("(活动开放时间为", model_->activeTimeConfig.pStart, "点-",
                                        model_->activeTimeConfig.pEnd, "点)"));
    } else if (window.reason == Closed::ended && !model_->isPromoting()) {
      showEndView(cover);
    }
    for (const char* tag : {"_gSoldier", "_gDaren", "_btnPromotion", "_rTxtProNums", "_btnTask"})
      root_[tag].setVisible(isActive);
  }

  void showEndView(Node cover) {
    root_["_gStory"].removeChildren();
    const auto build = [this, cover] {
      const Prefab end = cover.add(trial::create("createActiveEndView")).as<Prefab>();
      end.fill("_rTxtValue", model_->tMyInfo.reputation);
      end.fill("_rTxtEvaluation", model_->evaluation());
      end.fill("_rTxtTimes", model_->tMyInfo.cases);
      end.fill("_rTxtRank", model_->tMyInfo.rank.text("未上榜"));
    };
    if (std::exchange(hasEndDetails_, true)) return build();
    model_->reqActiveDetails(cover.whileAlive(build));
  }

  void refreshRedDots() const {
    const RedDots dots = model_->redDots();
    root_["_imgRed"].setVisible(dots.details);
    root_["_imgRedTask"].setVisible(dots.tasks);
    model_->storeRedFlag(dots);
  }

  std::string nameWithServer(const std::string& name, int64_t area) const {
    return model_->variant.isArea() ? concat(name, "(", gFunc::getPlatString(area), ")") : name;
  }

  void refreshBottomRank() const {
    const std::vector<RankRow> rows = model_->bottomRank();
    const RankRow own = model_->ownRow();
    const Prefab mine = root_.piece("_gMyInfo");
    mine.fill("_textMyScore", own.reputation);
    mine["_textMyArea"].setText(model_->evaluation());
    mine["_textMyName"].setText(nameWithServer(own.name, own.player.area));
    int ownPlace = 0;
    const size_t shown = std::min(rows.size(), static_cast<size_t>(std::max(model_->tRankNum, 0)));
    for (size_t index = 0; index < shown; ++index)
      if (rows[index].player.area == own.player.area && rows[index].name == own.name)
        ownPlace = static_cast<int>(index) + 1;
    const Rank place = ownPlace > 0 ? Rank(ownPlace) : model_->tMyInfo.rank;
    mine.fill("_textMyIndex", place.text("未上榜"));
    const std::vector<RankRow> drawn(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(shown));
    const cui::RowList list = root_.list("_scrollView");
    list.clearGroup();
    list.setItems(
        drawn, {.rowHeight = rowHeight + rowGap, .topHeight = 20},
        [this, own](Node slot, const RankRow& row, int index) { addRankRow(slot, row, index, own); });
    root_["_txtNoRankTip"].setVisible(drawn.empty());
    const bool showsOwn = model_->isParticipant() && place.isNumber();
    mine.setVisible(showsOwn);
    if (showsOwn && ownPlace > 0)
      rankStrip::pinOwnLine(mine, list.view(), ownPlace, {.rowHeight = rowHeight, .gap = rowGap});
  }

  void addRankRow(Node slot, const RankRow& row, int index, const RankRow& own) const {
    const Prefab line = slot.add(trial::create("createMainRankView")).as<Prefab>();
    line.fill("_txtIndex", index);
    line.fill("_txtScore", row.reputation);
    line["_txtArea"].setText(model_->getEvalution(row.reputation));
    line["_txtName"].setText(nameWithServer(row.name, row.player.area));
    if (row.player.area == own.player.area && row.name == own.name)
      for (const char* tag : {"_txtIndex", "_txtScore", "_txtArea", "_txtName"})
        line[tag].setFillColor(Color::hex(0x6CFF00));
  }

  void runTicker() const {
    const std::vector<Notice>& notices = model_->tNotice;
    ticker::runTicker(
        root_["_gTicker"], static_cast<int>(notices.size()), [notices](Node line, double x, int index) {
          const Notice& notice = notices[static_cast<size_t>(index)];
          const std::string markup = concat("<text color = 'FFA000'>", markup::escape(notice.name),
                                            "</text>判案结束被百姓评为<text color = 'FFA000'>",
                                            markup::escape(notice.evaluation), "</text>");
          const Node text = line.add(cui::newRichText(markup, {.size = noticeSize})).at(x, 20);
          return text.width();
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
        .play([this] { refreshRedDots(); });
  }

  void openDetails() {
    model_->reqActiveDetails(whileOpen([this] {
      const auto closed = whileOpen([this] {
        refreshRedDots();
        refreshInfo();
      });
      showDetails(view(), model_, closed);
      refreshRedDots();
      refreshBottomRank();
    }));
  }

  Prefab root_;
  std::shared_ptr<story::Player> story_;
  bool isOver_ = false;
  bool hasEndDetails_ = false;  // the end view has fetched the player's details once
};

const RegisteredScreen<TrialView, TrialViewModel> registration{"active.trialView"};

}  // namespace
}  // namespace trial
