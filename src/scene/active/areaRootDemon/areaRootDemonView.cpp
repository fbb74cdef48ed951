// The demon empress's event: its main screen, in either release.
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/areaRootDemon/ranks.hpp"
#include "scene/active/areaRootDemon/screens.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/chat/multiChatUI.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace areaRootDemon {
namespace {

constexpr int captionedRuleButton = 21;
constexpr double lineHeight = 30, datesGap = 15;

constexpr Color red = gColor::exact(0xF6271D);

class AreaRootDemonView : public ModelScene<AreaRootDemonViewModel> {
  void create(const SceneParams& params) override {
    // Bound on every visit: each makes a fresh scene and model.
    multiTimeUI::init(model_);
    model_->areaType = runtimeData::data().areaType;
    multiChatUI::resetKuafu();
    gMusic::rePlayBGM("rootDemon");
    model_->mappingEnter(params.enterData[1]);
    if (model_->isPlayer()) model_->mappingEnter2(params.enterData[2]);
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    createMainView();
  }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, model_->getTxtRule()));
    buildDetails();
    breathe_ = animations::breathingScale(root_["_btnExplore"]);
    // The sound waits for the answer.
    gUI::onRelease(root_["_btnExplore"], [this] { explore(); });
    gUI::onClick(root_["_btnShop"], [this] { createBossShopView(); });
    gUI::onClick(root_["_btnRank"], [this] { createBossRankView(); });
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    root_["_btnShop"].setVisible(model_->isPlayer());
    showStatus();
    const int64_t now = timelib::getCurTime();
    if (now >= model_->time.aEnd && now < model_->time.aEnd + model_->time.computeTime) showSettlement(false);
    tickSettlement(now);
    gFunc::everySecond(root_, [this](int64_t now) { tickSettlement(now); });
    refreshRedImg();
  }

  void buildDetails() {
    const Node details = root_["_gDetails"];
    const Prefab areas = details.add(createPiece("createAreas")).as<Prefab>();
    std::string list;
    for (const std::string& label : numlib::quSortConnact(model_->areaList()))
      list += (list.empty() ? "" : "、") + label;
    const Node text = areas["_txtAreas"].setText(list + "区");
    const double lines = std::ceil(text.height() / lineHeight);
    const double shown = lines <= 1 ? 1 : lines <= 2 ? 2 : 2.5;
    areas["_scroll"].setSize(680, shown * lineHeight);
    areas.scroll("_scroll").setScrollHeight(text.height());
    const Prefab dates =
        details.add(createPiece("createDates")).at(0, shown * lineHeight + datesGap + 12).as<Prefab>();
    const ActivityTime& time = model_->time;
    dates.fill("_rtxtDates", timelib::formatDayHour(time.aStart) + "-" + timelib::formatDayHour(time.aEnd));
    dates.fill("_rtxtHours", time.pStart, time.pEnd);
    dates.fill(model_->isPlayer() ? "_txtHas" : "_txtHasNot", model_->propName);
    dates[model_->isPlayer() ? "_txtHasNot" : "_txtHas"].hide();
  }

  // The countdown to today's hours, or why there are none.
  void showStatus() {
    const boss::WindowStatus status = model_->getTimeStatus();
    const Node text = root_["_txtStatus"];
    root_["_btnExplore"].setVisible(status.status == boss::Window::open);
    root_["_imgStatus"].setVisible(status.status != boss::Window::open);
    text.setVisible(status.status != boss::Window::open);
    if (status.status == boss::Window::over) text.setText("活动已结束").setFillColor(red);
    if (status.status == boss::Window::afterHours) text.setText("今日活动已结束").setFillColor(red);
    if (status.status != boss::Window::beforeHours) return;
    const int64_t opensAt = timelib::getCurTime() + status.seconds;
    root_.fill("_txtStatus", timelib::format(status.seconds));
    countdown_ = gFunc::everySecond(root_, [this, opensAt](int64_t now) {
      if (now < opensAt) return void(root_.fill("_txtStatus", timelib::format(opensAt - now)));
      countdown_.cancel();
      root_["_btnExplore"].show();
      root_["_imgStatus"].hide();
      root_["_txtStatus"].hide();
    });
  }

  // Built within the settlement, the screen shows it at once and the explore button keeps what the hours
  // gave it; a screen open across the end of play hides the button too.
  void showSettlement(bool hidesExplore) {
    isSettling_ = true;
    root_["_txtStatus"].hide();
    root_["_imgSettle"].show();
    root_["_txtSettle"].show();
    if (hidesExplore) root_["_btnExplore"].hide();
  }

  void tickSettlement(int64_t now) {
    const ActivityTime& time = model_->time;
    const int64_t settledAt = time.aEnd + time.computeTime;
    if (isSettled_) return;
    if (now >= settledAt) {
      isSettled_ = true;
      root_["_imgSettle"].hide();
      root_["_txtSettle"].hide();
      root_["_imgStatus"].show();
      root_["_txtStatus"].show().setText("活动已结束").setFillColor(red);
      return;
    }
    if (now < time.aEnd) return;
    if (!isSettling_) showSettlement(true);
    root_.fill("_txtSettle", timelib::format(settledAt - now));
  }

  void refreshRedImg() {
    model_->reqEnterAwardList(whileOpen([this] {
      model_->isExistRed = model_->getRed();
      root_["_imgRed"].setVisible(model_->isExistRed == 1);
    }));
  }

  void explore() {
    model_->reqEnterFight(
        1, whileOpen([this] {
          gMusic::playEffect("button");
          if (!model_->mayAct() || timelib::getCurTime() > model_->time.aEnd) {
            gUI::showTextOption({.texts = {"活动时间已结束"}, .showType = ShowType::okOnly, .parent = root_});
            return;
          }
          createExploreView(root_, model_, [] { gUI::homeORmap(); });
        }));
  }

  void createBossShopView() { model_->openShop(root_, {}); }

  void createBossRankView() {
    model_->reqEnterAwardList(whileOpen([this] {
      boss::showRankRewards(
          {.parent = root_, .model = model_, .extraTabs = {killPreviewTab()}, .onComplete = [this] {
             refreshRedImg();
           }});
    }));
  }

  Prefab root_;
  Task countdown_, breathe_;
  bool isSettling_ = false, isSettled_ = false;
};

const RegisteredScene<AreaRootDemonView> firstScene{firstRelease.scene}, secondScene{secondRelease.scene};

struct SecondReleaseModel : AreaRootDemonViewModel {
  SecondReleaseModel() : AreaRootDemonViewModel(secondRelease) {}
};
const RegisteredModel<AreaRootDemonViewModel> firstModel{firstRelease.scene};
const RegisteredModel<SecondReleaseModel> secondModel{secondRelease.scene};

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("active.areaRootDemonView.areaRootDemonViewFabs").create(builder, with);
}

}  // namespace areaRootDemon
