#pragma once

#include <algorithm>
#include <optional>
#include <set>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/rank.hpp"
#include "scene/active/yingtianAc/model/config.hpp"
#include "scene/active/yingtianAc/model/phase.hpp"
#include "scene/active/yingtianAc/model/story.hpp"
#include "scene/active/yingtianAc/model/students.hpp"
#include "scene/active/yingtianAc/rules/charges.hpp"
#include "scene/active/yingtianAc/rules/outcome.hpp"
#include "scene/active/yingtianAc/rules/rows.hpp"
#include "scene/shared/missions/missionBook.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

// The academy: buildings, students, classes, outings and random events raise the prestige that ranks players.
namespace yingtianAc {

constexpr int actionPropID = 3025;

enum class ChargeKind { action = 1, lesson = 2, outing = 3, event = 4 };

// The parts of the screens that redraw alone.
enum class Topic {
  info,      // action points, prestige and the event marker
  missions,  // the tasks' states
};

// What an outcome walk left for the screen: the learning summed, and the awards of the player record.
struct StoryAward {
  int64_t sum = 0;
  Awards others;
};

// Students by identity, for the closing list; identities 0 and 1 are not counted.
struct EndValue {
  std::map<int, std::vector<int>> groups;  // identity to student ids
  int64_t bonus = 0;
  bool isAny = false;

  int countOf(int identity) const;
};

class YingtianAcViewModel : public ViewModel, public phaseStrip::AwardState, public entryBar::OwnDot {
 public:
  bool getIsOpen(int = 0) const override { return visibleRun().has_value(); }
  NoticeGoto getIsNoticeGoto(int = 0) const override;
  bool isShowOutSideRed(int = 0) const override { return getIconRed(); }
  // Maps the entry answer and then the versioned configuration that it names before the screen opens.
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapAnswers(const Value& answer, const Value& configuration);
  // The same two handed over with an opening, in that order.
  void mapEntered(const Value& enterData) override { mapAnswers(enterData[1], enterData[2]); }

  // Regrows a charge and gives the seconds to its next one; action points do not regrow.
  std::optional<int64_t> computeTime(ChargeKind kind);
  void getPlaceID();
  // Null, and no change, for a student who is not here.
  const Student* setStudent(int id, int64_t change) { return students.setStudent(id, change, config); }
  int64_t removeStudent(int id) { return students.removeStudent(id); }
  std::vector<Student> sortStudent(bool isDescending) const { return students.sortStudent(isDescending); }
  // The students present, not a list sorted before one left.
  int studentCount() const { return students.count(); }
  std::string getTalent(int64_t value, TalentBy mode = TalentBy::id) const {
    return config.getTalent(value, mode);
  }
  int64_t getTotalNum(int cottageLevel) const { return config.getTotalNum(cottageLevel); }
  int64_t studentCap() const { return getTotalNum(houseLevel.cottage); }
  // What a use of the action-point prop gave.
  void addActionPoints(int64_t count);

  void reqTravel(const std::vector<int>& studentIDs, Callback done);
  void reqUpTeachHouse(Callback done);
  void reqUpCottage(Callback done);
  void reqClass(Callback done);
  void reqActiveDetails(Callback done);
  void reqGetAward(Fn<void(const Awards&)> done);
  void reqEvaluateAward(int levelID, Fn<void(const Awards&)> done);
  void reqDispatch(int answerID, const std::vector<int>& studentIDs, Fn<void(const StoryAward&)> done);
  void reqPersonalRank(Callback done);
  void reqEvent(Callback done);
  // `errListener` runs once the error dialog of a failed answer is answered.
  void reqAnswer(int answerID, Callback errListener, Callback done);
  void reqMission(Callback done);
  // Task 0 claims every task; `done` has the merged awards, the academy's rows among them.
  void reqMissionAward(int taskID, Fn<void(const Awards&)> done);

  // Applies the learning gains still queued, once, and gives them with the names, for the result rows.
  std::vector<LearningGain> applyStudentAward();
  // An empty answer list ends the story and clears the marker.
  void setStoryData(const Value& reply);
  // Never below 0.
  void addPrestige(int64_t change);
  Cast setPlaceholder() const { return yingtianAc::setPlaceholder(story, students); }
  std::string getNpcName(const Cast& cast, const SpeakerKey& key) const {
    return yingtianAc::getNpcName(cast, key, config.trialNpc);
  }
  EffectLine getAwardEffect(const Award& row) const {
    return yingtianAc::getAwardEffect(row, students.nameOf(row.subID));
  }
  // Walks an outcome list into the academy and gives what the screen shows.
  StoryAward getStoryAward(const Value& list);

  PhaseState getActiveState() const;
  bool getIconRed() const;
  int rankState(int = 0, int = 0, const Rank& = {}) const override { return personGet ? 0 : 1; }
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;
  bool isEvaluateGet() const;
  // Settled, in the award ranks and not claimed.
  bool isRankClaimable() const;
  // The entry bar's dot: 1 while a rank or evaluation award waits.
  void storeAwardFlag() const;
  std::string getEvaluaName(int64_t prestige) const { return config.getEvaluaName(prestige); }
  // The player's present prestige written into the main rank's rows, stamped now where it changed.
  void placeOwnRow();
  EndValue computeEndValue() const;
  // False the first time in a run, true after.
  bool isShowGlod() const;
  int canGetMission() const { return mission.canGetMission(); }
  missions::Level getCurLevel(int taskID) const;
  std::vector<missions::Task> sortMission() const { return mission.sortMission(); }
  // Whether the details open by themselves; true until cleared, for the whole run of the client.
  bool showDetail() const;
  void clearShowDetail() const;

  ActivityTime activeTimeConfig;
  Config config;
  RuleTexts tCurRule;
  static constexpr int eventPlaces = 7;
  int eventPlaceID = 0;  // 0 none, 1 to `eventPlaces` a place on the map
  Roster students;
  int64_t maxPrestige = 0, curPrestige = 0;
  int64_t curStrength = 0;  // action points
  Charge curEvent, curClass, curTravel;
  HouseLevels houseLevel;
  Settlement settlement;

  missions::Book mission;
  Rank myRank;
  bool personGet = false;
  std::set<int> evaluateGet;
  std::vector<MainRankRow> rankInfo;
  int mainRankNum = 0;
  std::vector<PersonalRankRow> personalRank;
  int64_t totalKnow = 0, totalFame = 0;
  std::vector<LearningGain> studentAward;  // gains reported and not yet applied
  std::vector<Student> addStudents;        // by the last cottage upgrade
  Awards storyAward;                       // of the last direct answer
  StoryPart story;

 private:
  std::optional<ActivityTime> visibleRun() const;
  void takePrestige(int64_t prestige);
};

}  // namespace yingtianAc
