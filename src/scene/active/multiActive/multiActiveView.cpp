#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/multiActive/itemStore.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "scene/active/multiActive/playView.hpp"
#include "scene/active/multiActive/rankAwards.hpp"
#include "scene/active/multiActive/scoreExchange.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace multiActive {
namespace {

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.multiActiveView.multiActiveViewFabs").create(builder);
}

const RuleTexts rules{
    {"", "1.活动期间使用活动道具获取奖励道具与积分，积分可兑换道具，活动结束后根据分数排名结算奖励；"},
    {"", "2.活动结束积分不清空，各主题积分单独保存；"},
    {"", "3.活动结束后开启领奖；"},
    {"", "4.活动期间退出联盟，将从联盟活动分数中扣除退盟玩家产生的个人活动分数。"}};

class MultiActiveView : public ModelScene<MultiActiveViewModel> {
  void create(const SceneParams&) override {
    if (!model_->hasEntry()) return leaveTheme();
    gMusic::rePlayBGM("find");
    createMainView();
    model_->getActivePropPath();
  }

  // Back where the theme was opened from; also where an opening without an entry answer goes.
  void leaveTheme() const {
    model_->isFromList ? gFunc::gotoScene("active.newMultiActiveView") : gUI::homeORmap();
  }

  void createMainView() {
    const bool isCross = model_->isAreaFlag;
    root_ = view().add(createPiece(isCross ? "createCrossServerView" : "createLocalView"));
    root_.image("_imgBg").setPicture({folder() + "bg1.jpg", BaseDir::documents});
    model_->onChange(root_, Topic::itemDot, [this] { showPropRed(); });
    model_->onChange(root_, Topic::rankDot, [this] { showRankRed(); });
    showBanner();
    createItemButton();
    createEnterButton();
    root_["_gRule"].add(gUI::createRuleBtn(isCross ? 21 : 19, rules));
    showStartCountdown();
    createBottomButtons();
    root_["_txtName"].setText(model_->timeConfig.name);
    root_["_txtPlain"].setText(model_->timeConfig.row["plain"].text());
    if (model_->rankLimit) {
      using Form = phaseStrip::RankLimitOptions::Form;
      root_["_gRankLimit"].add(phaseStrip::createRankLimit(
          {.rankLimit = static_cast<int>(model_->rankLimit->first),
           .isMultiAc = isCross ? Form::crossServerMultiActivity : Form::multiActivity}));
    }
    gUI::sceneJump(view(), backIndex::activity, [this] { close(); });
    leaveWith(root_["_btnClose"], [this] { close(); });
  }

  std::string folder() const {
    return gFileCache::packFolder(gFileCache::LoadType::active, model_->activeID) + "/";
  }

  void showBanner() {
    const ActivityTime& time = model_->timeConfig;
    root_.fill("_txtDate", timelib::formatDate(time.aStart), timelib::formatDate(time.aEnd));
    root_.fill("_txtHours", concat(time.pStart, "点"), concat(time.pEnd, "点"));
    if (model_->isAreaFlag)
      root_.fill("_txtAreas", stringUtil::join(numlib::quSortConnact(model_->areaList), "、"));
  }

  void createItemButton() {
    const Node button = root_["_btnItem"];
    root_.image("_imgItem").setPicture({folder() + "btn1.png", BaseDir::documents});
    animations::breathingScale(button, {.showScale = 1, .hideScale = 0.95});
    model_->setPropRed();
    gFunc::setTap(button, [this] {
      gMusic::playEffect("button");
      showItemStore(view(), model_, {});
    });
  }

  void showPropRed() const { root_["_imgItemRed"].setVisible(model_->getPropRed()); }

  void createEnterButton() {
    const Node button = root_["_btnEnter"].hide();
    root_.image("_imgEnter").setPicture({folder() + "btn2.png", BaseDir::documents});
    animations::breathingScale(button, {.showScale = 1, .hideScale = 0.95});
    gFunc::setTap(button, [this] {
      gMusic::playEffect("button");
      activeView(view(), model_);
    });
  }

  void showStartCountdown() {
    const auto [status, seconds] = model_->getTimeStatus();
    const Node text = root_["_txtStart"], band = root_["_imgStartBg"];
    if (status == Day::open) return openEntry();
    band.show();
    if (status == Day::over) return void(text.setText("活动已结束").setFillColor(Color::hex(0xf6271d)));
    const int64_t opensAt = timelib::getCurTime() + seconds;
    text.setText(concat("活动开始倒计时：", timelib::format(seconds)));
    countdown_ = gFunc::everySecond(view(), [this, text, opensAt](int64_t now) {
      if (now < opensAt)
        return void(text.setText(concat("活动开始倒计时：", timelib::format(opensAt - now))));
      countdown_.cancel();
      openEntry();
    });
  }

  void openEntry() {
    root_["_txtStart"].hide();
    root_["_imgStartBg"].hide();
    root_["_btnEnter"].show();
  }

  void createBottomButtons() {
    root_["_gExchange"].add(gUI::createCommonButton({.text = "积分兑换",
                                                     .onRelease =
                                                         [this] {
                                                           gMusic::playEffect("button");
                                                           showScoreExchange(view(), model_);
                                                         },
                                                     .btnNewType = 2}));
    root_["_gRankAward"].add(gUI::createCommonButton({.text = "排名奖励",
                                                      .onRelease =
                                                          [this] {
                                                            gMusic::playEffect("button");
                                                            model_->reqOwnStanding(whileOpen(
                                                                [this] { showRankAwards(view(), model_); }));
                                                          },
                                                      .btnNewType = 2}));
    model_->reqOwnStanding();
  }

  void showRankRed() const { root_["_imgRankRed"].setVisible(model_->isExistRed == 1); }

  void close() const {
    gMusic::playEffect("button");
    leaveTheme();
  }

  Prefab root_;
  Task countdown_;
};

const RegisteredScreen<MultiActiveView, MultiActiveViewModel> scene{"active.multiActiveView"};

}  // namespace
}  // namespace multiActive
