#pragma once

#include <map>
#include <set>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/allianceWar/rules/rules.hpp"
#include "scene/shared/allianceFight/battleModel.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The cross-server alliance territory war: regions, declarations, battles, seats, reports and awards.
namespace allianceWar {

// The alliance table and its members as the device keeps them, by version.
struct AllianceTable {
  std::map<AllianceKey, AllianceInfo> alliances;
  std::vector<AllianceInfo> inOrder;  // as received
  std::map<AllianceKey, std::map<int64_t, MemberRow>> members;
};

struct AllianceWarData {
  // Event and configuration.
  int64_t areaID = 0;
  std::vector<int64_t> areaList;
  ActivityTime activeTimeConfig;
  BaseConfig baseConfig;
  std::map<int, MoraleRow> buyBuffIndex;
  std::vector<RewardRow> multiAllianceAward;
  RuleTexts tCurRule;
  bool reBack = false;
  int propID = 0;  // the voucher
  bool isAwardClaimed = false;
  bool isPlayer = false;   // holds the voucher and is in an alliance
  bool isPlayer2 = false;  // is in an alliance
  std::string alliRank;    // the activity rank; empty before it is known
  bool isMvpGet = false;
  std::string firstMvp;  // the name beside the first band
  std::string myMVPName;

  // The player's alliance.
  int myPosition = 0;  // 1 leader, 2 deputy, higher other members
  int64_t myAllianceID = 0;
  std::string myAllianceName;
  int myAllianceLv = 0;
  int moraleLv = 0;
  int64_t allianceWealth = 0;
  int myAllianceAreaNum = 0;  // 0 or less: eliminated
  std::vector<int> myLands;
  std::set<int> myLandsIndex;  // rebuilt with every answer that carries `myLands`
  int myInPosID = 1;
  std::map<int, AllianceInfo> alianceConfigInfoIndex;  // by map position

  // Regions, relations and reports.
  std::vector<RegionRow> tAreaNum;  // by server, then alliance
  std::map<AllianceKey, int> tAreaNumIndex;
  std::map<AllianceKey, DeclareState> tAreaAttackStatIndex;
  Relations tReleation;
  std::optional<std::array<std::vector<int64_t>, 2>> tEndResTime;
  std::map<AllianceKey, int> tReleaAllianceIndex;
  std::vector<DeclareRow> declareInfoList;
  int declareUpDown = 0;
  AllianceRankInfo tAlliRankInfo;
  std::vector<FightReport> tMessage;
  std::vector<int> cityAddID;  // the map plays and empties it
  bool popupsAllowed = true;

  // The player's battles.
  std::vector<WarEntry> attackInfo, defendInfo;
  std::vector<ReviewRow> reviewAttackInfo, reviewDefendInfo;
  std::set<int> tAttackAmbush, tDefendAmbush;
  std::map<int, int> tAttackServants, tDefendServants;  // servant → battles it joined
  std::set<int> tServantState;
  std::array<std::vector<SendRow>, 2> sendList;
  std::vector<SeatRow> tMyServant;  // the open battle's
  bool isSendServant = false;
  bool isDeclare = false;
  int64_t sendBattleTime = 0;
  bool isNewEnter = true;

  // The battle to replay.
  allianceFight::Battle battle;
  ResultCode winOrLoseState = ResultCode::defenderWon;
};

// What a declaration answer says beyond the lists it stores.
struct DeclareAnswer {
  bool isStanding = false;
  std::string msg;
};

struct SendServantArgs {
  int64_t fightID = 0;
  int seatID = 0;
  int servantID = 0;  // 0 withdraws
};

struct UsePlanArgs {
  WarSide iType = WarSide::attack;
  int64_t fightID = 0;
  int seatID = 0;
  int planID = 0;
  int planServant = 0;  // the ambush servant, else 0
  int propID = 0;
  int64_t iSerFight = 0;
};

// What a part of the screen redraws alone when it changes.
enum class Topic {
  entry,      // the event is to be entered anew, and the screen rebuilt
  relations,  // the declarations in force: the badges and the map
  warStarts,  // the live relations' war starts, as time passes: the badges
  morale,     // the bought morale level: the bonus tip
  battles,    // the war lists of the attack and defence panels
  battle,     // the open battle's dispatches and seats
  awards,     // the claim and the settlement: the details' dots
};

// A servant as the dispatch picker lists it.
struct PickerServant {
  int servantID = 0;
  int fightTimes = 0;
  bool isCanFight = false;
};

class AllianceWarViewModel : public ViewModel,
                             public phaseStrip::AwardState,
                             public allianceFight::BattleModel {
 public:
  AllianceWarViewModel();

  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  // Entry: award state, entry answer, configuration, each mapped as it comes; then the screen opens.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void reqEnter2(Reply done);
  void reqAlianceConfigInfo(const Value& version, Callback done);
  void mapAwardState(const Value& awardState);
  void mapEntry(const Value& answer);
  // The built-in configuration stands in for a missing one.
  void mapConfig(const Value& config);
  void getPlanData();
  // Has the screen enter anew and rebuild (`Topic::entry`).
  void askToReenter();

  // Requests of the panels; `done` runs only from the acknowledgement. A `stat` -7 answer shows its message
  // and then asks to enter anew.
  void reqActiveDetails(Callback done);
  void reqAllianceVote(Reply done);
  void reqVote(int64_t mvpUserID, Reply done);
  // `done` gets the rows in rank order.
  void reqGetAlliRankList(Fn<void(const std::vector<RegionRow>&)> done);
  void reqGetAlliInfo(Callback done);
  // Sends nothing while `popupsAllowed` is false; `done` only when reports came.
  void reqFightPopList(Callback done);
  void reqAttack(Callback done);
  void reqDefend(Callback done);
  void reqDeclareList(Callback done);
  void reqDeclare(const AllianceKey& target, Fn<void(const DeclareAnswer&)> done);
  void reqBattleInfo(WarSide kind, int64_t fightID, Callback done);
  void reqSendInfo(int64_t fightID, int64_t lookUserID, Fn<void(const std::vector<SeatRow>&)> done);
  void reqSendServant(const SendServantArgs& args, Callback done);
  void reqUsePlan(const UsePlanArgs& args, Callback done);
  void reqGoMorale(Callback done);
  // `done` gets the answer's state and message; -1 refused.
  void reqBuyMorale(Fn<void(int state, const std::string& msg)> done);
  // `result` is the battle's, as its review row or report gave it.
  void reqReview(int64_t fightID, WarSide kind, ResultCode result, Callback done);
  // Answered from the cache when the alliance is in it.
  void reqGetAlliMemberList(const AllianceKey& alliance, Callback done);
  void reqGetAlliRankInfo(const AllianceKey& alliance, Callback done);
  void reqGetAward(Fn<void(const Awards&)> done);

  // What the screens change.
  void allowPopups(bool isAllowed) { data.popupsAllowed = isAllowed; }
  void clearReports() { data.tMessage.clear(); }
  void flipDeclareOrder() { data.declareUpDown = data.declareUpDown == 0 ? 1 : 0; }
  void markDeclared(const AllianceKey& alliance) {
    data.tAreaAttackStatIndex[alliance] = DeclareState::declared;
  }
  // The battle panel opens on its seats; past `dispatchEnd` dispatches and cards are refused.
  void openBattle(std::vector<SeatRow> seats, int64_t dispatchEnd);
  // Whether a dispatch or a card was made since the last ask.
  bool takeDispatched() { return std::exchange(data.isSendServant, false); }
  // The regions won for the map to visit, once.
  std::vector<int> takeGains() { return std::exchange(data.cityAddID, {}); }
  // The battles of kind 1 or 2 past their war start wait at the head of the reviews for their result.
  void settleStartedWars(WarSide kind, int64_t now);
  // The relations whose result time has come are dropped: for the map (`Topic::relations`), or for the
  // badges alone (`Topic::warStarts`).
  void updateRelations();
  void dropEndedRelations();

  // Derived state.
  PhaseClock activeState() const;
  BattleTimes setStartTime(int64_t declaredAt, WarSide kind) const;
  void setReleation();
  void setReleation(const Value& list);
  void insertRelation(const Relation& made);
  void setDeclareStat(const std::vector<RegionRow>& rows);
  std::set<AllianceKey> getDeclareList() const;
  std::vector<DeclareRow> sortDeclareList();
  void setAreaNum(const Value& list, const Value* myLands);
  void setMessage(const Value& reports);
  // Empty for an alliance not in the table.
  AllianceInfo getAlianceInfo(const AllianceKey& alliance) const;
  std::optional<MemberRow> getAlianceMemberInfo(const AllianceKey& alliance, int64_t userID) const;
  // By position in the alliance, then user id.
  std::vector<MemberRow> getAlianceMemberInfo(const AllianceKey& alliance) const;
  bool hasMembersOf(const AllianceKey& alliance) const;
  void setMyAlliMember();
  std::vector<SendRow> sortBattleInfo(std::vector<SendRow> rows, const AllianceKey& alliance) const;
  static int64_t getAllPower(const std::vector<SendRow>& rows);
  std::vector<PickerServant> getServantOrder(WarSide kind, int upDown, int seatServantID) const;
  AllianceKey ownKey() const;
  // The toast of the first declaring test that fails, among the first three and, with `withCount`, the
  // count of declarations in force.
  std::optional<std::string> declareRefusal(bool withCount) const;
  // Show their toast and answer true when the player may not act.
  bool btnToast() const;
  bool btnToastAlliance() const;
  std::vector<PlanDicRow> shownPlans() const;

  int upDown() const { return upDown_; }
  void setUpDown(int upDown);

  // The phase strip's.
  int rankState(int activeType, int awardType, const Rank& rank) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override;

  // The shared playback's.
  const allianceFight::Battle& battle() const override { return data.battle; }
  allianceFight::Outcome myIsWin() const override;
  bool bothIsNormalFight(int kind) const override;

  AllianceWarData data;
  AllianceTable table;

 protected:
  RequestScope scope() const override;

 private:
  // Every request of the event but the entry's: -7 is a refusal that has the screen enter anew.
  void baseCall(const std::string& code, const Value& fields, Reply onReply);
  void mapRankUrl();
  void loadTable();
  void saveTable() const;
  void rebuildAllianceIndex();
  BaseConfig baseOrCached() const;

  std::vector<PlanDicRow> plans_;
  int upDown_ = 0;
};

// The model as the screen holds it, for the panels that keep it.
using WarModel = std::shared_ptr<AllianceWarViewModel>;

}  // namespace allianceWar
