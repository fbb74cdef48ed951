#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/newAreaYamen/config.hpp"
#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/contest/contestRows.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "scene/shared/yamen/visits/visitBook.hpp"

namespace newAreaYamen {

// Why the player's yamen gives way to a hint.
enum class NoEntry : int {
  over = 1,
  spectatorWithAward = 2,
  eliminated = 3,
  settling = 4,
  spectator = 5,
  spectatorMaybeAward = 6,
  allianceOver = 7,
};

// The contest's own data beside the shared yamen state.
struct AreaData {
  int64_t areaID = 0;
  int activeType = crossServer;
  std::vector<yamen::EnemyRow> enemyInfo;
  std::vector<yamen::DefendRow> defendInfo;
  std::optional<yamen::SearchTarget> chaseInfo;
  std::vector<contest::AreaScore> aeraTotalInfo;
  bool isShowDetails = true, isFirstEnterYaMen = true;
  contest::OwnScore myScore;
  std::optional<Value> isCallData;  // the cached rival answer
  int64_t outNumber = 0;
  bool isOut = false;
  std::vector<int64_t> areaList;
  int joinAreaNum = 0;
  int64_t joinTime = 0;
  int64_t activeTimeIEnd = 0;
  int64_t allianceID = 0;
  std::vector<contest::RankRow> rankList;
  std::string winName;
};

// What a change touches, for the screens that redraw on it.
enum class Topic {
  settled,  // the standings asked for once the settlement is over
  visits,   // the visit lists read, and with them the unread count
};

class NewAreaYamenViewModel : public yamen::Battle {
 public:
  NewAreaYamenViewModel();

  void reqEnter(const SceneParams& params, Reply enter) override;
  // The contest that the opening names, before its entry answer is mapped, and its model when one is handed.
  void takeOpening(const SceneParams& params);
  // The entry answer, fetched or handed over with the opening.
  void mapEntered(const Value& answer) override;
  void reqRival(Callback done) override;
  void reqVisit(Callback done);
  void reqRank(Callback done);
  // `isChase` false for a protection.
  void reqEnemy(int64_t goalUserID, int64_t goalAreaType, bool isChase, Callback done);
  void reqGetAlliRankList(std::optional<int64_t> areaID, Callback done);
  void reqRefreshData(Callback done);
  // The same once the settlement is over, announced.
  void reqSettledData() {
    reqRefreshData([this] { changed(Topic::settled); });
  }

  // What the screens learn, for as long as the model lives.
  void detailsShown() { area.isShowDetails = false; }
  void scoreRevealed() { area.isFirstEnterYaMen = false; }
  void endPlay() { data.isActiveOver = true; }

  std::string getVisitTime(int64_t time) const;
  const std::vector<yamen::EnemyRow>& getEnemyListTimes();
  const std::vector<yamen::DefendRow>& getDefendListTimes();
  static bool compares(const contest::AreaScore& a, const contest::AreaScore& b);
  static bool sortAlliPer(const contest::Member& a, const contest::Member& b);
  std::optional<int64_t> getWinAreaType();
  int getAreaRank() const;
  std::vector<std::string> getNoEntryHint(NoEntry kind, bool canClaimAreaAward = false,
                                          const std::string& allianceName = "");
  bool isTwoArea() const { return area.activeType == twoServer; }
  bool isAllianceYamen() const { return area.activeType == alliance; }
  bool isNewSummit() const { return isSummit(area.activeType); }
  int getProtectType() const;
  bool isAllYamenTzhan(int64_t allianceID, std::optional<int64_t> areaType) const;
  bool isOpenKey() const;
  bool getIsOpen(int which = 0) const override;
  std::optional<ActivityTime> getRankActiveConfig();
  void getLastchallengeTime();
  std::vector<yamen::RecentTarget> getStorageDataNumber(yamen::SearchMode list = yamen::SearchMode::chase);
  void saveStorageDataNumber(int64_t userID, const std::string& name,
                             yamen::SearchMode list = yamen::SearchMode::chase,
                             std::optional<int64_t> areaType = std::nullopt);

  AreaData area;
  int64_t areaType = 0;  // the player's own
  // Handed over by the list or the summit that opened the scene, else entered for it; null where no contest
  // model is registered.
  std::shared_ptr<contest::ContestModel> contest;

 protected:
  const yamen::Codes& codes() const override;
  RequestScope scope() const override;
  std::string refusesVisit() const override;
  std::string refusesProtect() const override;
  const char* propCostWay() const override { return "跨服衙门"; }
  void onVisitStarted(const yamen::ReadyArgs& args) override;

 private:
  void reqYamen(Reply enter);
  const char* codeOf(const char* plain, const char* ofAlliance) const;
};

}  // namespace newAreaYamen
