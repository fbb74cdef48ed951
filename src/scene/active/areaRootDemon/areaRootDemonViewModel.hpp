#pragma once

#include <algorithm>
#include <array>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/areaRootDemon/records.hpp"
#include "scene/active/areaRootDemon/release.hpp"
#include "scene/shared/boss/fightModel.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"

namespace areaRootDemon {

// The servant order and the shared list's order hold for the rest of the run.
struct RunOrders {
  bool upDown = false, allianceOrder = false;
};

// What a change touches, for the parts of the screens that redraw alone.
enum class Topic {
  explores,  // the explores left, as the explore button shows them
  awards,    // the own ranks and the rank button's dot
};

// The demon empress's event, in either release.
class AreaRootDemonViewModel : public ViewModel,
                               public boss::RankModel,
                               public boss::FightModel,
                               public boss::ShopModel {
 public:
  explicit AreaRootDemonViewModel(const Release& release = firstRelease);

  bool getIsOpen(int which = 0) const override;
  // The entry's answer, then for a participant the event's own entry.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntry(const Value& answer);
  void mapMain(const Value& answer);

  boss::WindowStatus getTimeStatus() const;
  // From the second after `aEnd`: exploring no longer opens.
  bool isPlayOver() const;
  // An explore regained on the screen's cool-down, until the next answer brings the server's count.
  void regainExplore();
  bool isPlayer() const;
  int getRed() const;
  RuleTexts getTxtRule() const;
  std::vector<int64_t> areaList() const;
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
  int64_t getBuyPropNum(int buyID) const { return counts_.boughtOf(buyID); }
  int64_t getExchangeNum(int exchangeID) const { return counts_.exchangedOf(exchangeID); }

  // The rank screens.
  int activeType() const override { return release_.activeType; }
  const ActivityTime& timeConfig() const override { return time; }
  bool isSpectator() const override { return !isPlayer(); }
  const AwardTiers& tiers(boss::RankKind kind) const override;
  Rank ownRank(boss::RankKind kind) const override;
  void reqOwnRanks(Callback done) override { reqEnterAwardList(done); }
  void reqRankList(boss::RankKind kind, Fn<void(const boss::RankList&)> done) override;
  void reqClaim(boss::RankKind kind, Fn<void(const Awards&)> done) override;
  int rankState(int activeType, int awardType, const Rank& rank) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override;

  // The fight panel.
  const boss::Fight& fight() const override { return fight_; }
  std::vector<boss::ServantTurn> servantOrder() const override;
  bool ascending() const override { return orders().upDown; }
  void setAscending(bool ascending) override { orders().upDown = ascending; }
  int64_t shownPower(int servantID) const override;
  double charmPercent() const override { return double(qiangHuaTimes) * charmStep(); }
  double pollSeconds(double hpPercent) const override { return getRefreshTime(hpPercent); }
  bool mayAct() const override { return getTimeStatus().status == boss::Window::open; }
  void reqPoll(Callback done) override { reqJoinFight(fight_.enemyID, fightIndex_, done); }
  void reqFight(int servantID, Fn<void(boss::FightReply)> done) override { reqStartFight(servantID, done); }
  void reqRestore(int servantID, Callback done) override;
  void reqLeave(Callback done) override { reqEnterFight(2, done); }
  void openShop(Node parent, Callback closed) override;

  // The shop.
  const std::vector<boss::PackRow>& packs() const override;
  int64_t bought(int packID) const override { return getBuyPropNum(packID); }
  bool mayBuy() const override { return mayAct(); }
  int64_t charmsToday() const override { return qiangHuaTimes; }
  // The third cell of the charm's format row.
  double charmStep() const override { return qiangHuaPercent; }
  void reqBuy(const boss::PackRow& pack, int64_t price, Callback done) override {
    reqShopBuy(pack.id, price, done);
  }
  const std::vector<boss::ExchangeRow>& exchanges() const override;
  int64_t exchanged(int exchangeID) const override { return getExchangeNum(exchangeID); }
  int64_t points() const override { return surplusIntegral_; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override { reqShopOfExchange(row.id, done); }

  const Release& release() const { return release_; }

  int64_t areaType = 0;  // the player's own server
  int64_t areaID = 0;
  ActivityTime time;
  std::string propName;  // the voucher's
  int64_t timeRefresh = 0;
  int64_t qiangHuaTimes = 0;   // charms bought today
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
  Awards tReward;  // of the last claim
  int isExistRed = 0;

 protected:
  RequestScope scope() const override;

 private:
  void ask(const char* code, const Value& fields, Reply onReply, Callback onRefused = {},
           std::optional<RequestScope> scope = {});
  void takePool(const Value& answer);
  // The explore counts and the shared pool's size, at the head of the fight and explore answers.
  void takeCounts(const Value& info);
  void takeFight(const Value& answer);

  const Release& release_;
  std::array<bool, 2> claimed_{};  // server, personal
  int voucherID_ = 0;
  AwardTiers rewardData_, areaRewardData_;  // personal, server
  boss::Fight fight_;
  int fightIndex_ = 0;
  std::vector<boss::ServantDay> servantDays_;
  int64_t surplusIntegral_ = 0;
  boss::ShopCounts counts_;
};

}  // namespace areaRootDemon
