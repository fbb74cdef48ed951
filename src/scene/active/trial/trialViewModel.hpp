#pragma once

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/trial/case.hpp"
#include "scene/active/trial/config.hpp"
#include "scene/active/trial/standing.hpp"
#include "scene/active/trial/variant.hpp"
#include "scene/shared/missions/missionBook.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"
#include "scene/shared/team/rows.hpp"

// The court case: hearings play cases whose answers move the reputation that ranks the players.
namespace trial {

struct RankRow {
  team::PlayerKey player;
  std::string name;
  int64_t reputation = 0;

  static RankRow from(const Value& row);
};

struct Notice {
  std::string name, evaluation;

  static Notice from(const Value& row) { return {row[1].text(), row[2].text()}; }
};

// What an answer's reply did.
struct Verdict {
  int64_t change = 0;  // of the reputation over the whole case
  Awards reward;       // as the server listed it, for the float
  Case next;
};

// The rows of the bottom strip: the player's own row takes the current reputation, joins a list that lacks
// it, and all are sorted by reputation, equal rows keeping their order.
std::vector<RankRow> withOwnRow(std::vector<RankRow> rows, const RankRow& own, bool isParticipant);

struct RedDots {
  bool details = false, tasks = false;
};

// What a change touches, for the parts of the court that redraw alone.
enum class Topic {
  answered,      // an answer's reply moved the reputation
  recovered,     // props bought hearing charges back
  claimed,       // a rank or evaluation award was claimed
  caseClosed,    // the case-result panel went, so the reputation may have moved the rank strip
  detailsRead,   // the player's rank, reputation, cases and highest reputation came
  missionsRead,  // the missions' states came, and with them the task dot and what claims paid
};

class TrialViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  bool getIsOpen(int activeType = wireOf(Reach::local)) const override;
  NoticeGoto getIsNoticeGoto(int digit) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The variant that the opening names, read before its entry data.
  void takeOpening(const SceneParams& params) { isArea(params["openType"].asInt(wireOf(Reach::local))); }
  // The entry's three answers, as an opening without the request brings them.
  void mapEntered(const Value& enterData) override;

  void isArea(int activeType) { variant = Variant::of(activeType); }

  // Follows the dates of the run, which the server may move.
  void readTimes() {
    activeTimeConfig = ActivityTime::last(variant.timeList, variant.activeType).value_or(activeTimeConfig);
  }
  Window isTimeActive() const;
  std::string getEvaluation(int64_t reputation) const {
    return evaluationOf(trialViewInfo.comment, reputation);
  }
  std::string evaluation() const { return getEvaluation(tMyInfo.reputation); }
  // Empty for narration or an id without a speaker row.
  std::string getNpcName(int speaker) const;
  bool isParticipant() const;
  int rankState(int = 0, int = 0, const Rank& = {}) const override { return isRankClaimed() ? 0 : 1; }
  bool isRankClaimed() const { return variant.isArea() ? isAreaAward : isAward; }
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;
  bool isGetPerAward() const;
  int getToY() const;
  bool getIconRed(int activeType) const;
  bool hasMissionNews() const { return missionRed; }
  RedDots redDots() const;
  // Stores the dots' flag in the variant's red-point entry.
  void storeRedFlag(const RedDots& dots) const;
  // True once per event and variant: the prologue is due, and now counts as shown.
  bool takePrologue() const;
  RankRow ownRow() const;
  std::vector<RankRow> bottomRank() const { return withOwnRow(tRankInfo, ownRow(), isParticipant()); }
  const RuleTexts& rules() const { return tCurRule; }

  // A case plays; while it does the court is not covered by the end view.
  bool isPromoting() const { return isPlaying; }
  void beginCase() { isPlaying = true; }
  // The daily window closed during play.
  void breakOffCase() { isPlaying = false; }
  // The case-result panel was closed.
  void closeCase();

  // Sends the enter request again once a case has ended; the reply is not read.
  void reenter() {
    reqEnter2([](const Value&) {});
  }
  void reqActiveDetails(Callback done);
  void reqGetPerRankList(Callback done);
  void reqGetAward(Fn<void(const Awards&)> done);
  void reqGetPerAward(int64_t grade, Fn<void(const Awards&)> done);
  // `done` has the case that the hearing opens.
  void reqPromote(Fn<void(const Case&)> done);
  // `onFailed` lifts the caller's shield.
  void reqChoose(int answerID, Fn<void(const Verdict&)> done, Callback onFailed);
  void reqRecoverProm(int64_t count);
  void reqMission(Callback done);
  // `done` has the charges that each task's claim gave.
  void reqMissionAward(int taskID, Fn<void(const std::vector<missions::TaskTotal>&)> done);
  // The charges a claim's states newly paid each task; ask before they are stored.
  std::vector<missions::TaskTotal> getTotalNums(const std::vector<missions::State>& rows) const {
    return missions.claimTotals(rows);
  }

  Variant variant;
  int propID = defaultVoucherID;
  int64_t areaID = 0;
  std::vector<int64_t> tJoinArea;
  ActivityTime activeTimeConfig;
  Config trialViewInfo;
  int isPlayer = 0;  // the voucher test sent with the enter request
  Standing tMyInfo;
  std::vector<Notice> tNotice;
  std::vector<RankRow> tPerRank, tRankInfo;
  int tRankNum = 0;  // the rows that the enter reply carried
  std::vector<int64_t> isGetGrade;
  bool isAward = false, isAreaAward = false;  // the rank award is claimed, by variant
  Case tStory;
  missions::Book missions;
  bool missionRed = false;
  int oneKeyNums = 0;

 private:
  // The parts of the entry: the cross-server award state, the enter reply and the configuration.
  void mapAnswers(const Value& first, const Value& reply, const Value& configuration);
  void mapFirst(const Value& first);
  void mapEnterReply(const Value& reply);
  void mapConfiguration(const Value& configuration);
  RequestScope scope() const override;
  void call(const char* Codes::* code, const Value& fields, Reply onReply, RequestOptions options = {});
  void reqEnter2(Reply done);
  Value missionFields() const;
  void takeMissions(const Value& states);
  void rememberCharges() const;
  // The cross-server address of the activity type, empty without one.
  std::string crossUrl(int activeType) const;
  void readArea();

  RuleTexts tCurRule;
  bool isPlaying = false;
};

}  // namespace trial
