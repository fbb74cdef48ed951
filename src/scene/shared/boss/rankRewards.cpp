/*
 * Runs the rewards popup of an event's rankings: tabs on top, tier cards or an event's own list
 * below, and a strip for claiming. showRankRewards opens the popup and gives its root a Rewards
 * object, which does the rest. A change of tab goes through select, which clears the content and
 * builds it anew; a claim, fresh ranks or a closed rank list only rebuild the strip through
 * buildStrip. Tabs are told apart by index: those below ranked() belong to `rankings`, the others
 * to `extraTabs`.
 */
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace boss {
namespace {

const PrefabModule fabs = gFabsMgr("shared.boss.rankPanelsFabs");
// Lends its measures to events without a page. Its `module` is empty but goes unread, because
// createPagePiece tests `look.page` first.
const RankPage sharedPage{};

Prefab createPagePiece(const RankLook& look, std::string_view builder, const Value& with = {}) {
  if (!look.page) return createRankPiece(builder, with);
  return gFabsMgr(look.page->module).create(builder, with);
}

// A page that gives its list a height stands it in the middle of its frame.
ScrollView fitList(ScrollView list, std::optional<double> height, double frame) {
  // The middle is counted from the frame's top: with a frame of 990 the list stands at `frameTop`
  // + 495. Without a height the list keeps the size and place of its layout.
  if (height) list.setSize(list.width(), *height).setY(fabs.number("frameTop") + frame / 2);
  return list;
}

class Rewards {
 public:
  Rewards(Popup popup, Prefab root, const RankRewardsOptions& options)
      : popup_(popup),
        root_(root),
        options_(options),
        model_(options_.model),
        page_(options_.look.page ? *options_.look.page : sharedPage) {
    // The names are gathered in tab order, rankings first and extra tabs after, so that a name's
    // position is also the index given to select.
    std::vector<std::string> names;
    for (const RankKind kind : options_.rankings)
      names.push_back(kind == RankKind::personal ? options_.look.personalTiersName
                                                 : options_.look.serverTiersName);
    for (const RewardsTab& tab : options_.extraTabs) names.push_back(tab.name);
    for (int index = 0; const std::string& name : names) {
      const Node group = root_["_gTabs"].add(createTab(index)).at(index * page_.tabStep, 0);
      // A page's own tab layout may have no caption, for instance where its faces take the place
      // of the name.
      if (const Node caption = group.f("btnName")) caption.setText(name);
      tabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { select(index); },
                                          .defaultColor = "newTabDefault",
                                          .overColor = "newTabOver"}));
      // Extra tabs have nothing to claim and get no dot.
      if (index < ranked()) addDot(index);
      ++index;
    }
    // Opens the first tab without the tap sound. It must follow the loop, since select marks the
    // tabs gathered in `tabs_`.
    select(0, false);
    if (options_.onRefresh)
      options_.onRefresh(root_.whileAlive([this] {
        // Selecting the open tab again rebuilds its cards and strip from the model's present
        // values. The dots hang outside the content, so they need their own update.
        select(open_, false);
        updateDots();
      }));
  }

 private:
  // A ranking's dot shows once the ranks have settled and while its award may be claimed.
  void addDot(int index) {
    const Prefab dot = root_["_gDots"].add(createRankPiece("createDot")).as<Prefab>();
    // Dots keep step with the tabs: by the default measures the first is at x 182 and the second
    // at 182 + 160 = 342.
    dot.at(page_.dotAt + Point{index * page_.tabStep, 0});
    // The condition is worked out again at each update, so it follows the clock and the model's
    // claims.
    dot.bind({{"mayClaim", [this, kind = options_.rankings[size_t(index)]] {
                 return timelib::getCurTime() >= model_->claimsFrom() && model_->mayClaim(kind);
               }}});
    dots_.push_back(dot);
  }

  // Call this after anything that changes ranks or claims; select doesn't do it.
  void updateDots() const {
    for (const Prefab& dot : dots_) dot.update();
  }

  void select(int index, bool isTapped = true) {
    if (isTapped) gMusic::playEffect("button");
    open_ = index;
    for (int other = 0; const Tab& tab : tabs_) tab.setChecked(other++ == index);
    root_["_gContent"].removeChildren();
    // The old holder has just gone with the content. Leaving it null on an extra tab makes
    // buildStrip return at once if an answer for a ranking comes in late.
    holder_ = {};
    if (index < ranked()) return showRanks(options_.rankings[size_t(index)]);
    // An extra tab has no strip, so its backing is hidden and the frame takes its other height;
    // showRanks turns both back.
    root_["_imgStripBack"].hide();
    root_["_imgFrame"].setHeight(page_.extraFrame);
    const Prefab tab = root_["_gContent"].add(createPagePiece(options_.look, "createExtraTab"));
    // Extra tabs count from zero after the rankings: with two rankings, tab 2 builds
    // `extraTabs[0]`.
    options_.extraTabs[size_t(index - ranked())].build(
        fitList(tab.scroll("_scroll"), page_.extraList, page_.extraFrame));
  }

  int ranked() const { return int(options_.rankings.size()); }

  Prefab createTab(int index) const {
    // A page may give faces for only some of its tabs; those past the end of `tabFaces` are built
    // without any.
    if (size_t(index) >= page_.tabFaces.size()) return createPagePiece(options_.look, "createTab");
    const auto& [face, faceOver] = page_.tabFaces[size_t(index)];
    return createPagePiece(options_.look, "createTab", {{"face", face}, {"faceOver", faceOver}});
  }

  void showRanks(RankKind kind) {
    // Set before anything is built, because buildStrip, openList and claim all read the kind from
    // here.
    kind_ = kind;
    root_["_imgStripBack"].show();
    root_["_imgFrame"].setHeight(page_.rankFrame);
    const Prefab tab = root_["_gContent"].add(createPagePiece(options_.look, "createRankTab"));
    const ScrollView scroll = fitList(tab.scroll("_scroll"), page_.rankList, page_.rankFrame);
    const TierCards cards = options_.tierCards ? options_.tierCards(kind) : cardsOf(kind);
    double y = cards.top;
    for (const TierCardOptions& shown : cards.cards) {
      const TierCard card = createTierCard(shown);
      scroll.add(card.node).at(fabs.number("cardListWidth") / 2, y);
      // `y` is the top edge of the next card. With two cards 380 high, a gap of 10 and no top
      // space, they stand at 0 and 390, and the scroll height becomes 780, the last gap included.
      y += card.height + cards.gap;
    }
    scroll.setScrollHeight(y);
    *marks_ = {};
    // Two nested groups, because buildStrip empties the inner one each time. The stamp goes on the
    // outer one and so outlasts the rebuild that a claim sets off.
    claimRow_ = newGroup(tab["_gClaim"]);
    holder_ = newGroup(claimRow_);
    buildStrip();
  }

  TierCards cardsOf(RankKind kind) const {
    TierCards cards{.gap = fabs.number("cardGap")};
    // `place` counts the tiers in the model's order and is not a rank: the second tier gets 2 even
    // if it covers ranks 2 to 10.
    for (int place = 1; const AwardTier& tier : model_->tiers(kind)) {
      cards.cards.push_back(
          {.place = place++, .min = tier.min, .max = tier.max, .lists = {{"", tier.rewardFormat}}});
    }
    return cards;
  }

  void buildStrip() {
    if (!holder_) return;
    holder_.removeChildren();
    const bool isServer = kind_ == RankKind::server;
    // The strip is made afresh from the model each time, so a new rank or claim shows after a
    // rebuild. Only the personal ranking can bar a spectator.
    phaseStrip::StripOptions strip{.model = model_,
                                   .marks = marks_,
                                   .activeType = model_->activeType(),
                                   .awardType = int(kind_),
                                   .timeConfig = model_->timeConfig(),
                                   .strRank = isServer ? "区服排名：" : "个人排名：",
                                   .btnStr = isServer ? "区服榜单" : "个人榜单",
                                   .iRank = model_->ownRank(kind_),
                                   .noJoin = !isServer && model_->isSpectator(),
                                   .rankColor = Color::hex(0xFEE959),
                                   .fontSize = 26,
                                   .btnNewType = 2,
                                   .parent = holder_,
                                   .imgHaveGetXY = fabs.point("stampAt"),
                                   .onRank = [this] { openList(); },
                                   .onClaim = [this] { claim(); },
                                   .onSettle = [this] { reaskOwnRanks(); }};
    // Runs last, so that the event can change any option set above before the strip is created
    // from them.
    if (options_.dressStrip) options_.dressStrip(kind_, root_, strip);
    holder_.add(phaseStrip::createDtime(strip)).setY(page_.stripY);
  }

  void openList() {
    gMusic::playEffect("button");
    // Copied because another tab may be chosen before the answer arrives, and the list must still
    // open as the kind that was asked for.
    const RankKind kind = kind_;
    if (options_.openList) return options_.openList(kind, root_, root_.whileAlive([this] { buildStrip(); }));
    model_->reqRankList(kind, root_.whileAlive([this, kind](const RankList& list) {
      showRankList(root_, kind, list, options_.look, root_.whileAlive([this] { buildStrip(); }));
    }));
  }

  void claim() {
    claimAndStamp({.screen = root_,
                   .model = model_,
                   .kind = kind_,
                   .stampHolder = claimRow_,
                   .rebuildStrip = [this] { buildStrip(); },
                   .afterClaim = [this] { updateDots(); },
                   .congratulation = options_.look.congratulation,
                   .congratulate = options_.look.congratulate});
  }

  // The strip and the dots both read the ranks the model holds, so both are refreshed once the
  // answer is in.
  void reaskOwnRanks() {
    model_->reqOwnRanks(root_.whileAlive([this] {
      buildStrip();
      updateDots();
    }));
  }

  const Popup popup_;
  const Prefab root_;
  // Must stay declared before `model_` and `page_`: members are initialised in this order, and
  // those two are read from it.
  const RankRewardsOptions options_;
  const std::shared_ptr<RankModel> model_;
  // Shared with every strip built for a tab, so the marks survive a rebuild; showRanks clears them
  // when a ranking's tab is opened.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  const RankPage page_;
  std::vector<Tab> tabs_;
  std::vector<Prefab> dots_;
  RankKind kind_ = RankKind::personal;
  int open_ = 0;
  Node claimRow_, holder_;
};

}  // namespace

Node showRankRewards(const RankRewardsOptions& options) {
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = 0,
                                      .backIndex = options.look.rewardsIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = options.onComplete});
  const Prefab root =
      popup.add(createPagePiece(options.look, "createRewards", {{"title", options.look.title}}));
  // The root owns the object, whose callbacks capture `this`; those waiting for the model's ranks
  // or rank list are wrapped in the root's whileAlive.
  root.own<Rewards>(popup, root, options);
  popup.closeWith(root["_gTop/btnClose"]);
  return popup;
}

}  // namespace boss
