/*
 * Shows the alliances as buildings on pages scrolled sideways, with arrows, a locate button,
 * notices and hints around them. build wires the fixed controls once; buildPages replaces the
 * pages from the model's sorted list and runs again when the banner calls back. Pages are created
 * by a delayed task, and pagesBuilt then does what needs them all in place: scrolling home,
 * showing hints and setting the arrows. A tap on a building passes through openAlliance, which
 * requests data from the model before it opens a screen.
 */
#include "scene/active/jueDiYaMen/screens/allianceMap.hpp"

#include <array>

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "cUI/timing.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/active/jueDiYaMen/rules/config.hpp"
#include "scene/active/jueDiYaMen/rules/mapRules.hpp"
#include "scene/active/jueDiYaMen/screens/allianceViews.hpp"
#include "scene/active/jueDiYaMen/screens/banner.hpp"
#include "scene/active/jueDiYaMen/screens/fightButton.hpp"
#include "scene/active/jueDiYaMen/screens/lastStandDetails.hpp"
#include "scene/active/jueDiYaMen/screens/noticeStrip.hpp"
#include "scene/active/jueDiYaMen/screens/shows.hpp"
#include "scene/active/jueDiYaMen/screens/standingPanels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

using allianceMap::pageWidth;

constexpr int ruleStyle = 19, pagesAStep = 10;
// A building of each class of `allianceMap::buildingClass`.
constexpr std::array<const char*, 4> buildings{"createRuin", "createSmallHall", "createHall",
                                               "createGreatHall"};

PrefabModule fabs() { return gFabsMgr("active.jueDiYaMenView.mapFabs"); }

// The root prefab owns this object, and the callbacks capture `this`; a callback that may come
// late, such as a request's answer, is therefore wrapped in root_.whileAlive.
class AllianceMap {
 public:
  AllianceMap(Prefab root, StagePtr stage, Model model)
      : root_(root), stage_(std::move(stage)), model_(std::move(model)), scroll_(root.scroll("_scroll")) {}

  void build() {
    // Read once for the life of the view: the controls below and the later page builds go by this
    // value.
    isParticipant_ = model_->holdsVoucher();
    animations::upDownAction(root_["_imgLeft"], {.distance = 8, .time = 1000ms});
    animations::upDownAction(root_["_imgRight"], {.distance = 8, .time = 1000ms});
    root_["_gRule"].add(gUI::createRuleBtn(ruleStyle, model_->ruleExtract()));
    gUI::onClick(root_["_btnDetails"], [this] {
      model_->reqRank(root_.whileAlive([this] { createLastStandDetailsView(stage_, model_); }));
    });
    addChat();
    if (isParticipant_) {
      gUI::onClick(root_["_btnLocate"], [this] { scrollHome(); });
      // Settled when the map opens: a player already out gets neither the button nor its
      // subscription.
      hasFightButton_ = !isOwnOut(*model_);
      if (hasFightButton_) {
        model_->onChange(root_, Topic::fightButton, [this] { rebuildButton(); });
        rebuildButton();
      }
    }
    // The bindings read the flags through functions, so a changed flag needs a root_.update() to
    // show.
    root_.bind({{"hasLeft", [this] { return hasLeft_; }},
                {"hasRight", [this] { return hasRight_; }},
                {"showsLocate", [this] { return showsLocate_; }}});
    scroll_.onScroll([this](ScrollView::Event) { onScroll(); });
    buildPages(false);
    // The banner's callback fetches the ranking first and then rebuilds with the curtain, which
    // the first build above goes without.
    createWeedOutBanner(root_["_gBanner"], model_,
                        [this] { model_->reqRank(root_.whileAlive([this] { buildPages(true); })); });
    model_->onChange(root_, Topic::mapNotices, [this] { rebuildNotices(); });
    rebuildNotices();
    // `stamp_` is looked up when the topic fires, because every page build may replace it; it is
    // empty while no surviving building has been made.
    model_->onChange(root_, Topic::winStamp, [this] {
      if (stamp_) stamp_();
    });
    gUI::sceneJump(root_, index::map, [] { gUI::homeORmap(); });
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    if (model_->takeFirstDetails()) createLastStandDetailsView(stage_, model_);
  }

 private:
  void rebuildButton() const { rebuildFightButton(root_["_gFightButton"], stage_, model_); }

  // The strip receives this same method as its callback, so it can ask for its own replacement;
  // the old strip is removed first so that two never overlap.
  void rebuildNotices() {
    notice_.removeSelf();
    notice_ = createNoticeStrip(root_["_gNotice"], stage_->court, model_,
                                root_.whileAlive([this] { rebuildNotices(); }));
  }

  void addChat() {
    const chat::ChatBox box = chat::chat({.g = stage_->view,
                                          .cType = 1,
                                          .activityType = codeOf(Family::crossServer),
                                          .activeType = model_->release().activeType,
                                          .areaID = model_->areaID});
    root_["_gChat"].add(box).setAnchor(0.5, 0.5);
  }

  // --- Pages.

  // Every build takes the last closed hint away, so that hints never pile up.
  void buildPages(bool withCurtain) {
    hint_.removeSelf();
    if (withCurtain) showCurtain();
    // The old task has to stop before `pages_` is replaced: buildPage adds to whatever group
    // `pages_` holds, so a leftover step would put an old page into the new group.
    pageTask_.cancel();
    pages_.removeSelf();
    pages_ = scroll_.add(newGroup());
    // A copy, so pages built over several steps index one unchanging list even if the model's list
    // is replaced meanwhile.
    alliances_ = model_->jueDiAllianceSortId;
    // The second release keeps the last own index when the new list lacks the own alliance.
    ownIndex_ = allianceMap::ownIndexAfter(ownPlace(), ownIndex_, model_->release().own.isRankWindowed);
    const int count = allianceMap::pageCount(int(alliances_.size()));
    // At least one page wide, even without alliances.
    scroll_.setScrollWidth(pageWidth * std::max(count, 1));
    // Taken with the list, so the hints and the button of this build go by the same state as its
    // pages.
    isGameOver_ = model_->isDecided;
    // The task counts its steps from 1, buildPage its pages from 0.
    pageTask_ = gFunc::delayToFunc({.group = pages_,
                                    .delayFunc = [this](int page) { buildPage(page - 1); },
                                    .totalTimes = count,
                                    .doTimes = pagesAStep,
                                    .time = 10ms,
                                    .onComplete = [this] { pagesBuilt(); }});
    // Without pages the finishing step is run by hand, so an empty map still gets its hints and
    // arrows.
    if (count == 0) pagesBuilt();
  }

  void buildPage(int page) {
    const Prefab sheet = pages_.add(fabs().create("createPage")).as<Prefab>();
    sheet.at(pageWidth * page, 0);
    for (int slot = 1; slot <= allianceMap::perPage; ++slot) {
      // Indices count from 1 and run on across pages: page 0 starts at 1, page 1 at perPage + 1.
      // The last page may end early.
      const int index = page * allianceMap::perPage + slot;
      if (index > int(alliances_.size())) break;
      addBuilding(sheet[concat("_gSlot", slot)], alliances_[size_t(index - 1)]);
    }
  }

  // Server and id must both match. Without an own ranking row no alliance is the player's.
  bool isOwnAlliance(const AllianceRow& row) const {
    const std::optional<PersonRow>& mine = model_->myPerRankInfo;
    return mine && row.who() == mine->alliance();
  }

  // A place counted from 1; empty when the list lacks the own alliance.
  std::optional<int> ownPlace() const {
    for (size_t i = 0; i < alliances_.size(); ++i)
      if (isOwnAlliance(alliances_[i])) return int(i) + 1;
    return std::nullopt;
  }

  // The name and the counts are captured here and stay fixed until the next page build; only the
  // win stamp is judged afresh on each update.
  void addBuilding(Node slot, const AllianceRow& row) {
    const AllianceState state = model_->getThisAllianceState(row.who());
    const int64_t survivors = state.surviving, total = state.listed;
    // `at` throws on a class outside the four names instead of reading past them.
    const size_t kind = size_t(allianceMap::buildingClass(row.strength, survivors));
    const Prefab building = slot.add(fabs().create(buildings.at(kind))).as<Prefab>();
    const bool isOwn = isOwnAlliance(row);
    // A function and not a value, because the settlement may end while the building is already on
    // screen.
    const auto hasWon = [this, survivors] { return survivors > 0 && hasWinStamp(); };
    building.bind({{"name", shows(row.name)},
                   {"nameTone", shows(isOwn ? "own" : "other")},
                   {"count",
                    [hasWon, survivors, total] {
                      // Elimination is tested before the win. An alliance with 18 of 50 left reads
                      // "（18/50）" until it is stamped.
                      if (survivors <= 0) return std::string("已淘汰");
                      return hasWon() ? std::string("获胜") : concat("（", survivors, "/", total, "）");
                    }},
                   {"countTone", shows(survivors > 0 ? "alive" : "out")},
                   {"hasWon", hasWon}});
    if (isOwn) addBubble(building, survivors);
    // Each surviving building replaces the callback of the one before, so the last one built is
    // the one refreshed.
    if (survivors > 0) stamp_ = building.whileAlive([building] { building.update(); });
    const double scale = fabs().number("buildingScale");
    gFunc::setTap(
        building["_imgBuilding"], [this, row, survivors, total] { openAlliance(row, survivors, total); },
        scale * fabs().number("pressedShare"), scale);
  }

  void addBubble(const Prefab& building, int64_t survivors) {
    // Published on the stage so that other pieces of the scene can reach it. It is set even when
    // hidden, which lets them show it later.
    stage_->bubble = building["_gBubble"];
    const int unread = model_->data.noReadVisitNum;
    const bool shows = unread != 0 && isParticipant_ && survivors > 0 && !isOwnOut(*model_);
    stage_->bubble.setVisible(shows);
    building["_txtBubble"].setText(concat(unread));
    animations::upDownAction(stage_->bubble, {.distance = 6, .time = 1000ms});
  }

  // The last surviving alliance is stamped the winner once the settlement is over.
  bool hasWinStamp() const {
    // Without the activity's dates there is no stamp, even in a decided contest.
    const std::optional<ActivityTime>& time = model_->activeTimeConfig;
    return model_->isDecided && time && timelib::getCurTime() >= time->settledAt();
  }

  // During the settlement no alliance opens. The own alliance leads to the battle hall, provided
  // its info is loaded, any other to a card.
  void openAlliance(const AllianceRow& row, int64_t survivors, int64_t total) {
    gMusic::playEffect("button");
    if (isSettlingEnd(*model_)) return (void)gUI::toast("结算中，请稍后再试");
    const std::optional<PersonRow>& mine = model_->myPerRankInfo;
    if (mine && row.who() == mine->alliance()) {
      if (model_->tThisAllianceInfo.empty()) return (void)gUI::toast("大人暂未加入联盟");
      return askFor(row, root_.whileAlive([this] { createBattleHall(stage_, model_); }));
    }
    // Filled before the request and copied into the callback, since `row` is only a reference. The
    // card thus shows the counts the building showed when tapped.
    const AllianceCard card{.name = row.name,
                            .alliance = row.who(),
                            .total = total,
                            .survivors = survivors,
                            .serverLabel = model_->getAllianceQuFu(row.who())};
    askFor(row, root_.whileAlive([this, card] { createAllianceCardView(stage_, model_, card); }));
  }

  // The second release asks for the alliance's members, the first for the whole ranking.
  void askFor(const AllianceRow& row, Callback open) const {
    if (model_->release().own.isRankWindowed) return model_->reqGetMemberInfo(row.who(), std::move(open));
    model_->reqRank(std::move(open));
  }

  void pagesBuilt() {
    // Lets onScroll judge the locate button; scroll events during the first build leave it alone.
    hasOffsets_ = isParticipant_;
    if (isParticipant_) {
      // A first answer from the index alone, that home lies beyond the first page; the onScroll
      // call below replaces it with one from the real position.
      showsLocate_ = ownIndex_ > allianceMap::perPage;
      root_.update();
      scrollHome();
    }
    if (isGameOver_ && hasFightButton_) rebuildButton();
    showHints();
    // Called by hand, so the arrows are right even if no scroll event follows.
    onScroll();
  }

  double target() const { return allianceMap::targetOffset(ownIndex_, int(alliances_.size())); }

  void scrollHome() const { scroll_.scrollToPosition({.x = target(), .time = 1000ms}); }

  // The arrows show while there is more map on their side; the locate button while home is out of sight.
  void onScroll() {
    // The position is 0 at the left end and falls as the map moves on. With three pages of 1000
    // and a slack of 20, the left arrow shows below -20 and the right one goes below -1980.
    const double x = scroll_.getContentPosition().x;
    const double width = scroll_.contentSize().width;
    const double slack = fabs().number("arrowSlack");
    hasLeft_ = x < -slack;
    hasRight_ = x >= -(width - pageWidth - slack);
    if (isParticipant_ && hasOffsets_) {
      // Negated because the offset is positive while scroll positions run below 0.
      const double centre = -allianceMap::centringOffset(ownIndex_);
      const double sight = fabs().number("homeSight");
      showsLocate_ = !(centre - sight <= x && x < centre + sight);
    }
    root_.update();
  }

  // --- Hints and the curtain.

  void showHints() {
    const DailyStatus daily = model_->getDailyStatus();
    const WeedTime weed = model_->getWeedNumTime();
    // Daily::ended is left out, so after the run the method goes on to the standing popups.
    const bool isClosedDay =
        daily.state == Daily::before || daily.state == Daily::closed || daily.state == Daily::notStarted;
    if (isClosedDay || weed.phase == Phase::settling) {
      // A decided contest gets no waiting hint, and no standing popup either outside the daily
      // hours.
      if (isGameOver_) return;
      // A settling round is no wait for the start: its curtain still says the round is over.
      hasShownClosed_ = hasShownClosed_ || weed.phase != Phase::settling;
      hint_ = root_["_gHint"].add(
          createWaitPopup(weed.phase == Phase::settling ? "本轮战斗结束，数据统计中" : daily.text));
      return;
    }
    // An empty kind equals neither number, so it shows nothing.
    const std::optional<int> kind = model_->isHavePzActivity();
    if (isGameOver_ || !(kind == 3 || kind == 5) || !model_->myPerRankInfo) return;
    // The second release puts them with the waiting hint, under the map's controls.
    const Node layer = model_->release().own.isRankWindowed ? root_["_gHint"] : stage_->view;
    // The two popups exclude each other: an elimination seen just now shows only the second, and
    // the first needs a placed player who is still in the contest.
    if (model_->rankData.myRank.isPlaced() && model_->isShowXQ && !isOwnOut(*model_) && isParticipant_ &&
        model_->isFirstTaoTai != FirstLook::seenNow) {
      createRankStatePopup(layer, *model_);
    } else if (model_->isFirstTaoTai == FirstLook::seenNow) {
      createOutStatePopup(layer, *model_);
    }
  }

  // A curtain still up gives way to the next; the player's `isPlay` comes back with the last.
  void showCurtain() {
    curtain_.removeSelf();
    curtain_ = gUI::openPopup({.parent = stage_->view,
                               .maskAlpha = 0,
                               .backIndex = backIndex::none,
                               .motion = PopupOptions::Motion::none,
                               .isPlay = 0});
    // After a hint about closed hours the curtain announces the start, otherwise the end of a
    // round's elimination.
    const Prefab curtain = curtain_.add(
        fabs().create("createCurtain", {{"line", hasShownClosed_ ? "活动开始" : "本轮淘汰已结束"}}));
    // Anywhere on the curtain lifts it, not only its line.
    curtain_.closeWith(curtain);
  }

  Prefab root_;
  StagePtr stage_;
  Model model_;
  ScrollView scroll_;
  Node pages_, notice_, hint_;
  Callback stamp_;  // the last surviving alliance's building
  Popup curtain_;
  Task pageTask_;
  // The order in which the buildings stand; ownIndex_ points into it.
  std::vector<AllianceRow> alliances_;
  // Counts from 1, and starts at the first building so that scrolling home has a target before an
  // own place is known.
  int ownIndex_ = 1;
  bool isParticipant_ = false, isGameOver_ = false, hasShownClosed_ = false, hasOffsets_ = false;
  bool hasFightButton_ = false;
  bool hasLeft_ = true, hasRight_ = true, showsLocate_ = false;
};

}  // namespace

void createAllianceMapView(const StagePtr& stage, const Model& model) {
  const Prefab root = stage->view.add(fabs().create("createMainView"));
  // The object is handed to the root before build runs, because build registers callbacks that
  // hold `this`.
  root.own<AllianceMap>(root, stage, model).build();
}

}  // namespace jueDiYaMen
