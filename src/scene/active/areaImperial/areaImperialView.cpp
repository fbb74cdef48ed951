// The mausoleum dig: its main screen, in either release.
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/chat/multiChatUI.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace areaImperial {
namespace {

constexpr int ruleStyle = 19;
constexpr double lineHeight = 30, datesGap = 15;
constexpr Color red = gColor::exact(0xF6271D);

class AreaImperialView : public ModelScene<AreaImperialViewModel> {
  void create(const SceneParams& params) override {
    // A fresh scene and model come with every visit, so the bindings are made here.
    multiTimeUI::init(model_);
    model_->areaType = runtimeData::data().areaType;
    multiChatUI::resetKuafu();
    gMusic::rePlayBGM("imperial");
    model_->mappingEnter(params.enterData[1]);
    if (model_->isPlayer()) model_->mappingEnter2(params.enterData[2]);
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    createMainView();
  }

  void destroy() override { model_->owed.release(); }

  void createMainView() {
    root_ = view().add(createPiece("createMainView"));
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->txtCurRule()));
    buildDetails();
    breathe_ = animations::breathingScale(root_["_btnEnter"]);
    gUI::onClick(root_["_btnEnter"], [this] { enter(); });
    gUI::onClick(root_["_btnShop"], [this] { model_->openShop(root_, {}); });
    gUI::onClick(root_["_btnRank"], [this] { openRanks(); });
    gUI::onClick(root_["_top/btnClose"], [] { gUI::homeORmap(); });
    root_["_btnShop"].setVisible(model_->isPlayer());
    refreshActivityType();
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
  void refreshActivityType() {
    countdown_.cancel();
    const boss::WindowStatus status = model_->getTimeStatus();
    const Node text = root_["_txtStatus"];
    root_["_btnEnter"].setVisible(status.status == boss::Window::open);
    root_["_imgStatus"].setVisible(status.status != boss::Window::open);
    text.setVisible(status.status != boss::Window::open);
    if (status.status == boss::Window::over) {
      text.setText("活动已结束").setFillColor(red);
      firstVisit.set(0);
    }
    if (status.status == boss::Window::afterHours) text.setText("今日活动已结束").setFillColor(red);
    if (status.status != boss::Window::beforeHours) return;
    const int64_t opensAt = timelib::getCurTime() + status.seconds;
    root_.fill("_txtStatus", timelib::format(status.seconds));
    countdown_ = gFunc::everySecond(root_, [this, opensAt](int64_t now) {
      if (now < opensAt) return void(root_.fill("_txtStatus", timelib::format(opensAt - now)));
      countdown_.cancel();
      root_["_btnEnter"].show();
      root_["_imgStatus"].hide();
      root_["_txtStatus"].hide();
    });
  }

  void showSettlement(bool hidesEnter) {
    isSettling_ = true;
    root_["_txtStatus"].hide();
    root_["_imgStatus"].hide();
    root_["_imgSettle"].show();
    root_["_txtSettle"].show();
    if (hidesEnter) root_["_btnEnter"].hide();
  }

  // On the first tick at or past each end, so that a late tick cannot skip a switch.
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

  void enter() {
    gMusic::playEffect("button");
    const Node shield = cui::newMaskLayer(root_, 0.01);
    const auto lift = [shield] { shield.removeSelf(); };
    if (!model_->mayAct() || timelib::getCurTime() > model_->time.aEnd) {
      lift();
      root_["_btnEnter"].hide();
      gUI::showTextOption({.texts = {"活动时间已结束"}, .showType = ShowType::okOnly, .parent = root_});
      return;
    }
    model_->reqIntoImperial(
        whileOpen([this, lift] {
          createGridView(view(), model_, {.onClose = lift, .onTimeOver = [this] { refreshActivityType(); }});
          if (!model_->isPlayer() || firstVisit.get() != 0) return;
          firstVisit.set(1);
          const Node guard = cui::newMaskLayer(view(), 0.01);
          gMusic::playEffect("collapse");
          createCollapseView(view(), [guard] { guard.removeSelf(); });
        }),
        lift);
  }

  void openRanks() {
    gMusic::playEffect("button");
    model_->reqEnterAwardList(whileOpen([this] {
      boss::showRankRewards({.parent = root_,
                             .model = model_,
                             .look = rankLook(),
                             .extraTabs = {killPreviewTab()},
                             .onComplete = [this] { refreshRedImg(); }});
    }));
  }

  inline static const storageData::Slot<int> firstVisit{storageData::data, {"isFirstImperial"}};

  Prefab root_;
  Task countdown_, breathe_;
  bool isSettling_ = false, isSettled_ = false;
};

const RegisteredScene<AreaImperialView> firstScene{firstRelease.scene}, secondScene{secondRelease.scene};

struct SecondReleaseModel : AreaImperialViewModel {
  SecondReleaseModel() : AreaImperialViewModel(secondRelease) {}
};
const RegisteredModel<AreaImperialViewModel> firstModel{firstRelease.scene};
const RegisteredModel<SecondReleaseModel> secondModel{secondRelease.scene};

}  // namespace

Prefab createPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("active.areaImperialView.areaImperialViewFabs").create(builder, with);
}

}  // namespace areaImperial
