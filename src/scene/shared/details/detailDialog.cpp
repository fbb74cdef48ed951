#include "scene/shared/details/detailDialog.hpp"

#include "gamelib/awards/awardBox.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/time/sequence.hpp"
#include "scene/shared/details/header.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace details {
namespace {

constexpr int maxTabs = 4, stripButtonType = 153;

Prefab create(std::string_view builder) { return gFabsMgr("shared.detailFabs").create(builder); }

bool isClaimable(const RankAward& award, const ActivityTime& time) {
  const multiTimeUI::StripOptions strip = award.strip();
  return timelib::getCurTime() >= time.settledAt() &&
         award.model->checkInRankByRankType(strip.activeType, strip.awardType, strip.iRank) == 1;
}

class Dialog {
 public:
  Dialog(Popup popup, Prefab root, const Options& options) : popup_(popup), root_(root), options_(options) {
    showHeader(root, options);
    std::vector<cui::Button> buttons;
    for (int index = 1; index <= maxTabs; ++index) {
      const cui::Button button = root.button(concat("_gTab/btn", index));
      const Tab* tab = tablelib::at(options_.tabs, index);
      button.setVisible(tab != nullptr);
      if (tab) buttons.push_back(button.setText(tab->name));
    }
    gFabInit::initTabGroup({.tTabs = buttons, .onTabClick = [this](int index) { select(index); }});
  }

 private:
  void select(int index) {
    const Tab& tab = options_.tabs[index - 1];
    award_ = tab.award;
    root_["_gDown"].removeChildren();
    const Prefab page = root_["_gDown"].add(create(award_ ? "createPage" : "createTallPage"));
    root_["imgDownBg"].setHeight(page["_gPanel"].height());
    tab.fill(page.scroll("_list/_scrollViewAward"));

    root_["_gDownMsg"].removeChildren();
    foot_ = root_["_gDownMsg"].add(create("createFoot"));
    if (award_) award_->model->resetStripFlags();
    refresh();
  }

  void refresh() {
    for (int index = 1; index <= maxTabs; ++index) {
      const Tab* tab = tablelib::at(options_.tabs, index);
      root_[concat("_imgRed", index)].setVisible(tab && tab->award &&
                                                 isClaimable(*tab->award, options_.time));
    }
    foot_["_gStrip"].removeChildren();
    const Node holder = newGroup(foot_["_gStrip"]);
    const Callback tick = [this] { showCountdown(root_, options_); };
    if (award_) return addStrip(holder, tick);
    multiTimeUI::createPreviewDtime({.gParent = holder, .timeConfig = options_.time, .updateFunc = tick});
  }

  void addStrip(Node holder, Callback tick) {
    multiTimeUI::StripOptions strip = award_->strip();
    strip.timeConfig = options_.time;
    strip.fontSize = 22;
    strip.btnType = stripButtonType;
    strip.gParent = holder;
    strip.imgHaveGetXY = foot_["_gOldStamp"].position();
    strip.rankFunc = [this] { openRanks(); };
    strip.awardFunc = [this] { claim(); };
    strip.updateFunc = tick;
    strip.settleFunc = [this] { award_->reqRank(root_.whileAlive([this] { refresh(); })); };
    multiTimeUI::init(award_->model);
    holder.add(multiTimeUI::createDtime(strip));
  }

  void openRanks() {
    gMusic::playEffect("button");
    Sequence(root_).await(award_->reqRank).call([this] { refresh(); }).play(award_->showRank);
  }

  void claim() {
    gMusic::playEffect("button");
    refresh();
    award_->reqAward(root_.whileAlive([this](const Awards& awards) { celebrate(awards); }));
  }

  void celebrate(const Awards& awards) {
    refresh();
    const auto showAwards = [=, this] { gNewUI::createGetAwardView({.gParent = popup_, .tAward = awards}); };
    animations::seal(foot_["_gNewStamp"].add(multiTimeUI::createStamp()), {.onComplete = showAwards});
  }

  const Popup popup_;
  const Prefab root_;
  const Options options_;
  std::optional<RankAward> award_;  // of the selected tab
  Prefab foot_;
};

}  // namespace

Popup showDetailPanel(const Options& options) {
  const Popup popup = gUI::openPopup(
      {.parent = options.parent, .maskAlpha = 0.5, .backIndex = backIndex::none, .onClose = options.onClose});
  const Prefab root = popup.add(gFabsMgr("common.activeDetailViewFabs").create("createDetailView_2"));
  root.own<Dialog>(popup, root, options);
  return popup.closeWith(root["_commonBox/btnClose"]);
}

}  // namespace details
