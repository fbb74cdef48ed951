/*
 * Builds the details dialog of one contest, with its info, rules and award tabs.
 * createActiveDetails hands back an empty group at once and asks for the award list; the answer
 * creates a DetailsDialog owned by that group. The constructor opens the frame, fills the info and
 * adds the tabs in that order, since each step works on prefabs or members set by the one before.
 * Choosing a tab empties the shared content group and lets openAwardTab refill it from the
 * TabHost, which also carries callbacks that redraw the time left and the award marks.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "scene/shared/contest/awardTab.hpp"
#include "scene/shared/contest/contestRules.hpp"
#include "scene/shared/contest/ruleLink.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace contest {
namespace {

constexpr int detailsBackIndex = 6;
// Of the contests that are neither alliance nor summit, types up to and including this one get the
// race tab, and 201 upwards the server tab.
constexpr int lastRaceSmallID = 200;

constexpr const char* detailsFabs = "shared.contestDetailsFabs";

Prefab create(const char* builder, const Value& with = {}) {
  return gFabsMgr(detailsFabs).create(builder, with);
}

// Bindings, tap listeners and host callbacks capture `this`, so the object has to stay where it
// was built and live as long as its nodes; the root group owns it for that reason.
class DetailsDialog {
 public:
  explicit DetailsDialog(const TabHost& host)
      : host_(host),
        smallType_(host.options.smallType),
        isAlliance_(host.model->isAlliActive(smallType_)),
        isSummit_(host.model->isNewSummit(smallType_)) {
    // Both callbacks must be in host_ before choose() runs, because that is when host_ is passed
    // to the tab content.
    host_.showTimeLeft = [this] { info_.update(); };
    host_.showAwardDots = host_.root.whileAlive([this] { showAwardDots(); });
    openFrame();
    addInfo();
    addTabs();
    // Without the voucher only the server's award is in reach.
    const bool hasServerTab = isAlliance_ ? hasTiers(awardKind::area) : !isSummit_;
    // The condition mirrors addTabs: only when it holds is index 1 the server or race tab.
    // Otherwise index 1 could be the join tab or not exist, so a spectator starts at 0 like
    // everyone else.
    choose(host_.options.isPlayer == spectator && hasServerTab ? 1 : 0);
    showAwardDots();
  }

 private:
  struct AwardTab {
    TabKind kind;
    Tab button;
  };

  // An empty tier list means that the contest gives no award of this kind. The same test decides
  // on tabs, the starting tab and the rule rows, which keeps them in agreement.
  bool hasTiers(int awardType) const { return !host_.model->getAwardTiers(smallType_, awardType).empty(); }

  void openFrame() {
    // onClose captures copies of the root and the caller's callback instead of `this`, because
    // removing the root can take this object along before the callback runs.
    const Popup popup = gUI::openPopup({.parent = host_.root,
                                        .backIndex = detailsBackIndex,
                                        .motion = PopupOptions::Motion::popOut,
                                        .isCentred = false,
                                        .onClose = [root = host_.root, onClose = host_.options.onClose] {
                                          root.removeSelf();
                                          onClose();
                                        }});
    popup.closeWith(
        (isAlliance_ ? gUI::createBattlefieldBox : gUI::createCommonBox)(710, 1150, popup).btnClose());
    root_ = popup.add(create("createDetails"));
    root_.bind({{"isAlliance", [this] { return isAlliance_; }}, {"isSummit", [this] { return isSummit_; }}});
  }

  void addInfo() {
    // The list of an alliance contest's servers can be long.
    info_ = root_[isAlliance_ ? "_scrollInfo" : "_gInfo"].add(create("createInfo"));
    info_.bind(infoBindings());
    // The server names come from a binding, so their height is known only after bind(); the rules
    // then move by that height plus the gap.
    if (isAlliance_)
      info_["_gRules"].moveBy(0, info_["_txtAreas"].height() + gFabsMgr(detailsFabs).number("areasGap"));
    // This also names the voucher for the rule rows.
    const std::vector<std::string> texts = host_.model->getActiveDetailsText(smallType_);
    info_["_gRuleText"].add(createRulesWithLink(
        {.text = texts.empty() ? "" : texts.front(),
         .rules = contestRules(smallType_, hasTiers(awardKind::area), host_.options.outNumber)}));
  }

  // The functions run again on each info_.update(), so the time left, its colour and its wording
  // follow the clock without a rebuild.
  cui::Bindings infoBindings() const {
    const auto left = [this] { return host_.time.aEnd - timelib::getCurTime(); };
    return {{"theme", [this] { return contestTheme(smallType_); }},
            {"start", [this] { return timelib::formatDate(host_.time.aStart); }},
            {"end", [this] { return timelib::formatDate(host_.time.aEnd); }},
            {"timeLeft",
             [this, left] {
               // With aEnd at 1000 and settledAt() at 1300, second 990 shows a remaining time of
               // 10, second 1100 shows that scores are being settled, and second 1300 shows that
               // the contest is over.
               if (left() > 0) return timelib::format(left());
               return std::string(timelib::getCurTime() < host_.time.settledAt() ? "结算中" : "活动已结束");
             }},
            {"timeLeftColor", [left] { return std::string(left() > 0 ? "running" : "over"); }},
            {"isAlliance", [this] { return isAlliance_; }},
            {"areas", [this] {
               return isAlliance_ ? stringUtil::join(numlib::quSortConnact(areaList(smallType_)), "、") : "";
             }}};
  }

  // The order of the calls fixes the indices that choose() takes: the player's or alliance's own
  // award first, then the server's if there is one, and the join award last.
  void addTabs() {
    if (isAlliance_) {
      addTextTab(TabKind::alliance, "联盟奖励");
      if (hasTiers(awardKind::area)) addTextTab(TabKind::server, "区服奖励");
    } else {
      addImageTab(TabKind::personal, "2");
      if (!isSummit_) addImageTab(smallType_ <= lastRaceSmallID ? TabKind::race : TabKind::server, "1");
    }
    if (hasTiers(awardKind::join)) addImageTab(TabKind::join, "cn_3");
  }

  void addTextTab(TabKind kind, const char* label) {
    addTab(kind, create("createTextTab", {{"label", label}}), "textTabWidth");
  }
  void addImageTab(TabKind kind, const char* label) {
    addTab(kind, create("createImageTab", {{"label", label}}), "imageTabWidth");
  }

  void addTab(TabKind kind, Prefab group, const char* widthName) {
    const double width = gFabsMgr(detailsFabs).number(widthName);
    group.bind({{"hasAwardWaiting", [this, kind] { return hasAwardWaiting(kind, host_); }}});
    // setX gets the middle of the tab. Two tabs of width 200 land at 100 and 300, and tabsWidth_
    // ends at 400.
    root_["_gTabs"].add(group).setX(tabsWidth_ + width / 2);
    tabsWidth_ += width;
    // The size is read before push_back, so it is the index this tab is about to get.
    const auto onTap = [this, index = tabs_.size()] {
      gMusic::playEffect("button");
      choose(index);
    };
    tabs_.push_back({kind, gUI::pakTab(group, {.listener = onTap,
                                               .defaultColor = "lightWhite",
                                               .defaultStrokeColor = "black",
                                               .overColor = "FFFFFF",
                                               .overStrokeColor = "663333"})});
  }

  // `index` must be below tabs_.size(). The old content goes first, or the new tab would be added
  // on top of it.
  void choose(size_t index) {
    root_["_gContent"].removeChildren();
    openAwardTab(tabs_[index].kind, host_, root_["_gContent"]);
    for (size_t i = 0; i < tabs_.size(); ++i) tabs_[i].button.setChecked(i == index);
  }

  // Updating a tab's group evaluates its hasAwardWaiting binding again.
  void showAwardDots() const {
    for (const AwardTab& tab : tabs_) tab.button.group().as<Prefab>().update();
  }

  // Declared first because the constants below are initialised from it.
  TabHost host_;
  const int smallType_;
  const bool isAlliance_, isSummit_;
  Prefab root_, info_;
  std::vector<AwardTab> tabs_;
  double tabsWidth_ = 0;
};

}  // namespace

Node createActiveDetails(const DetailsOptions& options) {
  const Node root = newGroup();
  const std::shared_ptr<ContestModel> contest = options.model;
  if (!contest) {
    logging::error("The contest details have no model");
    return root;
  }
  // Kept in the shared data too, where createRankView compares the player's score with it.
  contest->data.outNumber = options.outNumber;
  // The lambda holds its own copy of the options, as the caller's may be gone when the answer
  // comes. whileAlive ties it to the group, so that no dialog is built in a group already removed.
  contest->reqAwardList(
      options.smallType, options.allianceID,
      root.whileAlive([=](const std::optional<std::string>& myMvpName) {
        root.own<DetailsDialog>(TabHost{.model = contest,
                                        .options = options,
                                        .time = contest->getRankActiveConfig(options.smallType),
                                        .myMvpName = myMvpName,
                                        .root = root});
      }));
  return root;
}

}  // namespace contest
