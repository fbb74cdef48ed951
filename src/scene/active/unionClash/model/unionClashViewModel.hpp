#pragma once

#include <map>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"
#include "scene/active/unionClash/rules/rules.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "util/mathlib.hpp"

namespace unionClash {

// The recent-target lists: those searched for a chase, and for a protection.
enum class TargetList : int { chase = 1, protect = 2 };

// What both instances of a visit share, kept in the area store: the city mapping and the commander.
struct WarRecord {
  int64_t iStart = 0;
  ChiefInfo chief;
  std::vector<MappingRow> mapping;
  BloodConfig blood;

  static WarRecord from(const Value& record);
  Value toValue() const;
};

// Which entry notices have been shown this event.
struct NoticeMarks {
  int64_t iStart = 0;
  bool isGameOverShown = false, isJoinShown = false;

  static NoticeMarks from(const Value& row);
  Value toValue() const;
};

struct ClashData {
  int64_t areaID = 0;
  std::vector<int64_t> areaList;
  std::optional<ActivityTime> activeTimeConfig;
  AwardTiers coalitionAwards, personalAwards, mvpAwards;
  int prop1 = 0, prop2 = 0;  // the vouchers
  bool isPlayer = false;
  InfoProve infoProve;
  int64_t outBlood = noOutLimit;
  WarConfig proveConfig;
  std::vector<Coalition> cityInfo;  // sorted by city id inside each
  std::map<int64_t, CityPlace> areaCityMapping;
  CityPlace myCity;
  std::map<int64_t, CoalitionNames> handleData;
  ChiefInfo tChiefInfo;
  std::map<int64_t, std::map<int64_t, int>> listPerson;  // area, then user id, to the elimination state
  std::map<int, bool> receiveInfo;                       // by rank type
  std::map<int, Rank> myRankInfo;                        // by rank type
  std::vector<CoalitionRank> cityRankInfo;
  OwnRank cityRankMyInfo;
  MvpInfo mvpInfo;
  std::vector<LampRow> tLampInfo;
  int lastChallengePosition = 0;
  std::vector<yamen::DefendRow> defendInfo;
  std::vector<yamen::EnemyRow> enemyInfo;
  std::optional<ChaseTarget> chaseInfo;
  int64_t cityHP = 0;  // of the city whose details were asked last
  std::vector<Defender> cityDefenders;
  std::vector<HurtRow> hurtRankData;
};

// One coalition name and city, as the screens show them.
struct CityView {
  std::string unionName, cityName;
  std::optional<int64_t> areaType, hp;  // none without a city row
  int64_t maxHP = 0;
};

// The ranking answer of one rank type.
struct RankList {
  std::vector<RankRow> rows;
  OwnRank own;
  int64_t unionID = 0;
  std::vector<CoalitionRank> coalitions;  // the coalition ranking's rows, in place of `rows`
};

// What a change touches, for the parts of the war's screens that redraw alone.
enum class Topic {
  hitPoints,    // the cities' hit points and the own damage: the damage strip, the map and the open page
  visits,       // the yamen's state and notices: the action button and the notice strip
  naming,       // a coalition took its name: the open page and its naming line
  defenceNews,  // the unread defence records
  claims,       // a rank award claimed: the details' dots
  settlement,   // the ranks as the settlement left them: the details' dots and the MVP line
};

class UnionClashViewModel : public yamen::Battle, public yamen::CityWarModel, public phaseStrip::AwardState {
 public:
  UnionClashViewModel();

  bool getIsOpen(int which = 0) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& answer) override;
  // The entry again, on a screen that is open.
  void reqReenter(Callback done);
  void mappingCity(const std::vector<MappingRow>& rows);
  bool isReqMapping() const;
  void handUnionInfo();
  CityView getUnionInfo(int64_t unionID, int cityID) const;
  void getIsPlayer();
  std::vector<yamen::RecentTarget> getStorageDataNumber(TargetList kind = TargetList::chase) const;
  void saveStorageDataNumber(const yamen::RecentTarget& target, TargetList kind = TargetList::chase);

  // Phases and rules.
  PhaseAt activeState() const;
  // The coalitions bear their names from `aStart` on, a second before the naming phase ends.
  bool isNamed() const;
  // Past the naming phase; also without a clock.
  bool isNamingOver() const;
  // The MVP is told from the settlement's last second on.
  bool isSettled() const;
  std::vector<RuleRow> getCurRule() const;
  bool isCanAttack(int64_t unionID) const;
  bool isCanFire(int64_t unionID) const;
  bool isMyGameOver() const;
  // Why the target may not be challenged; empty when it may.
  std::string isGameOver(int64_t userID, int64_t areaType) const;
  bool isShowGameover() const;
  bool isShowJoin() const;
  void markGameoverShown();
  void markJoinShown();
  std::vector<const Coalition*> filterCity() const;
  // A revenge cannot reach into an imperial city that its border cities still guard.
  std::string refusesRevenge(int64_t targetArea) const;
  ClaimState getAwardStatus(RankType type) const;
  const std::vector<yamen::DefendRow>& getDefendListTimes();
  const std::vector<yamen::EnemyRow>& getEnemyListTimes();
  // The areas of the other coalitions, and those of the own.
  std::pair<std::vector<int64_t>, std::vector<int64_t>> getChaseAreaList() const;
  std::string getVisitTime(int64_t time) const;
  // The defenders of the city asked last, and how many still fight.
  std::pair<std::vector<Defender>, int> getDetailsList() const;
  std::vector<HurtRow> getHurtRankList() const;
  // The player's own row of a ranking: ids repeat across servers, so the server is compared too.
  bool isOwn(int64_t rowArea, int64_t rowUserID) const;
  const Coalition* coalitionOf(int64_t unionID) const;
  CityRow* cityOf(CityPlace place);
  const CityRow* cityOf(CityPlace place) const;

  // Once a fight's screens have closed, the war's screens show what it changed: its hit points and damage,
  // and where the visit is over, the action button and the notices too.
  void tellHitPoints() { changed(Topic::hitPoints); }
  void tellVisitOver() {
    changed(Topic::hitPoints);
    changed(Topic::visits);
  }

  // Requests.
  void reqRefreshCity();
  void reqChiefInfo(Callback done);
  void reqSetName(int64_t unionID, Fn<void(bool isOwn)> done);
  void reqAreaCityMapping(Callback done);
  // Gives the rank the award was for, and the awards.
  void reqRankAward(RankType type, Fn<void(const std::string& rank, const Awards& awards)> done);
  void reqVisit(Callback done);
  void reqEnemy(int64_t goalUserID, int64_t goalAreaType, bool isChase, Callback done);
  void reqRank(Callback done);
  // The ranks once the settlement is over, announced: the MVP is known by then.
  void reqSettledRanks(Callback done);
  void reqRankList(RankType type, Fn<void(const RankList&)> done);
  void reqCityDetails(CityPlace city, Callback done);
  void reqHurtRank(CityPlace city, Callback done);

  // The yamen duel's view of the war.
  yamen::CityName getCityName(int dynastyID, int cityID) const override;
  yamen::PostInfo getPosInfo(int position, int cityID) const override;
  int64_t getPosSub(int position, bool isChase) const override;
  void reqRival(Callback done) override { done(); }

  // The phase strip's questions; the rank type comes as the award type.
  int rankState(int activeType, int awardType, const Rank& rank) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank) const override;

  // The screen gives `gotoMainView` the rebuild that follows a refusal.
  ClashData clash;
  int64_t areaType = 0;  // the player's own

 protected:
  const yamen::Codes& codes() const override;
  RequestScope scope() const override;
  const char* propCostWay() const override { return "衙门"; }
  // The dispatch box confirms a paid dispatch itself.
  bool asksForProp(yamen::FightType type) const override {
    return type != yamen::FightType::extraArrest && Battle::asksForProp(type);
  }
  void onVisitStarted(const yamen::ReadyArgs& args) override;
  void addOwnScore(int64_t change) override {
    clash.infoProve.output = mathlib::added(clash.infoProve.output, change);
  }
  void takeEnemyScore(int64_t suffered) override { data.fightInfo.enemyInfo.sufferDamage = suffered; }
  std::vector<yamen::NoticeRow> noticesOf(const Value& rows) const override;
  void onRefused() override;
  void onPreFightMapped(const Value& answer) override;
  void onDuelMapped(const yamen::DuelOutcome& result) override;
  void onOneKeyMapped(const Value& answer) override;
  void onProtectorMapped(const yamen::ProtectDuel& row) override;
  int64_t protectAreaOf(const yamen::ProtectArgs& args) const override { return args.goalAreaType; }

 private:
  // The entry answer mapped, and the city mapping fetched where the stored one is wanting.
  void reqEntry(Fn<void(const Value& answer, bool isFetched)> done);
  // The event's first and last seconds, which key what is stored of it.
  int64_t eventStart() const;
  int64_t eventEnd() const;
  void takeActivityTime();
  void takeGroup();
  void takeCities(const Value& unionInfo);
  void loseHP(CityPlace place, int64_t hp);
  WarRecord storedRecord() const;
  void storeRecord(const WarRecord& record) const;
  void rememberPlaces(const Coalition& named) const;
  // Of the current event; none shown yet when the store holds another event's.
  NoticeMarks storedMarks() const;
  void storeMarks(const NoticeMarks& marks) const;
  const AwardTiers& tiersOf(RankType type) const;

  std::optional<CityPlace> pendingTarget_;
};

}  // namespace unionClash
