// The beauty search: one board a server, where each reveal unveils one beauty until someone finds the target.
#include <memory>

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/findChouheung/gallery.hpp"
#include "scene/active/findChouheung/missionPanel.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "scene/active/findChouheung/searchBoard.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

constexpr double ruleWidth = 570, ruleGap = 25, ruleFont = 22;
constexpr Millis bubbleTurn = 3000ms;
constexpr double limitRoom = 32;

class FindChouheungView : public ModelScene<FindChouheungViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("returnCareer");
    cui::newMaskLayer(view(), 0.4);
    root_ = view().add(createPiece("createMainView"));
    animations::breathingScale(root_["_btnJoin"], {});
    runBubbles();
    root_.fill("_rtxtTime", timelib::formatDate(model_->time.aStart), timelib::formatDate(model_->time.aEnd));
    root_.fill("_rtxtArea", gFunc::getPlatString(runtimeData::data().areaType));
    const std::string prop = model_->propName();
    root_["_txtRule"].setText(stringUtil::format(
        "活动期间，全服大人均可消耗{1}协助寻找秋香，按掀开佳人的等级获得奖励。每掀开一次面纱消耗{1}×1，"
        "找到秋香或倒计时结束后开启新一轮寻访。",
        prop));
    placeRuleLink();
    gUI::onClick(root_["_gRule"], [this] { gUI::systemRules(model_->ruleExtract()); });
    showLimit();
    refreshMissionButton();
    root_["_imgAwardRed"].setVisible(model_->isGalleryNew());
    gUI::onClick(root_["_btnJoin"], [this] { join(); });
    gUI::onClick(root_["_btnMission"], [this] { openMissions({}); });
    gUI::onClick(root_["_btnAward"], [this] {
      showGallery(view(), *model_, whileOpen([this] { root_["_imgAwardRed"].hide(); }));
    });
    gUI::onClick(root_["_gTop/btnClose"], [] { gUI::homeORmap(); });
  }

  void runBubbles() {
    const auto turn = std::make_shared<int>(0);
    animations::popIn(root_["_gChat1"], {});
    every(bubbleTurn, [this, turn] {
      const bool isOdd = ++*turn % 2 == 1;
      root_["_gChat1"].setVisible(!isOdd);
      root_["_gChat2"].setVisible(isOdd);
      animations::popIn(root_[isOdd ? "_gChat2" : "_gChat1"], {});
    });
  }

  // After the introduction's last line, where the link fits in the line's width; the gap may run past it.
  void placeRuleLink() const {
    const Text rule = root_.label("_txtRule");
    const double last = common::uWidthThird(rule.text(), ruleWidth, ruleFont);
    if (last + root_["_txtRuleLink"].width() > ruleWidth) return;
    root_["_gRule"].at(rule.x() + last + ruleGap, rule.y() + rule.height());
  }

  void showLimit() const {
    const Participation& limit = model_->trumpetLimit;
    if (limit.rankLimit <= 0) return;
    const Node line = root_["_rtxtLimit"].show();
    line.setText(
        limit.vipLevel > 0
            ? stringUtil::format("参与条件：活动图标开启前达到势力榜前<text color = '6CFF00' >{1}</text>名或"
                                 "VIP<text color = '6CFF00' >{2}</text>及以上玩家",
                                 limit.rankLimit, limit.vipLevel)
            : stringUtil::format("参与条件：活动图标开启前达到势力榜前<text color = '6CFF00' >{1}</text>名",
                                 limit.rankLimit));
    root_["_gInfo"].moveBy(0, limitRoom);
  }

  void refreshMissionButton() const {
    const ActiveState state = model_->getActiveState();
    const bool isShown = model_->trumpetLimit.mayJoin && state != ActiveState::preview &&
                         state != ActiveState::awarding && state != ActiveState::over;
    root_["_btnMission"].setVisible(isShown);
    root_["_imgMissionRed"].setVisible(isShown && model_->hasMissionNews());
  }

  bool refusesAsOver() const {
    if (model_->getActiveState() != ActiveState::over) return false;
    gUI::showTextOption({.texts = {stateText(ActiveState::over)},
                         .okListener = [] { gFunc::gotoScene("home.homeView"); },
                         .showType = ShowType::okOnly,
                         .parent = view()});
    return true;
  }

  void join() {
    if (refusesAsOver()) return;
    model_->reqMainView(whileOpen([this] {
      model_->board.oldRound = 0;
      const Node layer = newGroup(view());
      board_ = std::make_unique<SearchBoard>(layer, *model_, host(), [this] {
        refreshMissionButton();
        root_["_imgAwardRed"].setVisible(model_->isGalleryNew());
        after(0ms, [this] { board_.reset(); });
      });
    }));
  }

  BoardHost host() {
    return {.openGallery = [this](Callback onClose) { showGallery(view(), *model_, onClose); },
            .openMissions = [this](Callback onClose) { openMissions(onClose); },
            .goHome = [] { gFunc::gotoScene("home.homeView"); }};
  }

  void openMissions(Callback onClose) {
    if (refusesAsOver()) return;
    model_->reqMission(whileOpen([this, onClose] {
      showMissionPanel(view(), *model_, [this, onClose] {
        refreshMissionButton();
        if (onClose) onClose();
      });
    }));
  }

  Prefab root_;
  std::unique_ptr<SearchBoard> board_;
};

const RegisteredScreen<FindChouheungView, FindChouheungViewModel> registration{"active.findChouheungView"};

}  // namespace
}  // namespace findChouheung
