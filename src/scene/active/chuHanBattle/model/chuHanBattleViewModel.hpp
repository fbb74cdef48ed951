#pragma once

#include <array>
#include <memory>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "scene/active/chuHanBattle/rules/rules.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/yamen/battle.hpp"
#include "scene/shared/yamen/variantModels.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"

namespace chuHanBattle {

// The siege's state as the server last told it, beside the shared yamen state.
struct SiegeData {
  int64_t iAreaID = 0;
  ActivityTime tCurActiveConfig;
  std::vector<RoundRow> tRoundConfig;
  int iCurRoundIndex = 0;
  bool isActiveOver = false;
  int64_t iActiveEarlyEndTime = 0;  // the fighting end
  Winner tWinFieldData;

  std::vector<CampRow> tFieldConfig;
  std::vector<CampAreaRow> tAreaConfig;
  std::vector<int64_t> tJoinArea;
  int iEnemyFieldID = 0;
  int iFieldNameLimit = 4;
  bool isShowChangeName = false;

  std::vector<GeneralRow> tServantPank;
  std::vector<PersonalRow> tPersonalRank;
  MyData tMyData;

  int participantVoucher = 0, generalCertificate = 0;
  JoinState iJoinState = JoinState::none;
  // Claimed: [0] camp, [1] personal, [2] general, as the server lists them.
  std::array<bool, 3> tAwardState{};
  std::vector<AwardTier> tGeneralAward, tPersonalAward, tFieldAward;
  bool isOpenChuHanOneKey = false;

  bool isShowDetail = false;
  bool isPopSuccess = false;  // from the victory popup until the battle screen is left

  std::optional<Value> isCallData;  // the held rival
  int enemyCampID = 0;
  std::vector<OwnDefendRow> myMsg;
  std::vector<CampDefendRow> campMsg;
  std::optional<PlayerKey> tChallenge;  // the general last attacked from the rank popup
};

// What a change touches, for the parts of the screens that redraw alone.
// The winning general's figure wears the victory fashion when the generals' awards hold it.
constexpr int victoryFashion = 3240, plainFashion = 3241;

enum class Topic {
  state,     // the contest as the server last told it: round, camps, generals and winner
  generals,  // the same, read again for the main list alone as a screen over it closes
  camps,     // the own camp's new name
  awards,    // an end award claimed
};

class ChuHanBattleViewModel : public yamen::Battle,
                              public yamen::SiegeModel,
                              public phaseStrip::AwardState,
                              public entryBar::OwnDot {
 public:
  ChuHanBattleViewModel();

  // The entry and the state.
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  bool isShowRed() const;
  bool isShowOutSideRed(int = 0) const override { return isShowRed(); }
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry's answers as one list, {state, configuration, award flags}, as an opening may bring them.
  void mapEntered(const Value& enterData) override;
  void mapAnswers(const Value& state, const Value& configuration, const Value& awardFlags);
  // The state answer; it needs the rounds, the time record, the award rows and the vouchers mapped first.
  void mapState(const Value& state);

  // The requests of the contest around the duels.
  // The state anew, announced as `topic` before `done`.
  void reqState(Topic topic = Topic::state, Callback done = {});
  // Also ends the offer of a name.
  void reqChangeName(const std::string& name, Callback done);
  void reqDetail(Callback done);
  void reqEnterRankDetail(AwardKind kind, Callback onComplete);
  void reqMoreRankDetail(Callback done);
  void reqGetAward(AwardKind kind, Fn<void(const Awards&)> onComplete);

  // The duels.
  void reqEnterActive(Callback done);
  void mappWarList(const Value& answer);
  void reqNotice(Callback done) override;
  void reqCamp(Callback done);
  void reqRival(Callback done) override;

  // Questions of the screens.
  std::optional<PhaseResult> getWeedNumTime() const;
  std::optional<RoundRow> getCurTurnInfo(std::optional<int> position = std::nullopt) const;
  std::optional<ActivityTime> getRankActiveConfig() const;
  std::vector<MainEntry> getMainViewRank() const;
  std::vector<GeneralRow> getGeneralTopFive() const;
  std::vector<PersonalRow> getPersonalTopFive() const;
  std::vector<GeneralRow> getSurvivalNumByFieldID(std::optional<int> campID = std::nullopt) const;
  std::vector<GeneralRow> getDeathNumByFieldID(std::optional<int> campID = std::nullopt) const;
  std::string getFieldNameByFieldID(int campID) const override;
  std::string ownFieldName() const { return getFieldNameByFieldID(siege.tMyData.campID); }
  std::vector<int64_t> getAreaByFieldID(int campID) const;
  int64_t getTeamAreaType() const;
  // The own camp's eliminated generals not reported before; each is reported once an edition.
  std::vector<GeneralRow> getReportGeneral();
  bool isShowGeneral(const PlayerKey& general);
  int getLastChallengeIndex(const std::vector<MainEntry>& entries) const;
  int getFashionID() const;  // victoryFashion or plainFashion
  int rankState(int activeType, int awardType, const Rank& rank = {}) const override;
  int checkInRankByRankType(int activeType, int awardType, const Rank& rank = {}) const override;
  RuleTexts ruleExtract() const;
  std::string getVisitTime(int64_t time) const;
  bool isOwnRow(int64_t userID, int64_t areaType) const;
  // The activity's record with play ending at the fighting end.
  ActivityTime fightingClock() const {
    return chuHanBattle::fightingClock(siege.tCurActiveConfig, siege.iActiveEarlyEndTime);
  }
  // From the end of claiming on, also while a settlement that outlasts it still runs, which the clock would
  // call settling.
  bool isClaimingOver() const;

  // What the screens note.
  // True the first time only: the details open by themselves once an instance.
  bool takeFirstDetails();
  void noteVictoryShown() { siege.isPopSuccess = true; }
  void noteBattleLeft() { siege.isPopSuccess = false; }
  void noteChallenged(const PlayerKey& general) { siege.tChallenge = general; }
  // The close of the main screen, which the entry's dot reads.
  void noteLeft() const;
  void noteResultSeen() const;

  // The shared yamen screens' questions of this variant.
  int64_t causedHurt() const override { return siege.tMyData.causeHurt; }
  int enemyCampID() const override { return siege.enemyCampID; }

  SiegeData siege;
  int64_t areaType = 0;  // of the player's own yamen

 protected:
  RequestScope scope() const override;
  RequestScope scopeOf(const yamen::Code& code) const override;
  const yamen::Codes& codes() const override;
  int propOf(yamen::FightType type) const override;
  const char* propCostWay() const override { return "跨服衙门"; }
  void onVisitStarted(const yamen::ReadyArgs& args) override;
  void onRefused() override;
  void addOwnScore(int64_t change) override {
    siege.tMyData.causeHurt = mathlib::added(siege.tMyData.causeHurt, change);
  }

 private:
  // The scope of the contest's own requests, which carry no activity type.
  RequestScope contestScope() const;
  void refreshCanGetAward();
  bool hasClaimable() const;
  bool isWinner() const;
};

using Model = std::shared_ptr<ChuHanBattleViewModel>;

// Newest first.
template <class Row>
std::vector<Row> getDefendListTimes(std::vector<Row> rows) {
  tablelib::bubbleSort(rows, [](const Row& a, const Row& b) { return a.time > b.time; });
  return rows;
}

}  // namespace chuHanBattle
