/*
 * Builds a recruit screen from its model and carries a tap through to the finished recruit.
 * `create` takes the theme and the cards once, and `buildList` makes one `CardView` for each card,
 * so the same index in `cards_` and `views_` means the same servant. A tap runs `askToRecruit`,
 * `confirm`, the model's `recruit` and then `recruited`, which stamps the card and builds the list
 * again.
 */
#include "cUI/cui.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "scene/active/recruit/multiRecrultViewModel.hpp"
#include "scene/active/recruit/recruitCard.hpp"
#include "scene/active/recruit/recruitingViewModel.hpp"
#include "tools/gMusic.hpp"

namespace recruit {
namespace {

// The single-servant and the group recruit: one themed list of cards, told apart by their models.
template <class Model>
class RecruitView : public ModelScene<Model> {
  using ModelScene<Model>::model_;
  using ModelScene<Model>::view;

  void create(const SceneParams&) override {
    theme_ = model_->theme();
    // An event without a theme still needs a picture for the close button, which is wired before
    // the checks below.
    const Value art = theme_ ? theme_->art : Value{{"close", "assets/image/button/btn58"}};
    root_ = view().add(gFabsMgr("active.recruitingView.recruitFabs").create("createMainView", art));
    this->leaveWith(root_["_btnClose"]);
    if (!model_->isOpen() && model_->refusesAfterEnd()) {
      // The jump runs from a timer, after `create` has returned, not while the scene is still
      // being built.
      root_.after(1ms, [] { gUI::homeORmap(); });
      return;
    }
    if (!theme_) return;
    showBackground();
    cards_ = model_->cards();
    buildList();
    countdown_ = gFunc::everySecond(root_, [this](int64_t now) {
      // Reads `views_` at each tick, so the cards of a rebuilt list count down without a new
      // timer.
      for (const CardView& card : views_) card.update(now);
    });
  }

  void showBackground() const {
    if (!theme_->bgColor.empty()) {
      root_["_rectBg"].show();
      root_["_imgBg"].hide();
    } else {
      root_.image("_imgBg").setPicture(theme_->art["bg"].text());
    }
  }

  void buildList() {
    const ScrollView list = root_.scroll("_list");
    list.removeChildren();
    views_.clear();
    double y = 0;
    for (const RecruitCard& card : cards_) {
      const CardView built = CardView::build(*theme_, card);
      list.add(built.root).at(list.width() / 2, y);
      // With a height of 300 and a gap of 10, the second card starts at y 310.
      y += built.height + gFabsMgr("active.recruitingView.recruitFabs").number("cardGap");
      // Taken before the push, this is the place that the view is about to get.
      const size_t index = views_.size();
      built.root.button("_btnRecruit").onRelease([this, index] { askToRecruit(index); });
      views_.push_back(built);
    }
  }

  void askToRecruit(size_t index) {
    gMusic::playEffect("button");
    const std::optional<Award> token = tokenOf(cards_[index].servantID);
    gUI::createItemFrame({.prop = theme_->token,
                          .num = token ? token->amount : 0,
                          .text1 = "是否使用",
                          .text2 = "招募门客",
                          .okListener = root_.whileAlive([this, index] { confirm(index); })});
  }

  void confirm(size_t index) {
    const RecruitCard card = cards_[index];
    // The item dialog can stay open past the end of play, so the phase is tested again here.
    if (model_->refusesAfterEnd() && card.time.phase() > ActivityTime::Phase::running) {
      countdown_.cancel();
      gUI::showTextOption({.texts = {"未开启该门客招募！"},
                           .okListener = [] { gFunc::gotoScene("home.homeView"); },
                           .showType = ShowType::okOnly});
      return;
    }
    // These are the counts read when the card was built; the player record is not asked again.
    if (views_[index].held < views_[index].needed) {
      gUI::toast("招募道具不足");
      return;
    }
    const ScrollView list = root_.scroll("_list");
    list.setIsLocked(true);
    // The target is where the list already stands. The request leaves from the completion, after
    // the list is unlocked again.
    list.scrollToPosition({.y = list.getContentPosition().y,
                           .time = 10ms,
                           .onComplete = root_.whileAlive([this, list, card, index] {
                             list.setIsLocked(false, ScrollView::Axis::vertical);
                             model_->recruit(card, root_.whileAlive([this, index] { recruited(index); }));
                           })});
  }

  // The flag is held until the ceremony ends, and comes back however the recruit ends; the blocker lifts
  // once the stamp has landed.
  void recruited(size_t index) {
    const Node busy = newGroup(view());
    holdFlag(busy, PlayerFlag::isPlay, false);
    const Node blocker = model_->blocksTouch() ? Node(cui::newMaskLayer(view())) : Node();
    views_[index].stamp(root_.whileAlive([this, busy, blocker] {
      blocker.removeSelf();
      if (!model_->isSettled()) {
        busy.removeSelf();
        // `cards_` stays as first taken, but each card view is read anew, so the held counts
        // follow the payment.
        return buildList();
      }
      gUI::showUnLockServant(true, root_.whileAlive([this, busy] {
        busy.removeSelf();
        buildList();
      }),
                             true);
    }));
  }

  std::optional<Theme> theme_;
  Prefab root_;
  std::vector<RecruitCard> cards_;
  std::vector<CardView> views_;
  Task countdown_;
};

const RegisteredScreen<RecruitView<RecruitingViewModel>, RecruitingViewModel> single{"active.recruitingView"};
const RegisteredScreen<RecruitView<MultiRecrultViewModel>, MultiRecrultViewModel> group{
    "active.multiRecrultView"};

}  // namespace
}  // namespace recruit
