#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/refute/rules/rows.hpp"
#include "scene/active/refute/rules/war.hpp"
#include "scene/shared/contest/contestRows.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "scene/shared/yamen/variantModels.hpp"

namespace refute {

constexpr int defaultVoucher = 2551;

// The alliance's morale: one row a kind, and whether the player may buy more.
struct BuffData {
  std::vector<MoraleStep> rows;
  bool canUpgrade = false;
};

// The main screen's memory across its rebuilds.
struct TabMemory {
  int leftFrom = 1;  // the tab shown when the battle information opened
  int offset = 30;   // of the bracket list
  int drawn = 1;     // the tab last drawn
};

// A member's card: the row with the hit points that the card's answer gave.
struct CardMember {
  Member member;
  bool wasDown = false;  // as the war map showed it
};

// What the last war entry said of the war's end.
struct WarEnd {
  int result = 0;            // 0 running, 1 side 1 won, 2 side 2 won
  std::string leaderKiller;  // who brought the losing leader down
};

// What a change touches, for the screens that redraw on it.
enum class Topic {
  battleInfo,  // the shown alliance's matches, "190002_GC"
  war,         // the war map's hit points, notices and fight button, once a visit's screens have gone
  rankAward,   // whether the main screen's rank award button carries a dot
  morale,      // the alliance's morale and wealth, after an upgrade
};

class RefuteViewModel : public yamen::Battle, public yamen::DebateModel, public phaseStrip::AwardState {
 public:
  RefuteViewModel();

  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  // Maps the award states, the bracket and the configuration as they answer, then opens the screen.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // "200500".
  void mapAwardStates(const Value& reply);
  // "190000_GC".
  void mapBracket(const Value& reply);
  // "000001_GC".
  void mapConfig(const Value& config);
  // The same three handed over with an opening, in that order.
  void mapEntered(const Value& enterData) override;
  void getIsCanJoin(int flag);

  // --- Calendar and texts.
  void getTimeState();
  RoundState getRoundState(std::optional<int> roundID = std::nullopt) const;
  bool isWithinDebateHours() const;
  std::vector<std::pair<std::string, std::string>> getRuleTxt() const;
  std::string getFightRank(int64_t iRank, PlacingBy rankType = PlacingBy::wins) const;
  int rankState(int activeType, int awardType, const Rank& = {}) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& = {}) const override;

  // --- The war.
  void getBloodState();
  void refreshBlood(int64_t userID, int64_t hp);
  bool isMyGameOver() const;
  // The alliance's morale of one kind, in percent; 0 before any upgrade.
  double moralePercent(int kind) const;
  std::optional<std::string> noAttackLeader(int64_t userID, AttackKind fightType = AttackKind::attack) const;
  const std::vector<DefendMessage>& getDefendListTimes();
  const std::vector<Foe>& getEnemyListTimes();
  int64_t bloodOf(int position) const override;
  int64_t debateSeconds() const override;
  int64_t curBeganFightTime() const override { return debateBegan_; }

  // The match whose war is entered: its opponent becomes side 2, and its reports are the ones
  // "190008_GC" asks for. Every road into a war sets both ids, the preparation's ready button too.
  void chooseMatch(const AllianceMatch& row);
  // Takes the hit points of "190007_GC" into the member's row; none once the war has been entered anew.
  std::optional<CardMember> takeMemberCard(int side, int64_t userID);
  // The alliance whose battle information is shown, from the bracket or the own line.
  void showAlliance(const MatchSide& alliance);
  MatchSide shownAlliance() const;
  // Side 1 is the player's own alliance: alliance ids repeat across servers, so the server counts too.
  bool isOwnSide() const;

  // --- Requests.
  void reqBracket(Reply done);
  void reqClickTab(int warID, Callback done);
  // Announces `Topic::battleInfo`.
  void reqFightInfo(std::optional<MatchSide> alliance, Callback done = {});
  void reqPrepare(Callback done);
  void reqAliBuffEnter(Callback done);
  // Announces `Topic::morale`.
  void reqAliBuff(int kind, Callback done);
  void reqWarEnter(Callback done, std::optional<int> roundID = std::nullopt);
  void reqUserInfo(int64_t goalArea, int64_t goalUserID, Callback done);
  void reqRival(Callback done) override;
  void reqEnterPreFight(Callback done) override;
  void reqNotice(Callback done) override;
  void reqProtect(const yamen::ProtectArgs& args, Callback done) override;
  void reqVisit(Callback done);
  void reqRankAward(Callback done);
  void reqGetAlliRankList(Callback done);
  // Once the settlement is over, asks for the alliance ranks and keeps whether a rank award is due; no dot
  // until the answer. Announces `Topic::rankAward`.
  void reqRankAwardDot();
  bool hasRankAwardDot() const { return hasRankAwardDot_; }
  using Voted = Fn<void(const contest::VoteData&)>;
  void reqAllianceVote(Voted done);
  void reqVote(int64_t mvpUserID, Voted done);
  void reqDamageRank(Fn<void(const DamageRank&)> done);
  void reqGetAlliAward(int rewardType, Fn<void(const Awards&)> done);

  // After a refusal the scene re-enters the war from the server: it hands that over with `gotoMainView`.

  // The main screen's memory.
  const TabMemory& tabMemory() const { return tabMemory_; }
  void leaveTabs() { tabMemory_.leftFrom = tabMemory_.drawn; }
  void keepOffset(int offset) { tabMemory_.offset = offset; }
  void keepDrawnTab(int tab) { tabMemory_.drawn = tab; }
  // True at the first tab selection of the visit only: that tab needs no request.
  bool takeFirstTab() { return std::exchange(isFirstTab_, false); }
  // True the first time only: the rank view asks for the placing once again after the settlement.
  bool takeSettledAsk() { return std::exchange(isSettledAskDue_, false); }

  // A visit's screens have gone: what it changed of the war is announced now, so that the war map redraws
  // once, and not beneath the duel.
  void endVisit() { changed(Topic::war); }

  int propID = defaultVoucher;
  int64_t areaID = 0;
  ActivityTime activeTimeConfig;
  Value awardConfig;  // `rankDetail` rows
  std::vector<int> isAward;
  Config refuteViewInfo;
  std::vector<RoundRow> roundConfig;  // sorted
  MyRankInfo myRankInfo;
  std::vector<BracketRound> teamInfo;
  std::array<AllianceRow, 2> allianceList;
  std::vector<AllianceMatch> roundInfo;
  RoundState curTimeState;
  int curRoundID = 0;
  int64_t curMatchID = 0;
  // The war being shown: side 1 is the alliance whose battles are shown, side 2 its opponent.
  WarEnd tEndInfo;
  std::array<std::vector<Member>, 2> tAllianceListInfo;
  std::map<int64_t, Member> myAllianceMenInfo;  // side 1 by user id
  std::array<SideBlood, 2> tBloodList;
  BuffData buffData;
  MemberCard tUserInfo;
  std::vector<DefendMessage> defendInfo;
  std::vector<Foe> enemyInfo;
  std::vector<AllianceRankRow> allianceRank;
  struct OwnAllianceRank {
    int64_t power = 0, won = 0;
  } myAllianceRankInfo;
  int64_t myAllianceRank = 0;  // rounds won
  std::optional<int> isMvpGet;
  Value firstMvp;
  std::string myMVPName;
  std::map<int64_t, contest::Vote> mvpVoteData;
  std::optional<Value> isCallData;      // the cached rival answer
  std::array<double, 3> inspireBuff{};  // the enemy's morale: attack, critical damage, hit points

 protected:
  const yamen::Codes& codes() const override;
  RequestScope scope() const override;
  const char* propCostWay() const override { return "跨服衙门"; }
  void onVisitStarted(const yamen::ReadyArgs& args) override;
  void addOwnScore(int64_t) override {}
  void takeEnemyScore(int64_t score) override;
  RequestScope scopeOf(const yamen::Code& code) const override;
  void onPreFightMapped(const Value& answer) override;
  // The enemy's morale, on the servant it fields.
  void onDuelMapped(const yamen::DuelOutcome& result) override;
  void onOneKeyMapped(const Value& answer) override;
  void onRefused() override { isCallData.reset(); }
  std::vector<yamen::NoticeRow> noticesOf(const Value& rows) const override;

 private:
  void mapRankUrl();
  void mapWarList(const Value& reply);
  void mapWarOver(const Value& reply);
  void mapBuff(const Value& info);
  // Orders the votes, most first, and indexes them by candidate.
  contest::VoteData checkVoteData(const Value& reply);
  // `hasType` false: the activity's type is left out, as the visit records and the placing ask.
  void direct(const std::string& code, const Value& fields, Reply onReply, bool hasType = true);
  // Wrapped, but with no re-entry after a refusal: what the re-entry itself asks.
  void unguarded(const std::string& code, const Value& fields, Reply onReply);
  std::optional<ActivityTime> currentRun() const;

  int64_t areaType_ = 0;
  int64_t debateBegan_ = 0;
  TabMemory tabMemory_;
  bool isFirstTab_ = true, isSettledAskDue_ = true, hasRankAwardDot_ = false;
};

}  // namespace refute
