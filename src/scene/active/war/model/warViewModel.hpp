#pragma once

#include <map>
#include <set>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/war/model/ruleText.hpp"
#include "scene/active/war/rules/bracketRules.hpp"
#include "scene/active/war/rules/clock.hpp"
#include "scene/shared/allianceFight/battleModel.hpp"
#include "scene/shared/allianceFight/dispatch.hpp"
#include "scene/shared/allianceFight/matchCard.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The cross-server alliance tournament: its calendar, standings, bracket, admiring, dispatch and points.
namespace war {

// An alliance of some server: ids of different servers may be equal.
struct AllianceKey {
  int64_t area = 0, allianceID = 0;
  auto operator<=>(const AllianceKey&) const = default;
};

// (promotion state, promotion in range, knockout state, knockout in range); a state is 1 claimable,
// 2 claimed, 3 not yet, 0 otherwise.
struct AwardStates {
  int promotion = 0;
  bool isPromotionInRange = false;
  int knockout = 0;
  bool isKnockoutInRange = false;
};

// What a part of the screens redraws alone when it changes.
enum class Topic {
  entry,        // the standings are to be asked for anew, as a panel closes
  standings,    // the ranking and the main view's action
  fights,       // the own alliance's fight list: the match panel's header and cards
  awardBadge,   // the stage ranks that the main view's award badge reads
  stageAwards,  // the stage ranks and claims: the rewards' strip and tab dots
  points,       // the points and exchanges of the points shop
};

// What the MVP panel shows: the raw answer, read by the contest's vote panel.
using VoteReply = Fn<void(const Value&)>;

struct WarData {
  // Entry.
  int64_t areaID = 0;                    // the tournament's group of servers
  int64_t areaType = 0;                  // the player's own server
  int propId = 0;                        // the voucher
  std::array<bool, 2> AccepThestatus{};  // promotion, knockout reward claimed
  bool isPlayer = true;
  int minJoinPerNum = 0;
  AwardTiers perAward, aliAward;
  Value qunxiongRankData;  // `warAllianceAward` for the reward pages
  Schedule schedule;

  // Standings.
  std::vector<RankRow> enterData;
  std::map<int64_t, RankRow> enterDataIndex;
  std::map<AllianceKey, RankRow> enterDataAreaIndex;
  std::string isName;
  int64_t current = 0;
  bool playTou = false;
  std::optional<OwnAlliance> myAllianceInfo;
  int64_t myAdmireID = 0;  // -1 takes part, else the admired alliance, 0 none
  RedInfo redInfo;
  Rank myAlliancsecondeRank{0}, myAllianceRankThefinal{0};
  std::optional<RankRows> tQunXiongZBJSRank;  // absent until an answer lists it
  bool isMvpGet = false;
  std::string firstMvp;  // the name before "领取了该奖励"
  std::string myAllMvp;
  int myAllianceRank = 0;  // 0 eliminated
  int myAllianceLV = 0;
  std::vector<FightRow> myAllianceFightList;
  int64_t leftTotalPower = 0;
  std::string leftRank;
  std::map<int, allianceFight::MatchRecord> rightAllianceInfo;
  Awards tReward;
  int finalRoundWin = -1;
  std::vector<std::array<bool, 2>> isRefresh;  // by race index from 1: counted, locked

  // Bracket.
  std::map<int64_t, std::vector<BracketPair>> tSaiShiXiangQ;  // by race id, wide enough for the one after any
  std::vector<BracketPair> tCurGameDetails;
  std::optional<std::vector<BracketPair>> tNextGameDetails;
  std::optional<RankRow> tCharmpionID;

  // Admiring.
  std::vector<AdmireListRow> allianceList;
  AdmireInfo myAdmireInfo;
  std::vector<AdmireLogRow> myAdmireLogbush;
  int64_t addIntegral = 0;

  // Dispatch.
  std::vector<allianceFight::JoinRow> joinList;
  int myJoinIndex = 0;  // from 1
  int myJoinServantID = 0;
  int64_t totalFightValue = 0;
  int myAllianceJoinNum = 0;
  std::vector<int> servantList;
  int upDown = 0;

  // Points.
  int64_t integral = 0;
  std::map<int, int64_t> exchange;

  // Replay.
  allianceFight::Battle battle;
  int isDataNoDuiCheng = 1;
};

class WarViewModel : public ViewModel,
                     public phaseStrip::AwardState,
                     public allianceFight::BattleModel,
                     public allianceFight::MatchCardModel,
                     public allianceFight::DispatchModel {
 public:
  WarViewModel();

  bool getIsOpen(int which = 0) const override;

  // Entry: the voucher and claims with the configuration, then the standings; then the screen opens.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntry(const Value& answer);
  // The standings of an entry answer, and the race list the first time.
  void mapStandings(const Value& answer);
  // The standings alone, as the promotion ranking answers them.
  void mapRanking(const Value& answer);
  // Stores the promotion ranking anew when the enter answer's digest differs from the stored one.
  void md5DataChange(const Value& answer);
  // Has the screen ask for its standings anew (`Topic::entry`).
  void askToReenter();

  // Requests; `done` runs only from the acknowledgement.
  // The standings anew (`Topic::standings`); where the promotion ranking is to follow and stand in for them,
  // `rankingFollows` runs in place of the announcement.
  void reqStandings(Callback rankingFollows = {});
  void reqPromotionRanking();
  void reqRankList(int rankType, Callback done);
  void listRanking(Callback done);
  void reqOnceAward(int rankID, Callback done);
  void reqAdmireList(Callback done);
  void reqAdmire(int64_t allianceID, int64_t admireArea, Callback done);
  void reqAllianceLogbush(Callback done);
  void reqGetIntegral(int64_t fightID, Callback done);
  void reqGetWarIntegral(int64_t fightID, Callback done);
  void reqGameDetails(int round, Callback done);
  void selectChangeData(int warID, Callback done);
  void reqFightList(Callback done);
  // 1 when the battle was resolved, 2 when a side is empty. `isExistAllianceID` (area, id) goes left.
  void reqFightPlayback(int64_t matchId, std::optional<AllianceKey> isExistAllianceID, Fn<void(int)> done);
  void reqCheckJoin(int warID, Callback done);
  void reqCheckServant(const allianceFight::ServantStats& servant, int round, Callback done) override;
  void reqUsePlan(int round, int planID, const allianceFight::ServantStats& ambush, int propID,
                  Callback done) override;
  void reqBattleInfo(const allianceFight::BattleInfoArgs& args, Callback done) override;
  void reqAllianceVote(VoteReply done);
  void reqVote(int64_t mvpUserID, VoteReply done);
  void activityaward(Callback done);
  void reqShopOfExchange(int exchangeID, Callback done);

  // Clock, at the server's present second.
  TimeStatus getTimeStatus() const;
  int getWarPhase() const;
  allianceFight::WarStage getWarType() const override;
  std::pair<int, int> setCurWarID() const;
  int nextRaceAfter(int64_t time) const;
  void judgeRefresh(int counted, int reached);
  // The match panel has shown that race's lock.
  void noteLockShown(int position);
  int64_t getFightTime(int index) const { return data.schedule.getFightTime(index); }
  RaceState getSaiShiXQTime(int index) const;
  RaceState getFourCtrlTime() const;
  RankTip getRankTip() const;
  RuleTexts getTxtRule() const;
  // The promotion ranking as last stored on the device.
  RankRows promotionRanking() const;
  std::string voucherName() const;
  // Inside the settlement of the last promotion race, both ends included.
  bool isPromotionSettling() const;
  // The fewest wins still in the finals, as of the knockout race in progress; once the knockouts have begun
  // it holds until a later race moves it. -1 for none.
  int noteFinalRound(const TimeStatus& status);

  // Standings and awards.
  std::pair<int, const AwardTiers*> getAbleGetMinAward(int kind) const;
  AwardStates getIsGetAward() const;
  // The stage ranks as the standings' notice gives them, for the award badge (`Topic::awardBadge`).
  void reviewAwards();
  // A stage award that the player's alliance may claim.
  bool isAwardWaiting() const;
  int rankState(int activeType, int kind, const Rank& rank = {}) const override;
  int checkInRankByRankType(int activeType, int kind, const Rank& rank = {}) const override;
  int getRewardIndex() const;
  int checkAllianceFail() const;
  const FightRow* getOneFightInfo(int warID) const;
  // The own race's record takes the line-up that the dispatch left, or its points as claimed; the caller
  // redraws that race's card.
  void takeLineUp(int warID);
  void markWinClaimed(int warID);

  // Bracket.
  std::string getDetailName(int64_t allianceID, std::optional<int64_t> areaID,
                            const std::string& fallback) const;
  std::string selectWinName(const BracketPair& pair, NextRound next) const;
  int winnerNum(int64_t idA, int64_t idB) const;
  void selectAllianceIDData(int64_t allianceID, int64_t areaID);

  // Admiring.
  const AdmireLogRow* getAdmireInfo(int warID) const;
  void updateAdmireInfo(int warID);
  int getAwardState() const;
  int checkAdmireAllianceFail() const;
  static std::pair<std::string, std::string> subStrings(const std::string& text);
  int64_t getExchangeNum(int exchangeID) const;

  // Dispatch.
  allianceFight::CheckType getCheckType(int servantID) const override;
  std::vector<int> removeCurServant(const std::vector<int>& servants) const;
  std::set<int> getHadFightServantDic() const override;
  std::vector<int> getServantOrder(int upDown) const override;
  // Also marks the player's own row first in its group, as the server's order key.
  std::array<std::vector<allianceFight::JoinRow>, 4> joinList() const override;
  void markOwnRowFirst();
  bool isUsePlan(int planID) const;
  const std::vector<allianceFight::JoinRow>& joinRows() const override { return data.joinList; }
  int myJoinIndex() const override { return data.myJoinIndex; }
  void clearMyJoinIndex() override { data.myJoinIndex = 0; }
  int myJoinServantID() const override { return data.myJoinServantID; }
  int64_t totalFightValue() const override { return data.totalFightValue; }
  int myAllianceLV() const override { return data.myAllianceLV; }
  int64_t lockTime(int keyWarId) const override { return data.schedule.roundTimes(keyWarId).lock; }
  int upDown() const override { return data.upDown; }
  void setUpDown(int upDown) override { data.upDown = upDown; }
  std::vector<allianceFight::PlanOffer> planOffers() const override;
  // 0 on the first replay of that race, 1 afterwards.
  int isFirstLookCombat(int warID) const;

  // The shared playback's model; the position bonus is also the dispatch's.
  const allianceFight::Battle& battle() const override { return data.battle; }
  double getAllianceAdd(int allianceLV, int positionID) const override {
    return BattleModel::getAllianceAdd(allianceLV, positionID);
  }
  allianceFight::Outcome myIsWin() const override;
  bool bothIsNormalFight(int kind) const override;

  // The match card's.
  const std::vector<allianceFight::RoundRow>& roundSchedule() const override { return data.schedule.timeTip; }
  allianceFight::RoundTimes roundTimes(int position) const override;
  int settledCount() const override { return setCurWarID().first; }
  int64_t cardTotalPower() const override { return data.leftTotalPower; }
  std::string cardRank() const override { return data.leftRank; }
  const std::map<int, allianceFight::MatchRecord>& cardRecords() const override {
    return data.rightAllianceInfo;
  }

  const std::vector<PlanCard>& planCards() const { return planCards_; }

  WarData data;

 protected:
  RequestScope scope() const override;

 private:
  void fetchStandings(Callback done);
  void readJoinList(const Value& rows);
  void resolveBattle();

  std::vector<PlanCard> planCards_;
};

// As the screens hold it.
using WarModel = std::shared_ptr<WarViewModel>;

}  // namespace war
