/*
 * Opens the details dialog and runs its tabs. showDetailPanel makes the popup and lets the root
 * prefab own a Dialog, which writes the header once and then swaps page and foot on every tab
 * choice. What happens on the phase strip (ranks, claim, settlement) leads back to refresh, which
 * builds the strip again from the state as it then stands. Replies that may arrive late are
 * wrapped in root_.whileAlive, so they do nothing after closing. listOneATick stands apart from
 * the dialog and serves lists that are filled gradually.
 */
#include "scene/shared/details/detailDialog.hpp"

#include "cUI/timing.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "platform/time/sequence.hpp"
#include "scene/shared/details/header.hpp"
#include "scene/shared/mvpVote/votePanel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace details {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.detailFabs"); }
Prefab create(std::string_view builder) { return fabs().create(builder); }
int maxTabs() { return static_cast<int>(fabs().number("tabs")); }

// The strip is asked for afresh, so the answer follows the current rank. Both conditions must
// hold: the settlement time has come and the model answers exactly 1.
bool isClaimable(const RankAward& award, const ActivityTime& time) {
  const phaseStrip::StripOptions strip = award.strip();
  return timelib::getCurTime() >= time.settledAt() &&
         award.model->checkInRankByRankType(strip.activeType, strip.awardType, strip.iRank) == 1;
}

class Dialog {
 public:
  Dialog(Popup popup, Prefab root, const Options& options) : popup_(popup), root_(root), options_(options) {
    host_ = {.root = root, .refreshDots = [this] { refreshDots(); }, .refreshStrip = [this] { refresh(); }};
    showHeader(root, options);
    std::vector<cui::Button> buttons;
    // The layout fixes how many buttons exist. Those beyond the given tabs are hidden and stay out
    // of the tab group.
    for (int index = 1; index <= maxTabs(); ++index) {
      const cui::Button button = root.button(concat("_gTab/btn", index));
      const Tab* tab = tablelib::at(options_.tabs, index);
      button.setVisible(tab != nullptr);
      if (tab) buttons.push_back(button.setText(tab->name));
    }
    gFabInit::initTabGroup({.tTabs = buttons,
                            .iOpenIndex = options_.firstTab,
                            .onTabClick = [this](int index) { select(index); }});
    // Comes after the tab group so that the first tab is already up. Unlike those in host_, these
    // callbacks are wrapped, so the receiver may keep them past closing.
    if (options_.onOpen) {
      options_.onOpen({.root = root,
                       .refreshDots = root.whileAlive([this] { refreshDots(); }),
                       .refreshStrip = root.whileAlive([this] { refresh(); })});
    }
  }

 private:
  // Tabs count from 1. The pointer stays good because options_ is the dialog's own constant copy.
  // The foot has to exist before refresh, which writes into its strip group, and page_ before both
  // refresh and fill, which use its list.
  void select(int index) {
    tab_ = &options_.tabs[index - 1];
    const bool isTall = !tab_->award && !tab_->strip;
    root_["_gDown"].removeChildren();
    page_ = root_["_gDown"].add(create(pageBuilder(isTall)));
    root_["imgDownBg"].setHeight(tab_->panelHeight > 0 ? tab_->panelHeight : page_["_gPanel"].height());
    // A taller panel of the tab's own takes the list where the layout puts it; only the shared 726 raises it.
    if (tab_->panelHeight > 0) page_["_list"].setY(0);

    root_["_gDownMsg"].removeChildren();
    foot_ = root_["_gDownMsg"].add(create("createFoot"));
    // The marks outlive a rebuild of the strip on the same tab and are cleared only here, when a
    // tab with an award is selected. The object is emptied in place, so the shared pointer stays
    // the same.
    if (tab_->award) *marks_ = {};
    refresh();
    if (tab_->fill) tab_->fill(page_.scroll("_list/_scrollViewAward"), host_);
  }

  // The tall frame chooses by the tab's header alone; isTall matters only to the framed dialog.
  const char* pageBuilder(bool isTall) const {
    if (options_.frame == Frame::tall) return tab_->header ? "createHeaderPage_1" : "createPage_1";
    return isTall ? "createTallPage" : "createPage";
  }

  // A tab's own isRed takes precedence over the claimable check, even when the tab also has an
  // award. Slots without a tab are switched off.
  void refreshDots() const {
    for (int index = 1; index <= maxTabs(); ++index) {
      const Tab* tab = tablelib::at(options_.tabs, index);
      bool isRed = false;
      if (tab && tab->isRed) {
        isRed = tab->isRed();
      } else if (tab && tab->award) {
        isRed = isClaimable(*tab->award, options_.time);
      }
      root_[concat("_imgRed", index)].setVisible(isRed);
    }
  }

  // Safe to repeat: the old strip is removed before a new one is built. A tab with an award gets
  // the full phase strip; any other gets just the ticking preview timer, placed in the group its
  // own strip returns or, without one, straight in the holder. In each case the tick rewrites the
  // count-down line in the header.
  void refresh() {
    refreshDots();
    if (tab_->header) tab_->header(page_.piece("_list"));
    foot_["_gStrip"].removeChildren();
    const Node holder = newGroup(foot_["_gStrip"]);
    const Callback tick = [this] { showCountdown(root_, options_); };
    if (tab_->award) return addStrip(holder, tick);
    const Node timer = tab_->strip ? tab_->strip(holder, host_) : holder;
    phaseStrip::createPreviewDtime({.parent = timer, .timeConfig = options_.time, .onTick = tick});
  }

  void addStrip(Node holder, Callback tick) {
    // Starts from the caller's captions and ranks; the fields assigned below replace whatever the
    // caller put in them.
    phaseStrip::StripOptions strip = tab_->award->strip();
    strip.model = tab_->award->model;
    strip.marks = marks_;
    strip.timeConfig = options_.stripTime.value_or(options_.time);
    strip.fontSize = fabs().number("stripFont");
    strip.btnType = static_cast<int>(fabs().number("stripButton"));
    strip.parent = holder;
    strip.imgHaveGetXY = foot_["_gOldStamp"].position();
    strip.onRank = [this] { openRanks(); };
    strip.onClaim = [this] { claim(); };
    strip.onTick = tick;
    strip.onSettle = [this] {
      const RankAward& award = *tab_->award;
      (award.reqSettle ? award.reqSettle : award.reqRank)(root_.whileAlive([this] { refresh(); }));
    };
    if (tab_->award->vote) strip.onVote = [this] { openVote(); };
    holder.add(phaseStrip::createDtime(strip));
  }

  void openRanks() {
    gMusic::playEffect("button");
    const RankAward& award = *tab_->award;
    // The order matters: the ranks are fetched first, the strip is rebuilt with them, and only
    // then does the rank view open.
    Sequence(root_).await(award.reqRank).call([this] { refresh(); }).play(award.showRank);
  }

  void openVote() {
    gMusic::playEffect("button");
    const RankAward::Vote& vote = *tab_->award->vote;
    vote.reqVotes(root_.whileAlive([this, voteFun = vote.voteFun](const contest::VoteData& votes) {
      // The page is laid out on the canvas; the dialog's origin is the canvas centre.
      root_
          .add(
              contest::allianceMvpVoteView({.timeData = options_.time, .resData = votes, .voteFun = voteFun}))
          .at(-_MW, -_MH);
    }));
  }

  void claim() {
    gMusic::playEffect("button");
    refresh();
    // The strip is refreshed once before the request and again in celebrate, when the awards have
    // come.
    tab_->award->reqAward(root_.whileAlive([this](const Awards& awards) { celebrate(awards); }));
  }

  void celebrate(const Awards& awards) {
    refresh();
    // The tab's celebration is copied now, so selecting another tab while the stamp comes down
    // doesn't change which one is shown.
    const auto show = [this, awards, over = tab_->award->celebrate] {
      if (over) return over(root_, awards);
      gNewUI::createGetAwardView({.parent = popup_, .tAward = awards});
    };
    animations::seal(foot_["_gNewStamp"].add(phaseStrip::createStamp()), {.onComplete = show});
  }

  const Popup popup_;
  const Prefab root_;
  const Options options_;
  Host host_;
  const Tab* tab_ = nullptr;  // the selected one
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  Prefab page_, foot_;
};

}  // namespace

// With isCloseCalledAtTap the popup gets an empty onClose, because the button handler below calls
// it itself; otherwise it would run twice.
Popup showDetailPanel(const Options& options) {
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = options.maskAlpha,
                                      .backIndex = options.backIndex,
                                      .onClose = options.isCloseCalledAtTap ? Callback() : options.onClose});
  const bool isTall = options.frame == Frame::tall;
  const Prefab root = popup.add(
      gFabsMgr("common.activeDetailViewFabs").create(isTall ? "createDetailView_1" : "createDetailView_2"));
  // Root owns the dialog object, so it lives as long as the nodes whose callbacks point to it.
  root.own<Dialog>(popup, root, options);
  gUI::onRelease(root[isTall ? "_btnClose" : "_commonBox/btnClose"], [popup, options] {
    if (options.isCloseCalledAtTap) options.onClose();
    if (!options.closesAtOnce || !options.closesAtOnce()) return popup.close();
    gMusic::playEffect("button");
    popup.removeSelf();
    // This path doesn't go through close(), so onClose is called by hand, unless the tap has
    // already done so above.
    if (!options.isCloseCalledAtTap) options.onClose();
  });
  return popup;
}

void listOneATick(ScrollView list, int count, Fn<double(int index, double top)> add, Callback onDone,
                  double gap) {
  // The running top is kept inside the callback between ticks. With heights of 230 and a gap of 15
  // the items start at 0, 245 and 490.
  const auto addNext = [add = std::move(add), top = 0.0, gap](int index) mutable {
    top += add(index, top) + gap;
  };
  gFunc::delayToFunc({.group = list,
                      .delayFunc = addNext,
                      .totalTimes = count,
                      .time = 10ms,
                      .onComplete = std::move(onDone)});
}

}  // namespace details
