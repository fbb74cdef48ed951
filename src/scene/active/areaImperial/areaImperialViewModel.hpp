#pragma once

#include "gamelib/awards/owedAwards.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "scene/active/areaImperial/release.hpp"
#include "scene/active/areaImperial/rows.hpp"
#include "scene/shared/boss/eventModel.hpp"

namespace areaImperial {

// What outlives a visit: the chosen layer and the servant order.
struct RunState {
  int chosenLayer = 1;
  bool upDown = false;
};

// A block of the field, as a fight or a chest knows it.
struct Place {
  int x = 0, y = 0;
};

// What a change touches, for the parts of the screens that redraw alone; the own ranks are the event's
// `boss::EventTopic::awards`.
enum class Topic {
  digs,   // the digs left, as the counter shows them
  hours,  // the field found the day's hours or the run over
};

// The mausoleum dig, in either release.
class AreaImperialViewModel : public boss::EventModel {
 public:
  explicit AreaImperialViewModel(const Release& release = firstRelease);

  void mapEntry(const Value& answer) override;
  // The dig's own entry.
  void mapMain(const Value& answer) override;

  RuleTexts txtCurRule() const;
  const RunState& run() const;
  void chooseLayer(int layer);
  // Seconds per regained dig, by the player's office.
  int64_t regainSpan() const;
  bool isOpenBox(Place place) const;
  // Who took a chest, as its block names them, else as the last opening told.
  const std::string& chestOpener(const GridRow& block);
  // A dig regained on the field's count-down, until the next answer brings the server's count.
  void regainDig();
  // The field has shut on the day's hours or the run's end.
  void noteHoursShut() { changed(Topic::hours); }
  // The field has gone: its lists show the servers again, and a kill whose panel went with it is paid.
  void leaveField();

  void reqIntoImperial(Callback done, Callback onFailed);
  void reqShovelMining(Place place, Callback done);
  void reqBuyShovel(Callback done);
  // A poll keeps what this panel's own fight paid; a new look at a guardian forgets it.
  void reqJoinFight(Place place, Callback done, bool isPoll = false);
  void reqStartFight(int servantID, Fn<void(boss::FightReply)> done);
  void reqOpenCowry(Place place, int npcID, int propID, Callback done);
  void reqActivityShop(Callback done);
  void reqShopOfExchange(int exchangeID, Callback done);
  void reqShopBuy(int buyID, int64_t useGold, Callback done);
  void reqEnterAwardList(Callback done = {});

  double getRefreshTime(double hpPercent) const { return pollPace(refreshTime, hpPercent); }

  // The rank screens.
  Rank ownRank(boss::RankKind kind) const override;
  void reqOwnRanks(Callback done) override { reqEnterAwardList(done); }
  void reqRankList(boss::RankKind kind, Fn<void(const boss::RankList&)> done) override;

  // The fight panel.
  bool ascending() const override { return run().upDown; }
  void setAscending(bool ascending) override { runState().upDown = ascending; }
  double pollSeconds(double hpPercent) const override { return getRefreshTime(hpPercent); }
  void reqPoll(Callback done) override { reqJoinFight(fightPlace_, done, true); }
  void reqFight(int servantID, Fn<void(boss::FightReply)> done) override { reqStartFight(servantID, done); }
  void reqRestore(int servantID, Callback done) override;
  // The dig sends nothing when a fight is left.
  void reqLeave(Callback done) override { done(); }
  void openShop(Node parent, Callback closed) override;

  // The shop.
  const std::vector<boss::PackRow>& packs() const override;
  // The third cell of the charm's entry.
  double charmStep() const override {
    return qiangHuaFormat.size() >= 3 ? std::clamp(double(qiangHuaFormat[2]), 0.0, 100.0) : 0;
  }
  void reqBuy(const boss::PackRow& pack, int64_t price, Callback done) override {
    reqShopBuy(pack.id, price, done);
  }
  const std::vector<boss::ExchangeRow>& exchanges() const override;
  int64_t points() const override { return surplusIntegral; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override { reqShopOfExchange(row.id, done); }

  const Release& release() const { return release_; }

  int propId = 0;
  std::string propName = "凭证";
  DigStatus status;  // digs left, layers, prices
  std::vector<boss::RefreshRow> refreshTime;
  std::vector<int64_t> qiangHuaFormat;
  std::vector<GridRow> gridData;
  bool wasAllyDug = false;  // the last dig found the block dug
  std::vector<std::pair<int, int>> opened;
  std::optional<Award> cowryAward;
  int64_t palyerID = 0;
  std::string playerInfo;
  int64_t surplusIntegral = 500;
  boss::RankKind rankType = boss::RankKind::server;
  Rank myRank = Rank::from("暂无名次"), myAllianceRank = Rank::from("暂无名次");
  int64_t myScore = 0, myAllianceArea = 0;
  OwedAwards owed;  // a kill's, until the fight panel has closed

 private:
  void takeEnemy(const Value& enemy, Place place);
  RunState& runState() const;

  const Release& release_;
  Place fightPlace_;
};

}  // namespace areaImperial
