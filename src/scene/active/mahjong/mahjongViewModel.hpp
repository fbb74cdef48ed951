#pragma once

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/active/mahjong/desk.hpp"
#include "scene/shared/missions/missionBook.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/team/teamRequests.hpp"
#include "tools/timelib.hpp"

// The cross-server team mahjong contest.
namespace mahjong {

constexpr int activeType1 = 9;
constexpr int activeType2 = 426;
constexpr int teamSize = 4;

// The end of the instance whose mission panel the player last opened.
// 1 from entering another's team until the table has told the player.
inline const storageData::Slot<int> joinedUntold{storageData::tUserPerData, {"mahjongData", "isJoin"}};
inline const storageData::Slot<int64_t> missionsSeenFor{storageData::tUserPerData,
                                                        {"mahjongData", "mission"}};

// A team's rank is a number or the text "暂无排名".
struct Standing {
  Value rank = "暂无排名";
  int64_t score = 0;

  static Standing from(const Value& pair);
  std::optional<int> place() const;
};

struct Seat {
  int seat = 0;
  team::Member member;
  int tiles = 0;

  static Seat from(const Value& row);
};

struct RankRow {
  team::PlayerKey leader;
  std::string name;
  int64_t score = 0;

  static RankRow from(const Value& row);
};

struct Notice {
  int64_t area = 0;
  std::string name;
  int kind = 0, count = 0;
  bool isDraw = false;

  static Notice from(const Value& row);
};

struct RankReward {
  int first = 0, last = 0, section = 1;
  Awards awards;

  static RankReward from(const Value& row);
};

struct SetReward {
  int kind = 0;
  int64_t score = 0;
  Awards awards;

  static SetReward from(const Value& row);
};

struct JoinLimit {
  int rankLimit = 0;
  bool isQualified = false;
};

// What a change touches, for the parts of the table that redraw alone.
enum class Topic {
  team,      // the team, its seats, the desk, the hand and the draws
  missions,  // their states, for the badge
};

class MahjongViewModel : public ViewModel, public team::TeamRequests, public phaseStrip::AwardState {
 public:
  MahjongViewModel();

  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry's three answers, as an opening without the request brings them.
  void mapEntered(const Value& enterData) override;
  void mapAnswers(const Value& awards, const Value& state, const Value& configuration);
  void mapTeam(const Value& reply);
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;

  PhaseState getActiveState() const { return phaseAt(activeTimeConfig, timelib::getCurTime()); }
  bool isRunning() const { return getActiveState().code == Phase::running; }
  bool isCreateTeamTime() const;
  // Follows the dates of the run, which the server may move.
  void readTimes();
  // True, after a toast, when the player may neither found nor join a team now.
  bool isCannotJoin() const;
  bool hasTeam() const { return !seats.empty() && ownTeam.exists(); }
  const DeskRow* rowOf(int kind) const;

  int rankState(int = 0, int = 0, const Rank& = {}) const override { return personGet ? 0 : 1; }
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;
  // The team rank award may be claimed: settlement is over and it waits unclaimed within the tiers.
  bool rankAwardWaits(int64_t now) const;

  void reqDrawMahjong(Callback done);
  // `done` has whether the tile was played; `onFailed` lifts the caller's shield.
  void reqPlayMahjong(int kind, Fn<void(bool)> done, Callback onFailed);
  void reqMahjongAward(int kind, Fn<void(const Awards&)> done);
  void reqTeamRank(Callback done);
  void reqGetAward(Fn<void(const Awards&)> done);
  void reqMission();
  // `done` has the awards, the draw charges among them.
  void reqMissionAward(int taskID, Fn<void(const Awards&)> done);
  // The dot of the mission button: a claim waits, or the panel has not been opened in this run.
  bool missionRed() const;

  // What the props give.
  void gainTiles(int kind, int64_t count);
  void gainDraws(int64_t count);
  // The celebration of a completed set has run; later redraws do not repeat it.
  void endPlayShow() { table.show.playIndex = 0; }
  // Leaving then raises the entry's dot for the rank award too.
  void markDetailsOpened() { hasOpenedDetails = true; }

  // team::TeamRequests. The team kit redraws the table after the requests that it sends; the kick, the
  // dismissal and the leaving, which the table sends, announce `Topic::team`.
  team::Stage stage() const override;
  std::string joinRefusal() const override;
  std::string scoreKind() const override { return "分数"; }
  void inquire(Callback done) override;

  ActivityTime activeTimeConfig;
  int64_t areaID = 0;
  bool isLeader = false;
  bool hasOpenedDetails = false;
  bool personGet = false;
  int drawMahjongNum = 0;
  // Held within the count's range: what a claim or a prop adds comes from outside.
  void addDraws(int64_t count);
  int64_t createTime = 0;
  Standing standing;  // of the own team
  std::map<int, Seat> seats;
  DeskState table;
  std::vector<int> drawResult;
  bool drewFlower = false;
  std::vector<Notice> tNotice;
  std::vector<RankRow> mainRank, teamRank;
  RankRow myRankInfo;
  Standing myRank;
  JoinLimit joinLimit;
  std::vector<RankReward> personAward;
  std::vector<SetReward> mahjongAward;
  missions::Book missions;
  RuleTexts tRule;

 private:
  RequestScope scope() const override;
  void sendTeam(const char* code, const Value& fields, Fn<void(const Value&)> onAnswer,
                RequestOptions options) override;
  void founded(const Value& answer, const std::string& name) override;
  void applied(const Value& answer) override { takeJoin(answer); }
  bool joinedAtRandom(const Value& answer) override;
  team::Member applicantFrom(const Value& row) const override;
  void accepted(const team::Member& applicant, const Value& answer) override;
  void kicked(team::PlayerKey member) override;
  void dismissed() override;
  void quitted() override;
  team::TeamCard cardFrom(team::PlayerKey asked, const Value& card) const override;
  void setSeats(const Value& rows);
  void takeJoin(const Value& reply);
  void mapCrossServer();
  Value missionFields() const;
  void mapConfiguration(const Value& configuration);
};

}  // namespace mahjong
