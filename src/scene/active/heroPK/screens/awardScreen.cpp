// The award screen: the final's and the qualifier's tiers with their strips, and the point exchange.
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/heroPK/rules/panelRules.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "scene/shared/boss/shopPanel.hpp"
#include "scene/shared/claimStamp/claimStamp.hpp"
#include "scene/shared/contest/tierPanel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace heroPK {
namespace {

// Builds the award popup, whose first two tabs list the award tiers of the final and the qualifier
// and whose third offers the point exchange. Choosing a tab empties one shared content node and
// fills it anew, while the strip under the tiers can also be rebuilt alone after a claim, a
// settlement or a look at the ranks. Tabs and races are numbered differently: tab 0 is race 2, the
// final, and tab 1 is race 1, the qualifier. Answers from the model arrive in callbacks wrapped in
// whileAlive, because they use the screen or its nodes.
const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKAwardFabs"); }

// The exchange grid of the event shop over this tournament's rows and points.
class Exchange : public boss::ShopModel {
 public:
  // The rows are copied from the config once and carry the base price; the rate that raises it
  // stays in the config, where price() looks it up.
  explicit Exchange(std::shared_ptr<HeroPKViewModel> model) : model_(std::move(model)) {
    for (const ExchangeRow& row : model_->config.exchange)
      rows_.push_back({row.exchangeID, {row.award}, mathlib::wholeOf(row.basePrice), row.limit});
  }
  // The pack half of the shop model is answered with nothing: an empty list, no right to buy, and
  // a reqBuy that never runs its callback.
  const std::vector<boss::PackRow>& packs() const override { return packs_; }
  int64_t bought(int) const override { return 0; }
  bool mayBuy() const override { return false; }
  int64_t charmsToday() const override { return 0; }
  double charmStep() const override { return 0; }
  void reqBuy(const boss::PackRow&, int64_t, Callback) override {}

  const std::vector<boss::ExchangeRow>& exchanges() const override { return rows_; }
  // The map need not hold an item that was never exchanged, so a missing id counts as 0 times.
  int64_t exchanged(int exchangeID) const override {
    const auto found = model_->exchange.times.find(exchangeID);
    return found == model_->exchange.times.end() ? 0 : found->second;
  }
  // Read from the model at each call, so the grid gets the current points without a copy to keep
  // in step.
  int64_t points() const override { return model_->surIntegral; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override {
    model_->reqExchangeItem(row.id, std::move(done));
  }

  // Not part of the overridden shop interface, so openExchange passes it to the grid as a
  // function. The shop's row has no rate, hence the search by id for the config row that has both
  // base price and rate.
  int64_t price(const boss::ExchangeRow& row, int64_t times) const {
    for (const ExchangeRow& own : model_->config.exchange)
      if (own.exchangeID == row.id) return exchangePrice(own.basePrice, own.rate, times);
    // rows_ is built from the same config list, so 0 is left for a row whose id is not in it.
    return 0;
  }

 private:
  std::shared_ptr<HeroPKViewModel> model_;
  std::vector<boss::ExchangeRow> rows_;
  // Stays empty; packs() returns a reference and needs an object that outlives the call.
  std::vector<boss::PackRow> packs_;
};

// Keeps the chosen tab, the news dots and the current strip of one open award popup. Everything
// under _gContent belongs to the chosen tab and is thrown away when another is chosen.
class AwardScreen {
 public:
  // The bindings and tabs_ must be in place before the closing select(0), which updates the root
  // and checks the tabs.
  AwardScreen(Popup popup, Prefab root, const PanelArgs& args)
      : popup_(popup), root_(root), model_(args.model) {
    // Made once and shared with the grid, so returning to the exchange tab does not copy the rows
    // again.
    exchange_ = std::make_shared<Exchange>(model_);
    popup_.closeWith(root_["gTop/btnClose"], [model = model_] { model->closeAwards(); });
    // The dots are read again only when the award states change: reading them reckons and marks the news.
    news_ = model_->getRed();
    // The pair holds the qualifier first and the final second, the reverse of the tab order.
    // hasBottom follows chosen_, so it changes at the next root_.update().
    root_.bind({{"hasFinalNews", [this] { return news_.second; }},
                {"hasQualifierNews", [this] { return news_.first; }},
                {"hasBottom", [this] { return chosen_ != exchangeTab; }}});
    // The new pair must be stored before the update, since the bindings read news_ and not the
    // model.
    model_->onChange(root_, Topic::awards, [this] {
      news_ = model_->getRed();
      root_.update();
    });
    // The index captured here is zero-based, while the prefab's tab nodes are named from _tab1 to
    // _tab3.
    for (int index = 0; index < 3; ++index) {
      tabs_.push_back(
          gUI::pakTab(root_[concat("_tab", index + 1)], {.listener = [this, index] { select(index); },
                                                         .defaultColor = "newTabDefault",
                                                         .overColor = "newTabOver"}));
    }
    // Raised after the tabs are set up, so that their siblings do not cover the dots.
    root_["_imgRed1"].toFront();
    root_["_imgRed2"].toFront();
    // Opens on the final's tab without the button sound. chosen_ is still -1, so the check for a
    // repeated choice lets it through.
    select(0, false);
  }

 private:
  void select(int index, bool isTapped = true) {
    // Tapping the open tab again makes no sound and rebuilds nothing.
    if (index == chosen_) return;
    if (isTapped) gMusic::playEffect("button");
    chosen_ = index;
    // The comparison uses the counter's value before the increment, so exactly the tab at index is
    // checked and the others are unchecked.
    for (int other = 0; const Tab& tab : tabs_) tab.setChecked(other++ == index);
    const Node content = root_["_gContent"];
    content.removeChildren();
    // removeChildren has just taken the old strip away with the rest, so the handle is dropped;
    // otherwise buildStrip would try to remove that node a second time.
    strip_ = {};
    const bool isExchange = index == exchangeTab;
    root_["_imgFrame"].setHeight(fabs().number(isExchange ? "exchangeFrameHeight" : "tierFrameHeight"));
    // Must follow the change of chosen_, which hasBottom reads.
    root_.update();
    if (isExchange) return openExchange(content);
    // Tab 0 gives race 2 and tab 1 gives race 1; resettle makes the same translation the other way
    // round.
    const int race = index == 0 ? 2 : 1;
    *marks_ = {};
    buildTiers(content, race);
    buildStrip(race);
  }

  // The grid is built in the answer to reqExchangeView, so the tab's content is empty until that
  // answer comes.
  void openExchange(Node content) {
    model_->reqExchangeView(content.whileAlive([this, content] {
      // The list fills the taller frame of this tab, so three lines of cards show whole.
      const Node holder = content.add(newGroup()).at(fabs().point("exchangeAt"));
      // The price function holds its own share of the exchange and not the screen, so it does not
      // depend on how long the screen lives.
      boss::exchangeTab(exchange_, "积分兑换", "活动积分：{1}",
                        [exchange = exchange_](const boss::ExchangeRow& row, int64_t times) {
                          return exchange->price(row, times);
                        },
                        {.listWidth = fabs().number("exchangeListWidth"),
                         .listHeight = fabs().number("exchangeListHeight")})
          .build(holder);
    }));
  }

  // The label depends on the tier's place in the config list as well as on its range of ranks, so
  // the order of the tiers matters.
  Node tierLabel(int race, const AwardTier& tier, size_t position) const {
    const Prefab label = fabs().create("createTierLabel");
    // A tier ending at rank 3 or better takes the badge of its position; lower tiers share badge
    // 4. Tiers 1-1, 2-3 and 4-10 get badges 1, 2 and 4.
    const int64_t badge = tier.max <= 3 ? static_cast<int64_t>(position) + 1 : 4;
    const std::string text =
        race == 2 ? finalTierLabel(tier.min, tier.max) : contest::placeLabel(tier.min, tier.max);
    // Both values are captured by copy, because the label is read after this function has
    // returned.
    label.bind({{"badge", [badge] { return badge; }}, {"label", [text] { return text; }}});
    return label;
  }

  // Five icons a line; each further line makes the card one line taller.
  static contest::TierPanel tierCard(Node label, const AwardTier& tier) {
    const PrefabModule look = fabs();
    const Prefab card = look.create("createTierCard");
    card["_gLabel"].add(label);
    card["_gAwards"].add(gUI::createAwardRows(tier.rewardFormat, {.step = look.number("awardStep"),
                                                                  .rowStep = look.number("awardRowStep"),
                                                                  .scale = look.number("awardScale"),
                                                                  .fillsLastRow = true,
                                                                  .hasGlow = true}));
    // The base height already includes one line of icons. Three lines give 2 extra row heights;
    // one line or none gives 0, the max keeping an empty award from shrinking the card.
    const int lines = std::max(gUI::awardRowCount(tier.rewardFormat) - 1, 0);
    card["_imgBg"].setHeight(look.number("cardHeight") + look.number("cardRowHeight") * lines);
    return card.as<contest::TierPanel>();
  }

  // Makes one card a tier in config order and hands them all to the scrolling list; an empty
  // config gives an empty list.
  void buildTiers(Node content, int race) {
    std::vector<contest::TierPanel> panels;
    const AwardTiers& tiers = model_->config.tiersOf(race);
    for (size_t i = 0; i < tiers.size(); ++i)
      panels.push_back(tierCard(tierLabel(race, tiers[i], i), tiers[i]));
    const PrefabModule look = fabs();
    const ScrollView list =
        content.add(contest::createTierList(panels, {.width = look.number("tierListWidth"),
                                                     .height = look.number("tierListHeight"),
                                                     .gap = look.number("tierGap"),
                                                     .bottomPadding = look.number("tierPadding")}));
    list.at(look.point("tierListAt"));
  }

  // Replaces the strip and leaves the tier list and its scroll position alone.
  void buildStrip(int race) {
    if (strip_) strip_.removeSelf();
    // The states are stored from index 0, so race must be 1 or 2: the qualifier reads entry 0 and
    // the final entry 1.
    const AwardStateRow& state = model_->awardState[race - 1];
    // The holder is kept in strip_ so that the next build can remove the whole strip through one
    // node.
    const Node holder = strip_ = newGroup(root_["_gContent"]);
    // The rank, the settled flag and the participant flag are read once here, so a change in them
    // shows after the next buildStrip. A rank of 0 or less is replaced by the text for no ranking.
    // On settling, the award view is requested first and the strip is rebuilt from its answer.
    phaseStrip::StripOptions options{
        .model = model_,
        .marks = marks_,
        .activeType = activeType,
        .awardType = race,
        .timeConfig = model_->listTime(race),
        .rankBtnType = phaseStrip::RankKind::whileRunning,
        .strRank = "个人排名：",
        .btnStr = race == 1 ? "晋级赛榜单" : "决赛榜单",
        .iRank = state.rank > 0 ? Rank(state.rank) : Rank::from("暂无排名"),
        .noJoin = !model_->isPlayer,
        .noJoinText = phaseStrip::NoJoinText::notJoined,
        .isFinal = state.isSettled,
        .homeEnd = false,
        .fontSize = 26,
        .btnNewType = 2,
        .parent = holder,
        .imgHaveGetXY = fabs().point("stampAt"),
        .onRank = [this, race] { showRankList(race); },
        .onClaim = [this, race] { claim(race); },
        .onSettle = [this,
                     race] { model_->reqAwardView(root_.whileAlive([this, race] { resettle(race); })); }};
    holder.add(phaseStrip::createDtime(options)).setY(fabs().number("stripY"));
  }

  // The answer can come after the player has changed tabs. If race 1 was asked for and tab 0 is
  // now open, 0 differs from 1 and the final's strip is left as it is.
  void resettle(int race) {
    if (chosen_ == (race == 2 ? 0 : 1)) buildStrip(race);
  }

  // Nothing changes on screen until the model answers with the awards; the strip, the stamp and
  // the award window then follow in that order.
  void claim(int race) {
    gMusic::playEffect("button");
    model_->reqGetAward(race, root_.whileAlive([this, race](const Awards& awards) {
      // Rebuilt before the stamp is added, so the stamp comes later among the children of the
      // content and lies over the strip.
      buildStrip(race);
      const Image stamp = root_["_gContent"].add(newImage(fabs().picture("stamp")));
      stamp.at(fabs().point("stampAt")).hide();
      // The awards are copied into the callback, since the reference belongs to the answer and the
      // window opens later, once strike calls back.
      claimStamp::strike(root_, stamp, root_.whileAlive([this, awards] {
        gNewUI::createGetAwardView({.parent = root_, .tAward = awards});
      }));
    }));
  }

  void showRankList(int race) {
    gMusic::playEffect("button");
    // The box opens when the list has arrived, not on the tap. Closing it rebuilds the strip of
    // the race it was opened for.
    model_->reqGetRankList(race, root_.whileAlive([this, race](const RankListAnswer& answer) {
      const BoxDialog box = gNewUI::openBox(
          {.size = 5,
           .title = fabs().picture(race == 1 ? "qualifierRanksTitle" : "finalRanksTitle"),
           .popup = {.parent = root_, .onClose = root_.whileAlive([this, race] { buildStrip(race); })}});
      showRankBox(box, answer);
    }));
  }

  void showRankBox(const BoxDialog& box, const RankListAnswer& answer) const {
    const PrefabModule look = fabs();
    box.box.setBaseHeight(look.number("rankBoxHeight"));
    // Must be read after setBaseHeight, because the head, the list and the own box are all placed
    // from these edges.
    const Bounds base = box.box.imgBase().boundsInParent();
    box.box.add(look.create("createRankHead")).at(0, base.yMin + look.number("rankHeadY"));
    const double listHeight = look.number("rankListHeight");
    // y is the middle of the list, hence the half height. With yMin -400, a top offset of 100 and
    // a height of 600, the list is centred on 0.
    box.box.add(gUI::createRowView(
        gUI::rowsOf(answer.rows,
                    {.width = look.number("rankListWidth"),
                     .height = listHeight,
                     .rowHeight = look.number("rankRowHeight"),
                     .isTableView = true,
                     .y = base.yMin + look.number("rankListTop") + listHeight / 2.0},
                    [](Node row, const RankRow& entry, int place) { fillRank(row, entry, place); })));
    const Prefab own = box.box.add(look.create("createOwnBox")).as<Prefab>();
    own.at(0, base.yMax - look.number("ownBoxRise"));
    const std::string name = stringUtil::format("{1} ({2})", userModel::data().nickName,
                                                gFunc::getPlatString(model_->ownKey().areaType));
    // A rank of 0 or less means the player is not ranked and shows as text, which is why the
    // binding holds a string and not a number.
    const std::string rank = answer.ownRank > 0 ? std::to_string(answer.ownRank) : "暂无排名";
    // The bindings copy their values because answer is a reference that ends with the callback,
    // while the box stays open.
    own.bind({{"name", [name] { return name; }},
              {"popularity", [popularity = answer.ownPopularity] { return popularity; }},
              {"rank", [rank] { return rank; }},
              {"wins", [wins = answer.ownWins] { return wins; }},
              {"isEmpty", [isEmpty = answer.rows.empty()] { return isEmpty; }}});
  }

  // Static, so a row depends on its entry and place alone and does not need the screen.
  static void fillRank(Node slot, const RankRow& entry, int place) {
    const Prefab row = slot.add(fabs().create("createRankRow")).as<Prefab>();
    // place counts from 1, and cells below is indexed with place - 1 for the first three.
    const bool isMedal = place <= 3;
    // Place 2 gets medal2 and secondCell; place 4 gets placeFrame with its number and plainCell.
    // The binding keeps the chosen literal and not this local array.
    const char* cells[] = {"firstCell", "secondCell", "thirdCell"};
    row.bind({{"placeArt", [isMedal, place] { return isMedal ? concat("medal", place) : "placeFrame"; }},
              {"place", [place] { return static_cast<int64_t>(place); }},
              {"isPlain", [isMedal] { return !isMedal; }},
              {"name", [name = entry.name] { return name; }},
              {"area", [area = gFunc::getPlatString(entry.areaType)] { return area; }},
              {"popularity", [popularity = entry.popularity] { return popularity; }},
              {"wins", [wins = entry.wins] { return wins; }},
              {"cellColor", [cell = isMedal ? cells[place - 1] : "plainCell"] { return cell; }}});
    // The key is copied into the listener, as entry is a reference passed for the filling of the
    // row.
    gUI::onClick(row["_rect"],
                 [key = entry.key()] { gUI::playerInfo({.userID = key.userID, .area = key.areaType}); });
  }

  Popup popup_;
  Prefab root_;
  std::shared_ptr<HeroPKViewModel> model_;
  std::shared_ptr<Exchange> exchange_;
  // Shared with the strips so that their marks outlast a rebuild within the same tab. select()
  // empties the object in place instead of replacing it.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  std::vector<Tab> tabs_;
  std::pair<bool, bool> news_;  // the qualifier's and the final's
  // The holder of the current strip; empty before the first build and on the exchange tab.
  Node strip_;
  // -1 until the constructor's first select, so that tab 0 does not count as already chosen.
  int chosen_ = -1;
  static constexpr int exchangeTab = 2;
};

// The popup opens without motion under a fully opaque mask.
void showAwards(const PanelArgs& args) {
  const Popup popup = gUI::openPopup(
      {.parent = args.parent, .maskAlpha = 1, .motion = PopupOptions::Motion::none, .isCentred = false});
  const Prefab root = popup.add(fabs().create("createAwardView")).as<Prefab>();
  // The root owns the screen, so the two end together; this is what makes root_.whileAlive the
  // right guard for callbacks that capture the screen.
  root.own<AwardScreen>(popup, root, args);
}

// Registers the opener under its name during static initialisation, so nothing here has to be
// called by hand.
const Registered<Panel> panel{"awards", {showAwards}};

}  // namespace
}  // namespace heroPK
