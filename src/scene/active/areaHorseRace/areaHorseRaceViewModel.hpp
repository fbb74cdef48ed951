#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/areaHorseRace/race.hpp"
#include "scene/active/areaHorseRace/rows.hpp"
#include "scene/active/areaHorseRace/rules.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"
#include "scene/shared/team/teamRequests.hpp"

// The cross-server team horse race: teams form at the start, then each member runs a few races a day.
namespace areaHorseRace {

constexpr int raceType = 417;

// The parts of the screens that redraw alone.
enum class Topic {
  team,      // the own team, as the team area shows it
  holdings,  // the props held, after a purchase
};

struct RaceOutcome {
  std::array<std::pair<int, int>, propCount> propDic{};  // {prop id, times used}
  std::vector<int> successList;                          // 1 hit, 2 cleared
};

class AreaHorseRaceViewModel : public ViewModel,
                               public team::TeamRequests,
                               public boss::ShopModel,
                               public boss::RankModel {
 public:
  AreaHorseRaceViewModel();

  void reqEnter(const SceneParams& params, Reply enter) override;
  // The three answers of the entry, in their order: what an opening brings in place of the requests.
  void mapEntered(const Value& answers) override;
  void mapEntry(const Value& entryAnswer);
  void mapSettings(const Value& settingsAnswer);
  void mapConfiguration(const Value& configuration);
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  boss::WindowStatus getTimeStatus() const;
  Timed<Forming> getFormingStatus() const;
  // The forming window closes after this second.
  int64_t formedAt() const;
  // The settlement is over: the team reward may be claimed.
  bool getComputetime() const;
  // Empty while team actions are open, else why not.
  std::string getNowActivityState() const;
  // The main screen's count-down to the end has run out: the team view takes its event-over form.
  void finishActivity();
  // Whether this is the first team view since the player created the team; asking answers it once.
  bool takeJustCreated() { return std::exchange(justCreated_, false); }
  RuleTexts getHorseRule() const;

  bool isCaptain() const { return tTroops.exists() && tTroops.captain == PlayerKey::own(); }
  bool hasTeam() const { return tTroops.exists(); }
  // No answer has named a team, as against a row emptied by leaving or dissolving one in this visit.
  bool isTeamAbsent() const { return !tTroops.exists() && !isTeamEmptied_; }
  // Null when the player is not among the members.
  const RaceMember* ownMember() const;
  // In 64 bits, held to an int: a damaged answer may give either end of one.
  int returnNowNum(int usedToday) const {
    using Limits = std::numeric_limits<int>;
    return int(std::clamp<int64_t>(int64_t{settings.racesPerDay} - usedToday, Limits::min(), Limits::max()));
  }
  bool troopsIsFull() const { return int(tTroopsTeam.size()) >= settings.maxMember; }
  double speedOf(int officeLV) const;
  // The race as it starts now: the server's obstacle times, or the trial's.
  RaceSetup raceSetup(bool isTrial) const;
  std::vector<Shelf> removeIDTable() const;

  bool isFirstHorseRace() const;
  void markRaceChosen() const;
  // Whether the player has been welcomed into his present team on this device.
  bool isGreeted() const;
  void setGreeted(bool greeted) const;
  // The race layer has gone after its result: a trial is not offered again, and its obstacles are spent.
  void closeRace(bool wasTrial);

  // Race requests.
  // `failed` runs once the error dialog of a failure is answered.
  void reqHorseActivity(Callback done, Callback failed);
  // `done` gets the status, 1 or -7, and the message.
  void reqGradeSubmit(const RaceOutcome& outcome, Fn<void(int, std::string)> done, Callback failed);
  void reqActivityShop(Callback done);
  void reqEnterAwardList(Callback done);
  void reqRankList(Callback done);
  void reqAllianceAward(Callback done);

  // The team panels.
  team::Stage stage() const override;
  std::string joinRefusal() const override;
  std::string scoreKind() const override { return "成绩"; }
  void inquire(Callback done) override { done(); }

  // The shop tabs.
  const std::vector<boss::PackRow>& packs() const override { return packs_; }
  int64_t bought(int packID) const override { return counts_.boughtOf(packID); }
  bool mayBuy() const override { return isPlayer; }
  int64_t charmsToday() const override { return 0; }
  double charmStep() const override { return 0; }
  void reqBuy(const boss::PackRow& pack, int64_t price, Callback done) override;
  const std::vector<boss::ExchangeRow>& exchanges() const override { return exchanges_; }
  int64_t exchanged(int exchangeID) const override { return counts_.exchangedOf(exchangeID); }
  int64_t points() const override { return surplusIntegral; }
  void reqExchange(const boss::ExchangeRow& row, Callback done) override;

  // The team reward.
  int rankState(int, int, const Rank&) const override { return isClaimed ? 0 : 1; }
  int checkInRankByRankType(int, int, const Rank&) const override {
    return areaHorseRace::mayClaim(isClaimed, teamRank, tierRows) ? 1 : 2;
  }
  int activeType() const override { return raceType; }
  const ActivityTime& timeConfig() const override { return activeTimeConfig; }
  bool isSpectator() const override { return !isPlayer; }
  // The lists shown first.
  const AwardTiers& tiers(boss::RankKind) const override { return firstTiers_; }
  Rank ownRank(boss::RankKind) const override { return teamRank; }
  void reqOwnRanks(Callback done) override { reqEnterAwardList(done); }
  void reqRankList(boss::RankKind, Fn<void(const boss::RankList&)> done) override;
  void reqClaim(boss::RankKind, Fn<void(const Awards&)> done) override {
    reqAllianceAward([this, done] { done(tReward); });
  }

  bool isPlayer = true;  // holds the voucher
  int propId = 0;
  std::string propName;
  int64_t areaID = 0;
  std::vector<int64_t> areaListAll;
  ActivityTime activeTimeConfig;
  Settings settings;
  TeamRow tTroops;
  std::vector<RaceMember> tTroopsTeam;  // captain first
  std::vector<SpeedProp> rideProps;     // exactly four
  // The speed and cool-down of a prop; zero for one that no row has.
  SpeedProp getPropValue(int propID) const;
  std::vector<ShopRow> shopRows;
  std::vector<TierRow> tierRows;  // sorted
  Rank teamRank;                  // unknown until placed
  bool isClaimed = false;
  int64_t surplusIntegral = 0;
  Awards exchangeAward, tReward;
  OwnTeamRank myRankListInfo;
  std::vector<TeamRankRow> rankListInfo;
  std::vector<int> barrierShowTime;
  int64_t topTitleScore = 0;
  bool isActivityFinish = false;

 protected:
  RequestScope scope() const override;
  void sendTeam(const char* code, const Value& fields, Fn<void(const Value&)> onAnswer,
                RequestOptions options) override;
  void founded(const Value& answer, const std::string& name) override;
  void applied(const Value& answer) override;
  bool joinedAtRandom(const Value& answer) override;
  team::Member applicantFrom(const Value& row) const override;
  void accepted(const team::Member& applicant, const Value& answer) override;
  void kicked(PlayerKey member) override;
  void dismissed() override;
  void quitted() override;
  team::TeamCard cardFrom(PlayerKey asked, const Value& card) const override;

 private:
  void ask(const char* code, const Value& fields, Reply onReply);
  void takeTeam(const Value& teamInfo);
  void takeSpeeds();
  void leaveTeam();
  void syncPanels();
  int64_t formingSeconds() const;

  bool justCreated_ = false;  // the team view shows the total without its unit
  bool isTeamEmptied_ = false;
  double initialSpeed_ = 0;
  std::vector<std::pair<int64_t, double>> speeds_;  // office level, metres a second
  AwardTiers firstTiers_;
  std::vector<boss::PackRow> packs_;
  std::vector<boss::ExchangeRow> exchanges_;
  boss::ShopCounts counts_;
};

}  // namespace areaHorseRace
