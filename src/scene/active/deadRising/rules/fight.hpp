#pragma once

#include "model/boss/rules.hpp"
#include "scene/active/deadRising/rules/rows.hpp"

// The fight over one zombie, whose hit points the camp shares.
namespace deadRising {

struct DamageRow {
  std::string name;
  PlayerKey key;
  int honorID = 0;
  int64_t damage = 0;

  // {nickname, userID, server, honour, damage}
  static DamageRow from(const Value& row);
};

struct ZombieFight {
  Awards killAward;
  int64_t score = 0, points = 0, damage = 0;  // of the last hit
  double hpLeft = 0, hpFull = 0;
  PlayerKey killer;
  std::string killerAlliance, killerName;
  bool grantsDispatch = false;  // the kill adds a free dispatch of the kind
  std::vector<DamageRow> damageRank;
  std::vector<boss::ServantDay> servants;

  bool isDead() const { return hpLeft <= 0; }
  // The answer's `npc`.
  void takeZombie(const Value& npc);
  // Push 18303.
  void takePush(const Value& push);
};

// The servants' rows {id, fights, mark}: one fight and mark 1 may be restored, two fights and mark 2 are
// done.
std::vector<boss::ServantDay> servantDaysFrom(const Value& rows);

// What a kill did to the free dispatches of its kind.
enum class DispatchGain { none = 0, gained = 1, capReached = 2, atCap = 3 };
DispatchGain dispatchGain(int64_t& held, int64_t cap);

// What a kill shows: the free dispatch of the kind first when one was added, and the red cap line when the
// player holds the cap.
struct KillShown {
  Awards awards;
  std::string capLine;
};
KillShown killShown(const ZombieFight& fight, int kind, const std::string& kindName, int activeType,
                    DispatchGain gain);

// The kill popup's icons, whoever killed: the kind's free dispatch first when the kill grants one.
Awards killBoardAwards(const ZombieFight& fight, int kind, int activeType);

}  // namespace deadRising
