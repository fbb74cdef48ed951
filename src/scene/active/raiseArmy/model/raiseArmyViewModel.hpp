#pragma once

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "gamelib/purchase/giftPack.hpp"
#include "model/awardTier.hpp"
#include "scene/active/raiseArmy/rules/ladder.hpp"
#include "scene/active/raiseArmy/rules/recentQueries.hpp"
#include "scene/active/raiseArmy/rules/rules.hpp"
#include "scene/active/raiseArmy/rules/themes.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The cross-server race of four themes: pay from growth, random generals, cannons at other servers' players.
namespace raiseArmy {

// In the model's numbering; the claim request numbers the first two the other way round.
enum class AwardKind { personal = 1, area = 2, join = 3 };

// What a change touches, for the screens that redraw alone.
enum class Topic {
  hub,      // the theme's entry answer, asked again
  targets,  // the recommended targets of other servers
  reports,  // the battle reports
  army,     // generals bought with a pack
};

struct Mvp {
  int64_t area = 0, userID = 0;
  std::string name;
};

class RaiseArmyViewModel : public ViewModel,
                           public phaseStrip::AwardState,
                           public entryBar::OpenRuns,
                           public entryBar::OwnDot {
 public:
  // Configuration and the clock only: the entry bar asks a fresh instance.
  static std::vector<ActivityTime> getAllOpenActive();
  std::vector<ActivityTime> getOpenActive() const override { return getAllOpenActive(); }
  bool getIsOpen(int tab = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override { return getIsOpen(tab); }
  static bool isShowSingleRed(int smallType);
  bool isShowOutSideRed(int = 0) const override;

  void initListData();
  void initBaseConfig(int smallType);
  void isHaveJoinProp();
  std::vector<RuleRow> ruleExtract() const;
  Reach isCanAttack(const Rank& target) const;
  std::vector<PersonalRankRow> getMainPersonalRows();
  std::vector<AreaRankRow> getMainAreaRows();
  int64_t getWinAreaType() const;
  std::pair<std::string, std::string> getTextHint(int kind) const;
  int64_t getArmyPower(const std::vector<GeneralCount>& rows) const;
  int rankState(int, int kind, const Rank& = {}) const override;
  int checkInRankByRankType(int, int kind, const Rank& = {}) const override;
  void sortGiftInfo();
  void addAward(const Awards& awards);
  static int getLimitNum(int giftID);
  std::vector<RecentQuery> getSaveData() const;
  void saveStorageDataNumber(const std::string& number, const std::string& name, int64_t area) const;
  std::vector<MissionRow> getEndMission(int missionID, int count, bool isInclusive = false) const;
  std::vector<MissionRow> getPreMission(int missionID, int count) const;
  bool isParticipant() const { return iHaveJoinProp; }
  int64_t cannonCount() const {
    const auto cannon = tArmy.find(cannonID);
    return cannon == tArmy.end() ? 0 : cannon->second.count;
  }
  // For what outlives the screen that asks, such as a purchase.
  std::shared_ptr<RaiseArmyViewModel> handle();

  // The growth converted to pay since the last entry answer, told once.
  int64_t takeOverRates() { return std::exchange(overRates, 0); }
  void markReportsSeen() { iShowMsgRed = false; }
  // True the first time a theme's hub opens in a visit, and again once a hub has been left for the list.
  bool takeFirstDetails(int smallType);
  void forgetDetailsShown() { tShowXQ.clear(); }

  // Requests. A refused one calls nothing and changes nothing.
  // The theme of the tab, or the one open theme, entered; else the list of the open themes.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // An opening without a request shows the list too.
  void mapEntered(const Value& enterData) override;
  bool opensOnList() const { return iActiveType == 0; }
  // Sets the theme up and maps its entry answer, as a row of the list does.
  void reqEnterTheme(int smallType, Callback done);
  void reqEnterDetail(Reply done);
  void mapInit(const Value& answer);
  // The entry answer again, as the hub shows it after a screen over it closes: announces `Topic::hub`.
  void reqReload(Callback done = {});
  void reqEnterCommander(Callback done);
  void reqGetMissionAward(Callback done);
  void reqRecruit(bool isFifty, Fn<void(const std::vector<GeneralCount>&)> done);
  void reqGetQuaryList(Callback done = {});
  // Toasts and sends nothing for a number that cannot be a player's or is the player's own.
  void reqQuary(int64_t targetAreaType, const std::string& targetUserID, Fn<void(const QueryInfo&)> done);
  void reqEnterAttackView(PlayerKey target,
                          Fn<void(const std::vector<GeneralCount>&, const EnemyInfo&)> done);
  struct AttackOrder {
    PlayerKey target;
    Reach reach = Reach::within;
    bool isFiveShots = false;
    bool isSpecial = false;
  };
  void reqAttack(const AttackOrder& order, Fn<void(const AttackResult&)> done);
  void reqGetDefendMsg(Callback done = {});
  // Then the award states. `failed` runs when either fails, once its error is answered.
  void reqEnterRankDetail(Callback done, Callback failed = {});
  void reqRankAward(AwardKind kind, Fn<void(const Awards&)> done);
  // The notice board reads its rows itself.
  void reqNoticeBoard(Reply done);
  void reqEnterAreaRankDetail(int64_t targetAreaID, Fn<void(const std::vector<PersonalRankRow>&)> done);
  void reqGetAwardState(Callback done, Callback failed = {});

  int iSpecialPaoPropID = specialPaoPropID;
  int iActiveType = 0;
  int64_t iAreaID = 0;
  std::vector<int64_t> tJoinArea;
  std::vector<ActivityTime> tActiveConfig;
  ActivityTime tCurActiveConfig;
  int iJoinPropID = 0;
  bool iHaveJoinProp = false;
  std::array<bool, 3> tAwardState{};  // claimed, by AwardKind
  int64_t iMyArmyPower = 0, iMyAreaPower = 0;
  Rank ownRank = Rank::from("10000+"), areaRank = Rank::from("100+");
  int64_t iIncrease = 0, iCurRates = 0;
  bool iShowMsgRed = false;
  std::map<int, General> tArmy;
  std::string sActiveName;
  bool isCompleteTask = false;
  Ladder iMissionConfig;
  int iMissionID = 1, iMissionDC = 1;
  int64_t iNextRecruitTime = 0, iRecruitCost = 0, iOneRecruitCD = 0, iMultiRecruitCD = 0;
  double iStopMultiRecruitTime = 0,
         iOneKeyPaoStopTime = 0;  // minutes before the end, which may hold a fraction
  int64_t iCondition = 500;
  std::vector<TargetRow> targets;  // none of the own server, unranked ones last
  std::vector<DefendRow> tDefend;
  std::vector<EnemyRow> tEnemy;
  std::vector<PersonalRankRow> tRankPersonal;
  std::vector<AreaRankRow> tRankArea;
  AwardTiers multiPerRankAward, multiAreaRankAward, tJoinConfig;
  std::vector<GiftPack> tShopGiftConfig;
  std::vector<NoticeRow> firstGGMsg;
  Mvp mvp;
  int attackRank = 25;
  int64_t iTuiJianCD = 60000;  // ms
  int iRankLength = 0;
  int64_t iNextPaoTime = 0;

 protected:
  RequestScope scope() const override;

 private:
  void takeOwnRanks(const Value& answer);

  std::map<int, bool> tShowXQ;  // absent: the detail window still opens by itself
  int64_t overRates = 0;
  void takeAreaRanks(const Value& rows);
};

}  // namespace raiseArmy
