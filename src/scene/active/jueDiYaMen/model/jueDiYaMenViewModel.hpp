#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "scene/active/jueDiYaMen/rules/release.hpp"
#include "scene/active/jueDiYaMen/rules/rules.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/yamen/battle.hpp"

namespace jueDiYaMen {

// The player's own standing.
struct RankData {
  Rank myRank{0};
  int64_t iScore = 0;
  std::string name;
  int64_t userID = 0, areaType = 0;
  int64_t allianceID = 0;
  std::string allianceName;
  int64_t allianceRank = 0, allianceScore = 0;
  int allianceCurNum = 0, allianceTotalNum = 0;
  bool isOut = false;  // listed among the eliminated
};

// Whether the player has seen the own elimination.
enum class FirstLook : int { unlisted = 0, seenBefore = 1, surviving = 2, seenNow = 3 };

// How an alliance stands: everyone listed survives, some do, or none.
struct AllianceState {
  RowState state = RowState::out;
  std::vector<PersonRow> rows;
  int listed = 0, surviving = 0, out = 0;
};

struct AwardRed {
  bool person = false, personInRange = false, alliance = false, allianceInRange = false;
};

// What a change touches, for the screens that redraw on it.
enum class Topic {
  fightButton,      // the map's, once the duel screens over it have closed or a bout has ended
  winStamp,         // the settlement after play has ended
  mapNotices,       // a visit begun from the map has ended a bout
  allianceNotices,  // the same, begun from the own alliance's view
};

// The player, on the own server.
Who ownWho();

// Survivors' rows; `isNumbered` gives each its position as its place.
std::vector<PersonRow> survivorsOf(const Value& rows, bool isNumbered);
std::vector<AllianceRow> alliancesOf(const Value& rows, int strengthField);

// The last stand, in either release: the contest's state, its rankings and its duels.
class JueDiYaMenViewModel : public yamen::Battle, public phaseStrip::AwardState {
 public:
  explicit JueDiYaMenViewModel(const Release& release = firstRelease);

  bool getIsOpen(int which = 0) const override;
  // Maps the award states and the contest's state as they answer, then opens the screen.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The same two handed over with an opening, in that order.
  void mapEntered(const Value& enterData) override;
  // "200200".
  void mapAwardStates(const Value& answer);
  // The release's own entry, "090100_RC" or "080000_GC".
  void mapContest(const Value& answer);

  // The clock; in a round or a settling it also moves the elimination line.
  WeedTime getWeedNumTime();
  DailyStatus getDailyStatus() const;
  std::string todayBattle();
  std::optional<int> isHavePzActivity();
  std::optional<ActivityTime> getRankActiveConfig();

  void getMyInfoFill();
  void getRankColorState(const Rank& rank);
  std::vector<PersonRow> getSurvival(const Who& alliance) const;
  AllianceState getThisAllianceState(const Who& alliance) const;
  std::string getAllianceName(const Who& alliance) const;
  std::string getAllianceQuFu(const Who& alliance) const;
  // The position in the merged ranking, or "未参赛".
  std::string getPersonRank(const Who& player) const;
  // A listed member's place: the second release's rows carry their own, its merged ranking being partial.
  std::string placeOf(const PersonRow& member) const;
  std::optional<int> getAllianceRank(const Who& alliance) const;
  std::string getPersonName(const Who& player) const;
  // 0 eliminated, 1 surviving, 2 not listed.
  int getIsTaoTai(const Who& player) const;
  static std::string getPositionName(Post post);
  const AllianceRow* allianceRow(const Who& alliance) const;
  // The second release's counts of an alliance: {survivors, members}; nothing for an unlisted one.
  std::optional<std::pair<int64_t, int64_t>> getAllianceNum(const Who& alliance) const;
  // Out with state 3 when no member survives; state 1 when all do, else 2.
  std::pair<bool, RowState> getIsAllianceOUT(const Who& alliance) const;

  AwardRed getIsAcceptRed() const;
  // A tab's dot, 1 personal or 2 alliance: from the end of the settlement, the alliance's only until the
  // claims close, both ends kept.
  bool isAwardDotShown(int awardType);
  int rankState(int activeType, int awardType, const Rank& rank = {}) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank = {}) const override;
  // The lowest rewarded place: 1 personal, 2 alliance.
  int getAbleGetMinAward(int kind) const;
  bool holdsVoucher() const { return isExistPlay; }
  std::string voucherName() const;
  std::pair<std::string, std::vector<std::string>> getActiveDetailsText() const;
  RuleTexts ruleExtract() const;

  std::vector<yamen::RecentTarget> getStorageDataNumber();
  void saveStorageDataNumber(int64_t userID, const std::string& name);

  void reqRival(Callback done) override;
  void reqReady(const yamen::ReadyArgs& args, Callback done) override;
  void reqNotice(Callback done) override;
  void reqRank(Callback done);
  void reqVisit(Callback done);
  void reqEnemy(int64_t goalUserID, Callback done);
  void reqGetMemberInfo(const Who& alliance, Callback done);
  void reqWeedOutRank(Callback done);
  void reqPerAward(Callback done);
  void reqAllianceAward(Callback done);

  // The visits and the chase.
  const std::vector<yamen::EnemyRow>& getEnemyListTimes();
  const std::vector<yamen::DefendRow>& getDefendListTimes();

  const Release& release() const { return release_; }

  // What the duels changed shows once their screens give way, and not beneath them.
  void duelClosed() { changed(Topic::fightButton); }
  // After a bout or a one-key arrest: the fight button and the notices of the screen the visit began from.
  void boutEnded(bool fromMap) {
    changed(Topic::fightButton);
    changed(fromMap ? Topic::mapNotices : Topic::allianceNotices);
  }
  // A banner's count has reached the end of the settlement.
  void settlementEnded() { changed(Topic::winStamp); }
  // Whether the details open by themselves: at the first map of an entry only.
  bool takeFirstDetails() { return std::exchange(isShowXQ, false); }

  int64_t areaID = 0;
  jueDiYaMen::AwardState awardState;
  bool isExistPlay = false;
  std::optional<ActivityTime> activeTimeConfig;
  int64_t activeTimeIEnd = 0;
  AwardTiers perAward;
  std::vector<AllianceTier> aliAward;
  Awards tReward;
  bool isDecided = false;  // `gameOver`[1]: one alliance is left
  int64_t weedLine = 0, weedSeconds = 0;
  std::vector<OutEntry> schedule;

  std::vector<PersonRow> tSurvivalPserSon, tOutLineRank, tEndPerson;
  std::vector<AllianceRow> tSurvivalAlliance;
  std::vector<PersonRow> tAllPerson, tThisAllianceInfo;
  std::vector<AllianceRow> tAllAlliance, jueDiAllianceSortId;
  std::optional<PersonRow> myPerRankInfo;
  RankData rankData;
  RowState myRankColorState = RowState::safe;
  FirstLook isFirstTaoTai = FirstLook::unlisted;
  bool isShowXQ = true;        // the details open once a visit
  double oneKeyLimitTime = 0;  // minutes
  int64_t curSurvivalNum = 0;
  int numShowRank = 200;
  std::vector<PersonRow> tAllianceInfo;
  int numAllianceAlive = 0;

  std::vector<yamen::EnemyRow> enemyInfo;
  std::vector<yamen::DefendRow> defendInfo;
  std::optional<yamen::SearchTarget> chaseInfo;
  yamen::LastChallenge notMustEmenyInfo;  // the proposed rival, whole

 protected:
  const yamen::Codes& codes() const override { return codes_; }
  RequestScope scope() const override;
  std::string refusesVisit() const override;
  const char* propCostWay() const override { return "衙门"; }
  void onVisitStarted(const yamen::ReadyArgs& args) override;
  // Captures `gameOver`, refreshes the elimination lists when their digests moved, and goes home on -7.
  void send(const yamen::Code& code, const Value& fields, Reply onReply, Callback onFailed = {}) override;
  void mappingMyServantModel(const Value& servant) override;
  void mappingPreFightData(const Value& answer) override;
  std::vector<yamen::NoticeRow> noticesOf(const Value& rows) const override;
  yamen::Fighter enemyFighter(const Value& enemyServant, const yamen::EnemyServant* fought) const override;

 private:
  yamen::DefendRow defendOf(const Value& cell) const;
  void sendAs(const RequestScope& scope, const yamen::Code& code, const Value& fields, Reply onReply,
              Callback onFailed = {});
  void ask(Op operation, const Value& fields, Reply onReply);
  void askPlain(Op operation, const Value& fields, Reply onReply);
  RequestOptions refusingHome(Callback onFailed = {});
  void takeGameOver(const Value& answer);
  void afterDigests(const Value& answer, Reply onReply);
  void fetchOutLists(const outLists::Digests& asked, Callback then);
  void takeRanks(const Value& answer);
  void takeOwnRank(const Value& myrank);
  void shifoutaotai(bool isEliminated);
  RowState stateOf(OutRule outType, int64_t place) const;
  void claim(Op operation, bool isPerson, Callback done);
  int64_t survivorsForWindow() const;

  const Release& release_;
  yamen::Codes codes_;
  yamen::LastChallenge challenger_;  // the first release shows the last challenger
};

}  // namespace jueDiYaMen
