#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/areaRootDemon/release.hpp"
#include "scene/active/areaRootDemon/rows.hpp"
#include "scene/shared/boss/eventModel.hpp"

namespace areaRootDemon {

// The servant order and the shared list's order hold for the rest of the run.
struct RunOrders {
  bool upDown = false, allianceOrder = false;
};

// What a change touches, for the parts of the screens that redraw alone; the own ranks are the event's
// `boss::EventTopic::awards`.
enum class Topic {
  explores,  // the explores left, as the explore button shows them
};

// The demon empress's event, in either release.
class AreaRootDemonViewModel : public boss::EventModel {
 public:
  explicit AreaRootDemonViewModel(const Release& release = firstRelease);

  void mapEntry(const Value& answer) override;
  // The event's own entry.
  void mapMain(const Value& answer) override;

  // An explore regained on the screen's cool-down, until the next answer brings the server's count.
  void regainExplore();
  RuleTexts getTxtRule() const;
  RunOrders& orders() const;

  void reqActivityShop(Callback done);
  void reqEnterFight(int intoType, Callback done);
  void reqExplore(Callback done);
  void reqBuyExploreTimes(Callback done);
  void reqOpenCowry(int npcIndex, int propID, Callback done);
  void reqJoinFight(int npcID, int npcIndex, Callback done);
  void reqEnterAwardList(Callback done = {});
  void reqAllianceEnemy(int scanType, Callback done);
  void reqShopBuy(int buyID, int64_t useGold, Callback done);
  void reqShopOfExchange(int exchangeID, Callback done);
  void reqStartFight(int servantID, Fn<void(boss::FightReply)> done);

  double getRefreshTime(double hpPercent) const { return boss::pollSeconds(refreshTime, hpPercent); }

  // The rank screens.
  Rank ownRank(boss::RankKind kind) const override;
  void reqOwnRanks(Callback done) override { reqEnterAwardList(done); }
  void reqRankList(boss::RankKind kind, Fn<void(const boss::RankList&)> done) override;

  // The fight panel.
  bool ascending() const override { return orders().upDown; }
  void setAscending(bool ascending) override { orders().upDown = ascending; }
  double pollSeconds(double hpPercent) const override { return getRefreshTime(hpPercent); }
  void reqPoll(Callback done) override { reqJoinFight(fight_.enemyID, fightIndex_, done); }
  void reqFight(int servantID, Fn<void(boss::FightReply)> done) override { reqStartFight(servantID, done); }
  void reqRestore(int servantID, Callback done) override;
  void reqLeave(Callback done) override { reqEnterFight(2, done); }
  void openShop(Node parent, Callback closed) override;

  // The shop.
  const std::vector<boss::PackRow>& packs() const override;
  // The third cell of the charm's format row.
  double charmStep() const override { return qiangHuaPercent; }
  void reqBuy(const boss::PackRow& pack, int64_t price, Callback done) override {
    reqShopBuy(pack.id, price, done);
  }
  const std::vector<boss::ExchangeRow>& exchanges() const override;
  int64_t points() const override { return surplusIntegral_; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override { reqShopOfExchange(row.id, done); }

  const Release& release() const { return release_; }

  std::string propName;  // the voucher's
  int64_t timeRefresh = 0;
  double qiangHuaPercent = 0;  // what one charm adds, from its format row; may carry a fraction
  std::vector<boss::RefreshRow> refreshTime;
  int64_t exploreTime = 0, nextExploreTime = 0, buyExploreTimes = 0;
  int64_t allianceCurNum = 0, allianceMaxNum = 0;  // the server's shared pool
  int lastNpcIndex = 0, lastNpcID = 0;             // found and not yet dealt with
  ExploreInfo exploreInfo;
  std::vector<Remaining> remaining;  // by NPC id, from 1
  std::vector<Notice> notices;
  std::vector<Intel> intel;
  Awards cowryAward;
  std::string playerInfo;  // empty when the chest was this player's to open
  Standing myRankInfo, myAreaInfo;
  std::vector<boss::RankRow> rankListInfo;  // of the last list asked for
  Standing myRankListInfo;

 private:
  void takePool(const Value& answer);
  // The explore counts and the shared pool's size, at the head of the fight and explore answers.
  void takeCounts(const Value& info);
  void takeFight(const Value& answer);

  const Release& release_;
  int fightIndex_ = 0;
  int64_t surplusIntegral_ = 0;
};

}  // namespace areaRootDemon
