#pragma once

#include <optional>

#include "gamelib/awards/owedAwards.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/defendCity/city.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace defendCity {

constexpr int activeBigType = 1, activeType = 15;
constexpr int staminaPropID = 3027;

struct EventSquare {
  int square = 0, eventID = 0;

  static EventSquare from(const Value& row) { return {row[1].asInt(), row[2].asInt()}; }
};

struct RankRow {
  std::string name;
  int64_t userID = 0, defence = 0;
  int honorID = 0;

  static RankRow from(const Value& row) {
    return {row[1].text(), row[2].integer(), row[3].integer(), row[4].asInt()};
  }
};

// What a change touches, for the parts of the screen that redraw alone.
enum class Topic {
  stamina,  // and the tasks that earn it
  events,
  ranks,
};

class DefendCityViewModel : public ViewModel, public phaseStrip::AwardState {
 public:
  bool getIsOpen(int which = 0) const override;
  NoticeGoto getIsNoticeGoto(int tab) const override;
  void reqEnter(const SceneParams& params, Reply enter) override;
  // The entry's answer and the activity's configuration.
  void mapAnswers(const Value& reply, const Value& configRecord);

  // The board shows the outcome as it plays the steps; the rest of the screen catches up on its tick.
  void reqForward(bool isOneKey, Fn<void(const std::vector<Step>&)> done);
  void reqUseRecoverProp(int64_t count);
  void reqRefreshEvent();
  void reqGetRank(Callback done = {});
  void reqGetAward(Fn<void(const Awards&)> done);
  void reqMission(Callback done);
  // Task 0 claims all.
  void reqMissionAward(int taskID, Fn<void(int64_t stamina)> done);

  // True only the first time in a run.
  bool takeIntroStory() const;
  void remindOfRankAward() const;

  RuleTexts ruleExtract() const;
  ActiveState getActiveState() const { return ::getActiveState(time); }
  bool hasEnded() const { return getActiveState() > ActiveState::running; }
  bool isOneKeyClosed() const;
  bool isEventRefreshDue() const;
  bool hasMissionNews() const;
  int rankState(int = 0, int = 0, const Rank& = {}) const override { return isAwardClaimed_ ? 0 : 1; }
  int checkInRankByRankType(int = 0, int = 0, const Rank& = {}) const override;

  ActivityTime time;
  Config config;
  City city;
  std::vector<EventSquare> events;
  missions::Book missions;
  std::vector<RankRow> ranks;
  Rank ownRank{0};
  // As the ranks last came, while a patrol's own defence is still being shown; none until they first come.
  std::optional<int64_t> rankedDefence;
  OwedAwards owed;  // a patrol's, until the board has shown them

 protected:
  RequestScope scope() const override { return {.isByUserID = true}; }

 private:
  int64_t lastEventTime_ = 0;  // 0: no timed refresh
  bool isAwardClaimed_ = false, missionRed_ = false;
};

}  // namespace defendCity
