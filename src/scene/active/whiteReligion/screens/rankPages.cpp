// The exchange shop and the rank pages over the main view, on the shared boss panels.
#include "gamelib/awards/rankRewardView.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/rankCards.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/boss/shopPanel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace whiteReligion {
namespace {

using boss::RankKind;

// Award type handed to the model in place of the number the shared panels pass in.
constexpr int personalAward = 1;

// The exchange alone: the campaign sells no packs here.
class LotusShop : public boss::ShopModel {
 public:
  explicit LotusShop(std::shared_ptr<WhiteReligionViewModel> model) : model_(std::move(model)) {}

  // The pack half of the interface gets neutral answers: `packs_` is never filled and `reqBuy`
  // does nothing, not even run its callback.
  const std::vector<boss::PackRow>& packs() const override { return packs_; }
  int64_t bought(int) const override { return 0; }
  bool mayBuy() const override { return true; }
  int64_t charmsToday() const override { return 0; }
  double charmStep() const override { return 0; }
  void reqBuy(const boss::PackRow&, int64_t, Callback) override {}
  const std::vector<boss::ExchangeRow>& exchanges() const override { return model_->config.exchanges; }
  int64_t exchanged(int exchangeID) const override { return model_->getExchangeNum(exchangeID); }
  int64_t points() const override { return model_->surplusIntegral; }
  // Any phase before the end may buy; after it the phase's text leads home.
  void reqExchange(const boss::ExchangeRow& row, Callback done) override {
    // Not by the clock's end alone: a settlement that outlasts the end of claiming may still buy.
    const TimeStatus status = model_->getTimeStatus();
    // On this branch no request is sent and `done` doesn't run.
    if (status.phase == Phase::over) {
      gUI::showTextOption(
          {.texts = {status.text}, .okListener = [] { gUI::homeORmap(); }, .showType = ShowType::okOnly});
      return;
    }
    model_->reqShopOfExchange(row.id, [done](const Awards&) { done(); });
  }

 private:
  // Shared, so the model lives as long as the shop that reads it.
  const std::shared_ptr<WhiteReligionViewModel> model_;
  const std::vector<boss::PackRow> packs_;
};

// The personal ranking alone.
class LotusRanks : public boss::RankModel {
 public:
  explicit LotusRanks(std::shared_ptr<WhiteReligionViewModel> model) : model_(std::move(model)) {}

  // The campaign's one ranking is its award type 1, whatever the shared kind's number.
  int rankState(int activeType, int, const Rank& rank) const override {
    return model_->rankState(activeType, personalAward, rank);
  }
  int checkInRankByRankType(int activeType, int, const Rank& rank) const override {
    return model_->checkInRankByRankType(activeType, personalAward, rank);
  }
  int activeType() const override { return model_->variant().activeType(); }
  const ActivityTime& timeConfig() const override { return model_->config.activeTimeConfig; }
  // Spectators are told apart by the model's `isPlayer` being 0; the strip's `noJoin` follows the
  // same test.
  bool isSpectator() const override { return model_->isPlayer == 0; }
  // The kind is ignored here and in `ownRank`, as there is one ranking to answer for.
  const AwardTiers& tiers(RankKind) const override { return model_->config.perRankAward; }
  Rank ownRank(RankKind) const override { return model_->myRank; }
  void reqOwnRanks(Callback done) override {
    // The two variants refresh the own rank through different requests, and `done` is moved into
    // whichever is sent.
    model_->isArea() ? model_->reqAwardState(std::move(done)) : model_->reqEnterAwardList(std::move(done));
  }
  void reqRankList(RankKind, Fn<void(const boss::RankList&)> done) override {
    // The reply handler holds the model itself and not `this`, so it stays valid if the rank
    // object is gone when the answer comes. It copies the model's rows into the shared panel's
    // form, with damage as the score.
    model_->reqMyRankList([model = model_, done] {
      boss::RankList list{.ownRank = model->myRankList.rank, .ownScore = model->myRankList.amount};
      for (const RankRow& row : model->rankList) list.rows.push_back({row.key, row.name, row.damage});
      done(list);
    });
  }
  void reqClaim(RankKind, Fn<void(const Awards&)> done) override {
    // The reply's awards are picked up from `tReward` in the model, which the request's callback
    // doesn't pass on.
    model_->reqOnceAward([model = model_, done] { done(model->tReward); });
  }
  // A participant of 412 outside the places reads "10000+".
  void dress(phaseStrip::StripOptions& strip) const {
    // Reached through `dressStrip` in `showRankPages`, not through the shared interface, so it
    // works on whatever options the strip already has and leaves the others as they are.
    strip.strRank = "个人排名：";
    strip.btnStr = "个人榜单";
    strip.btnNewType = 0;
    strip.btnType = 153;
    strip.awardType = personalAward;
    strip.noJoin = isSpectator();
    // Within one server the strip keeps its own text for a player outside the places.
    if (model_->isArea()) strip.notInRange = "10000+";
  }

 private:
  const std::shared_ptr<WhiteReligionViewModel> model_;
};

// The whole personal ranking with the own block; across servers each row names its server.
void showRankList(Node parent, WhiteReligionViewModel& model, const boss::RankList& list, Callback closed) {
  // Called before `myRankList` is copied for the own block below, so the block shows the rank as
  // this call leaves it.
  model.keepOwnRankOutside();
  std::vector<rankPopup::Row> rows;
  for (const boss::RankRow& row : list.rows)
    rows.push_back({.name = row.name, .userID = row.key.userID, .score = row.score, .area = row.key.area});
  // Scores read in full, as the server counts them.
  const auto fillRow = [shown = std::make_shared<std::vector<rankPopup::Row>>(rows)](Prefab item, int place) {
    // Places count from 1, so place 1 reads row 0; `place` must lie between 1 and the number of
    // rows.
    const rankPopup::Row& row = (*shown)[size_t(place - 1)];
    item["_txtName"].setText(row.name);
    item["_txtScore"].setText(concat(row.score));
    // A row without an area is looked up as area 0.
    item["_txtArea"].setText(gFunc::getPlatString(row.area.value_or(0)));
  };
  // The suffix picks the layouts in pairs: `createRankListArea` goes with `createRankRowArea`, and
  // the plain list with the plain row, so both must exist in the module.
  const char* area = model.isArea() ? "Area" : "";
  rankPopup::showPersonalRank({.parent = parent,
                               .scoreName = "分数",
                               .rows = std::move(rows),
                               .showsAreas = model.isArea(),
                               .module = "active.whiteReligionView.RankListFabs",
                               .builder = concat("createRankList", area),
                               .rowBuilder = concat("createRankRow", area),
                               .emptyTag = "",
                               .closeTag = "_btnClose",
                               .valueTags = {"_txtName", "_txtScore", "_txtArea"},
                               .rowsPerStep = 10,
                               .rowHeight = 70,
                               .laterColor = gColor::lightWhite,
                               .fillOwn =
                                   [own = model.myRankList](Prefab root) {
                                     // The own block is filled from a copy of the rank taken when
                                     // the popup opens; later changes in the model don't reach it.
                                     root.fill("_txtName", userModel::data().nickName);
                                     root.fill("_txtRank", own.rank.text("暂无排名"));
                                     root.fill("_txtScore", concat(own.amount));
                                   },
                               .fillRow = fillRow,
                               .backIndex = backIndex::next,
                               .onClose = std::move(closed)});
}

PrefabModule pageFabs() { return gFabsMgr("active.whiteReligionView.rankPagesFabs"); }

// A card an enemy, stacked as the rank cards are.
void listKillCards(ScrollView list, const WhiteReligionViewModel& model) {
  // `y` runs down the list by the height of each card plus the gap. With a top of 20, a gap of 10
  // and cards of 380 and 525, the cards stand at 20 and 410 and the scroll height is 945, one gap
  // below the last card.
  const double x = pageFabs().number("cardX"), gap = pageFabs().number("cardGap");
  double y = pageFabs().number("cardTop");
  for (const NpcConfig& npc : model.config.killAward) {
    const boss::TierCard shown = boss::createTierCard(killCard(npc, model.isArea()));
    list.add(shown.node).at(x, y);
    y += shown.height + gap;
  }
  list.setScrollHeight(y);
}

// The imperial page, its tabs named by pictures.
boss::RankPage lotusPage() {
  // One pair of pictures for each of the two tabs, the ranking and the extra one, the plain face
  // first and the `_over` face second. A further tab in `showRankPages` needs a further pair.
  const std::string titles = "assets/image/scene/rootDemon/title/";
  return {.module = "active.whiteReligionView.rankPagesFabs",
          .tabFaces = {{concat(titles, "title5.png"), concat(titles, "title5_over.png")},
                       {concat(titles, "title6.png"), concat(titles, "title6_over.png")}},
          .tabStep = 150,
          .dotAt = {175, 116},
          .rankFrame = 964,
          .extraFrame = 1130,
          .stripY = 1280};
}

}  // namespace

// Kept apart from `showExchangeShop` so the options can be had without opening the panel. The shop
// object and the price function both hold the model, which keeps it alive while the options are in
// use.
boss::ShopOptions exchangeShopOptions(Node root, std::shared_ptr<WhiteReligionViewModel> model) {
  return {.parent = root,
          .tabs = {boss::exchangeTab(
              std::make_shared<LotusShop>(model), "积分兑换", "活动积分：{1}",
              [model](const boss::ExchangeRow& row, int64_t done) { return model->getNeedInt(row.id, done); },
              {.isButtonGreyed = true, .listHeight = 810, .oldButtonArt = 153, .buttonSize = Size{140, 65}})},
          .titleArt = "assets/image/title/title127.png",
          .baseHeight = 850,
          .frameSize = Size{700, 950},
          .isOldFrame = true};
}

void showExchangeShop(const Screen& screen) {
  boss::showShopPanel(exchangeShopOptions(screen.root, screen.model));
}

void showRankPages(const Screen& screen) {
  const std::shared_ptr<WhiteReligionViewModel> model = screen.model;
  // One rank object serves as the panel's model, dresses the strip and fetches the list. The
  // closures below hold it and the view model by shared pointer, as they run after this function
  // has returned.
  const auto ranks = std::make_shared<LotusRanks>(model);
  boss::showRankRewards(
      {.parent = screen.root,
       .model = ranks,
       .look = {.title = "assets/image/scene/imperial/title/title3.png",
                .personalTiersName = "排名奖励",
                .congratulate =
                    [](Node screen, const Awards& awards, const Rank& rank) {
                      // `screen` is the node handed to this callback; it hides the function's
                      // parameter of the same name.
                      return gUI::showRankRewardView(awards, {.rank = rank.text(), .parent = screen});
                    },
                .page = lotusPage()},
       .rankings = {RankKind::personal},
       .extraTabs = {{"击杀奖励", [model](ScrollView list) { listKillCards(list, *model); }}},
       .onComplete = [model] { model->reqAwardDot(); },
       .tierCards =
           [model](RankKind) {
             // The same top and gap as in `listKillCards`, so the cards of both tabs start and
             // space alike.
             boss::TierCards cards{.top = pageFabs().number("cardTop"), .gap = pageFabs().number("cardGap")};
             // Walks the same tiers that `LotusRanks::tiers` returns, in the same order, so cards
             // and tiers match by position.
             for (const AwardTier& tier : model->config.perRankAward) cards.cards.push_back(rankCard(tier));
             return cards;
           },
       .dressStrip = [ranks](RankKind, Node, phaseStrip::StripOptions& strip) { ranks->dress(strip); },
       .openList =
           [ranks, model](RankKind kind, Node view, Callback closed) {
             // Tied to the view: a list that arrives after the page was closed is dropped, and
             // then `closed` doesn't run either.
             ranks->reqRankList(kind, view.whileAlive([view, model, closed](const boss::RankList& list) {
               showRankList(view, *model, list, closed);
             }));
           }});
}

}  // namespace whiteReligion
