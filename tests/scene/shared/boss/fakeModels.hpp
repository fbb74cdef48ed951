/*
 * Stands in for the fight, shop and rank models, so that the boss panels can be tested without a
 * server. Their state lies in public fields that a test sets before it acts and reads afterwards.
 * Requests normally change that state first and then call back within the same call. The fight
 * model can also hold an answer, refuse it or swap in a prepared state, which lets a test choose
 * the exact moment at which an answer meets the panel.
 */
#pragma once

#include <set>

#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/time/appClock.hpp"
#include "scene/shared/boss/fightModel.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace boss {

// Answers at once, and counts what was asked.
class FakeFight : public FightModel {
 public:
  // The enemy starts at 600,000 of 1,000,000, or 60%. The damage falls from 93,000 at place 1 to
  // 30,000 at place 10, so the order of the list is already the ranking.
  FakeFight() {
    state.enemyID = 1;
    state.hpLeft = 600'000, state.hpFull = 1'000'000;
    for (int place = 1; place <= 10; ++place) {
      state.damage.push_back({{900 + place, 2 + place % 3}, concat("玩家", place), 100'000 - place * 7'000});
    }
  }

  // Once the player has logged in.
  void takeServants() {
    // The power equals the servant's id, which gives a fixed order without ties. Each call adds to
    // the list, so a second one would enter every servant twice.
    for (const Servant* servant : userModel::getNotExileServants()) {
      servants.push_back({servant->servantID, double(servant->servantID)});
    }
  }

  const Fight& fight() const override { return state; }
  std::vector<ServantTurn> servantOrder() const override {
    return boss::servantOrder(servants, days, isAscending);
  }
  bool ascending() const override { return isAscending; }
  void setAscending(bool ascending) override { isAscending = ascending; }
  int64_t shownPower(int servantID) const override {
    return chargedPower(servantID * 100'000.0, charmPercent());
  }
  double charmPercent() const override { return 15; }
  // Stays at 5 whatever is passed in, so longer waits seen in a test come from the panel.
  double pollSeconds(double) const override { return 5; }
  bool mayAct() const override { return isOpen; }

  // The request is counted and timed even if no answer follows. A held poll leaves the state
  // alone: the test edits it and then calls heldPoll. A refused poll never calls back. The
  // prepared state is kept, so it also answers later polls.
  void reqPoll(Callback done) override {
    ++polls;
    pollTimes.push_back(appClock::now());
    if (holdsPoll) return (void)(heldPoll = done);
    if (nextPoll) state = *nextPoll;
    if (!refusesPoll) done();
  }
  void reqFight(int servantID, Fn<void(FightReply)> done) override {
    fought.push_back(servantID);
    // The reply is read when the held answer is released, not when the fight was asked for.
    // nextFight is not applied on this path.
    if (holdsFight) return (void)(heldFight = [this, done] { done(reply); });
    if (nextFight) state = *nextFight;
    // A fight that counts as fought but has no prepared state gets no answer at all, so a test
    // that wants a result must set nextFight first.
    if (reply != FightReply::fought || nextFight) done(reply);
  }
  void reqRestore(int servantID, Callback done) override {
    restored.push_back(servantID);
    // Only the spent mark is cleared. The number of fights that day stays, as it decides whether
    // the servant can be restored again.
    for (ServantDay& day : days) {
      if (day.servantID == servantID) day.spent = false;
    }
    done();
  }
  void reqLeave(Callback done) override {
    ++leaves;
    done();
  }
  void openShop(Node, Callback closed) override {
    ++shops;
    closed();
  }
  void stopListening() override { ++stops; }

  Fight state;
  std::optional<Fight> nextPoll, nextFight;
  std::vector<ServantPower> servants;
  std::vector<ServantDay> days;
  bool isAscending = false, isOpen = true, refusesPoll = false, holdsPoll = false;
  bool holdsFight = false;
  Callback heldPoll, heldFight;  // answers still on their way
  FightReply reply = FightReply::fought;
  int polls = 0, leaves = 0, shops = 0, stops = 0;
  std::vector<Millis> pollTimes;
  std::vector<int> fought, restored;
};

class FakeShop : public ShopModel {
 public:
  const std::vector<PackRow>& packs() const override { return packRows; }
  int64_t bought(int packID) const override { return counts.contains(packID) ? counts.at(packID) : 0; }
  bool mayBuy() const override { return isOpen; }
  int64_t charmsToday() const override { return charms; }
  double charmStep() const override { return 5; }
  void reqBuy(const PackRow& pack, int64_t price, Callback done) override {
    paid.push_back(price);
    // The first purchase of a pack creates its entry at 0 and then counts it. Neither the gold nor
    // the number bought is checked here; a caller has to do that first.
    counts[pack.id] = mathlib::added(counts[pack.id], 1);
    if (pack.isCharm()) ++charms;
    userModel::data().gold -= price;
    done();
  }
  const std::vector<ExchangeRow>& exchanges() const override { return exchangeRows; }
  int64_t exchanged(int exchangeID) const override {
    return exchangeCounts.contains(exchangeID) ? exchangeCounts.at(exchangeID) : 0;
  }
  int64_t points() const override { return pointsLeft; }
  void reqExchange(const ExchangeRow& row, Callback done) override {
    // The price depends on how often the row was exchanged before, so it must be worked out before
    // the count goes up.
    const int64_t cost = exchangePrice(row.basePrice, exchanged(row.id));
    pointsLeft -= cost;
    ++exchangeCounts[row.id];
    done();
  }

  std::vector<PackRow> packRows{
      {1, {Award::player(18, 1)}, Award::gold(20), 5},
      {2, {Award::prop(71, 1)}, Award::gold(100), 3},
      {3, {Award::prop(2, 5)}, Award::gold(0), -1},
  };
  std::vector<ExchangeRow> exchangeRows{
      {1, {Award::prop(71, 1)}, 100, 6},
      {2, {Award::prop(2, 2)}, 1000, 2},
      {3, {Award::prop(3, 1)}, 50, 0},
      {4, {Award::prop(4, 3)}, 300, 1},
  };
  std::map<int, int64_t> counts{{2, 2}}, exchangeCounts;
  int64_t charms = 0, pointsLeft = 1200;
  bool isOpen = true;
  std::vector<int64_t> paid;
};

class FakeRank : public RankModel {
 public:
  // By default the activity began 1000 seconds ago, its scoring part ended 200 seconds ago and the
  // whole closes in 5000 seconds.
  FakeRank() { setClock(-1000, -200, 100, 5000); }

  // Seconds from now.
  void setClock(int64_t aStart, int64_t aEnd, int64_t computeTime, int64_t iEnd) {
    // One reading of the clock serves all four moments, so the distances between them are exact.
    // computeTime is stored as given and not added to the present time.
    const int64_t now = timelib::getCurTime();
    time = {.smallType = 401,
            .iStart = now + aStart,
            .aStart = now + aStart,
            .aEnd = now + aEnd,
            .computeTime = computeTime,
            .iEnd = now + iEnd};
  }

  int activeType() const override { return 401; }
  const ActivityTime& timeConfig() const override { return time; }
  bool isSpectator() const override { return spectator; }
  const AwardTiers& tiers(RankKind kind) const override {
    return kind == RankKind::server ? serverTiers : personalTiers;
  }
  Rank ownRank(RankKind kind) const override { return kind == RankKind::server ? serverRank : personalRank; }
  void reqOwnRanks(Callback done) override {
    ++ownRankAsks;
    done();
  }
  void reqRankList(RankKind kind, Fn<void(const RankList&)> done) override {
    listAsks.push_back(kind);
    done(kind == RankKind::server ? serverList : personalList);
  }
  void reqClaim(RankKind kind, Fn<void(const Awards&)> done) override {
    // The claim is noted before the callback runs, so a panel that asks for its state from inside
    // the callback already sees it as claimed.
    claimed.insert(kind);
    done(claimAwards);
  }
  // 0 stands for a claimed award and 1 for one still open. The rank passed in plays no part.
  int rankState(int, int awardType, const Rank&) const override {
    return claimed.contains(RankKind(awardType)) ? 0 : 1;
  }
  int checkInRankByRankType(int activeType, int awardType, const Rank&) const override {
    const RankKind kind = RankKind(awardType);
    const Rank rank = ownRank(kind);
    // Uses the stored own rank instead of the one passed in. The answer is 1 while the award is
    // unclaimed and the rank lies within the last tier's upper end: personal rank 3 of 10 gives 1,
    // server rank 12 of 5 gives 2. The tiers must therefore be ascending and not empty.
    return rankState(activeType, awardType, rank) == 1 && rank.isWithin(1, tiers(kind).back().max) ? 1 : 2;
  }

  ActivityTime time;
  bool spectator = false;
  AwardTiers personalTiers{{1, 1, {Award::gold(500), Award::prop(71, 5)}},
                           {2, 2, {Award::gold(300)}},
                           {3, 3, {Award::gold(200)}},
                           {4,
                            10,
                            {Award::gold(100), Award::prop(2, 1), Award::prop(3, 1), Award::prop(4, 1),
                             Award::prop(71, 2), Award::prop(2, 3), Award::prop(3, 3)}}};
  AwardTiers serverTiers{{1, 1, {Award::gold(1000)}}, {2, 5, {Award::gold(400)}}};
  Rank personalRank{3}, serverRank{12};
  RankList personalList, serverList;
  Awards claimAwards{Award::gold(200)};
  std::set<RankKind> claimed;
  int ownRankAsks = 0;
  std::vector<RankKind> listAsks;
};

}  // namespace boss
