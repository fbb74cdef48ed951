#pragma once

#include <optional>

#include "model/award.hpp"
#include "model/boss/rules.hpp"
#include "platform/display/node.hpp"
#include "scene/shared/team/rows.hpp"

namespace boss {

using team::PlayerKey;

// One player's damage to the enemy, as the server ranks it.
struct DamageRow {
  PlayerKey key;
  std::string name;
  int64_t damage = 0;
  int honorID = 0;

  // [area, name, _, damage, userID]
  static DamageRow from(const Value& row);
};

// What a kill pays besides the fight's own score: the bonus counts as score and as points alike.
struct KillAward {
  int64_t bonus = 0;
  std::optional<Award> prop;
  // An event that pays a list: shown as icons, and the points bonus where it differs from the score's.
  Awards awards;
  std::optional<int64_t> pointsBonus;
  std::string capLine;     // red, below the icons
  Awards onBoard;          // on a kill board of the event's own, whoever killed
  bool isInScore = false;  // the answer's score already counts the bonus, so the result adds nothing
};

// The player's own place in the damage ranking as the server tells it, which may lie below the rows sent.
struct OwnDamage {
  int place = 0;
  int64_t damage = 0;
};

// The enemy now, and the outcome of the last fight or poll.
struct Fight {
  int enemyID = 0;
  int64_t hpLeft = 0, hpFull = 0;
  PlayerKey killer;
  std::string killerName;
  int64_t fighters = 0;
  std::vector<DamageRow> damage;       // in the server's order
  std::optional<OwnDamage> ownDamage;  // none: the own row of `damage`, if any, is pinned
  int64_t fightDamage = 0, score = 0;
  std::optional<int64_t> points;       // none: the fight's points equal its score
  std::optional<KillAward> killAward;  // none when the kill pays nothing more
  bool isMyKill = false;               // this player's last fight killed it

  bool isDead() const { return hpLeft <= 0; }
  double hpPercent() const { return hpFull > 0 ? double(hpLeft) / double(hpFull) * 100 : 0; }
};

enum class FightReply {
  fought,          // `fight()` holds the outcome
  welfareChanged,  // nothing was fought: the servants' power has changed
  refused,         // nothing changed; the model has shown why
  ended,           // the server has closed this fight and the model has told the player: the panel is left
};

// What the fight panel asks of an event. `done` runs once the model and the player record hold the answer;
// a request that fails calls nothing unless it says otherwise.
class FightModel {
 public:
  virtual ~FightModel() = default;

  virtual const Fight& fight() const = 0;
  // The player's servants in fight order, by `ascending`.
  virtual std::vector<ServantTurn> servantOrder() const = 0;
  virtual bool ascending() const = 0;
  // Held for the rest of the run.
  virtual void setAscending(bool ascending) = 0;
  // With the charms.
  virtual int64_t shownPower(int servantID) const = 0;
  // Restores bought for the servant beyond the day's own.
  virtual int extraRestores(int /*servantID*/) const { return 0; }
  virtual double charmPercent() const = 0;
  virtual double pollSeconds(double hpPercent) const = 0;
  // Inside today's fight hours.
  virtual bool mayAct() const = 0;

  // Asks for the enemy again.
  virtual void reqPoll(Callback done) = 0;
  // Should also answer a refusal that it learns of, so that the poll runs on.
  virtual void reqFight(int servantID, Fn<void(FightReply)> done) = 0;
  // Spends one restore token; afterwards the servant is free.
  virtual void reqRestore(int servantID, Callback done) = 0;
  virtual void reqLeave(Callback done) = 0;
  // Opens the event's shop over `parent`; `closed` runs when it has gone.
  virtual void openShop(Node parent, Callback closed) = 0;

  // An event whose server pushes the other players' fights needs no poll: `changed` runs after each push
  // that the model has taken, while `owner` lives.
  virtual bool polls() const { return true; }
  virtual void listen(Node /*owner*/, Callback /*changed*/) {}
  virtual void stopListening() {}
  // Where the long connection tells of its return, `reconnected` runs while `owner` lives.
  virtual void onReconnect(Node /*owner*/, Callback /*reconnected*/) {}
};

}  // namespace boss
