#pragma once

#include "gamelib/navigation/viewModel.hpp"
#include "model/award.hpp"
#include "scene/home/notice/notices.hpp"

struct MainQuest {
  bool isAllDone = false;
  int number = 0;
  bool isClaimable = false;
  std::string name, task;
  int64_t current = 0, goal = 0;
  bool countsOffices = false;
  Awards awards;
  // Keys of the client table `gotoScene`; the second is for players who are still being guided.
  int target = 0, guidedTarget = 0;
  Value light;

  static MainQuest from(const Value& row);
  static MainQuest own();
};

class HomeViewModel : public ViewModel {
 public:
  // Reads what may have changed while the player was away from home.
  void reqEnter(const SceneParams& params, Reply enter) override;
  // Claims the present quest and puts the next in its place.
  void reqMainMission(Fn<void(bool hasNewServants)> done);
  static Notices getNoticeInfo();
  // What the quest's scene should point out.
  static Value isLight(const Value& light) { return light.integer(); }
};
