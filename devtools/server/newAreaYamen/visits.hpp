#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/server.hpp"
#include "util/rng.hpp"

// The yamen contests of one player: visits, duels fought with the client's arithmetic, and the notices and
// records around them.
namespace server::yamen {

// The kinds of visit and of buff as the answers number them.
enum class FightType : int { none = 0, arrest = 1, revenge = 2, challenge = 3, extraArrest = 4, chase = 5 };
enum class BuffType : int { none = 0, attack = 1, skill = 2, hitPoints = 3 };

// The props that visits and protections spend.
namespace prop {
constexpr int ticket = 45, extraVisit = 46, chaseTicket = 115, protectCharm = 1788;
}

constexpr int normalTimes = 4, extraTimes = 2, onShow = 3;

struct RosterServant {
  int servantID = 0, lv = 60, honorID = 1, skinID = 0;
  int64_t hp = 0;
  double totalAttr = 0;
  int critLevel = 0, critAddLevel = 0;
  bool isBeaten = false;

  Value card() const;
};

// A player whose yamen is visited.
struct Foe {
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0;
  int64_t allianceID = 0;
  int64_t score = 0;
  std::vector<RosterServant> roster;
  // The morale of the foe's side, in percent, where a contest has one.
  double fightAdd = 0, skillAdd = 0, hpAdd = 0;
};

// The buff on sale at one level, in percent.
struct BuffOffer {
  BuffType type = BuffType::none;
  double value = 0;
};

// The foe last challenged; user id 0 when there is none.
struct LastChallenge {
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0;

  bool isEmpty() const { return userID == 0; }
};

// A protection given today.
struct Protection {
  int servantID = 0;
  std::string name;  // of the protected player
  int64_t areaType = 0;
};

struct Visit {
  FightType type = FightType::arrest;
  int servantID = 0;
  int lv = 60, honorID = 1;
  double totalAttr = 0;
  int critLevel = 0, critAddLevel = 0;
  int64_t hp = 0, maxHP = 0;
  double fightAdd = 0, skillAdd = 0;
  int64_t battleIndex = 0;
  int buyLevel = 0;
  std::vector<BuffOffer> buffs;
  Foe foe;
  int kills = 0;
  std::array<int, onShow> shown{-1, -1, -1};  // roster positions; -1 is an empty slot
};

// One player's part in one yamen contest.
struct Contest {
  int fightTimes = 0;
  int64_t nextFightTime = 0;
  int64_t score = 1260;
  std::optional<Visit> visit;
  FightType lastType = FightType::none;
  std::vector<int> hadFightList;
  int64_t lastCombo = 0;
  bool haveReceive = true;
  LastChallenge lastChallenge;
  std::vector<Protection> protections;
  std::vector<Value> notices, defends, enemies;
  Value killInfo;
  int noReadVisitNum = 3;
  int64_t day = 0;  // of the day's counts
  rng::Generator chance{409};
};

// The record of the asker's contest; the day's counts start afresh at midnight.
Contest& contestOf(Call& call);
int64_t starOf(Account& account);
void setStar(Account& account, int64_t star);

// The foe of a user id, the same on every call.
Foe foeOf(int64_t userID, int64_t areaType);
// A stand-in player of a server, numbered 30000 on by hundreds of the server; the sums are held at the ends
// of the range, so that any server the client names, a damaged one too, gives an id without overflow.
int64_t visitorOf(int64_t areaType, int64_t offset);
// Someone of another server of the group.
Foe rivalOf(Call& call, Contest& contest);
bool isOwnArea(Call& call, int64_t areaType);

// Starts the visit and, where a contest has them, fights the protectors of its foe; gives their rows.
Value startVisit(Call& call, Contest& contest, FightType type, int servantID, Foe foe,
                 bool hasProtectors = true);
// Fights the servant on show in a slot; gives the duel answer.
Value fightSlot(Call& call, Contest& contest, int slot);
// Fights the rest of the visit, buying the buff level on the way where it can.
Value fightAll(Call& call, Contest& contest, int autoBuyLevel);
Value buyBuff(Call& call, Contest& contest, int level);
// The award of the kill streak reached, drawn once a streak.
Value comboAward(Call& call, Contest& contest);
// Sends the called servant, for a charm, to protect the called player: each servant once a day.
Value addProtection(Call& call, Contest& contest);

// The answer parts of a running visit.
Value servantPart(const Visit& visit);
Value infoPart(const Visit& visit);
Value enemyPart(const Visit& visit);

// The notice, defence and enemy rows that the world starts with.
void fillWorld(Call& call, Contest& contest);
int64_t proposedServant(Call& call, const Contest& contest);

}  // namespace server::yamen
