#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/server.hpp"

// The knockout's world: twelve alliances over four rounds, the player's in every one, and the war of the
// player's current match kept with its members' hit points.
namespace server::refute {

constexpr int type = 416, rounds = 4, alliances = 12;
constexpr int pStart = 14, pEnd = 22;  // the fighting hours of each round's day
constexpr int64_t bye = -999;
constexpr int leaderThreshold = 30, debateMinutes = 10;
extern const char* const calendar;

struct Member {
  int64_t userID = 0;
  std::string name;
  int post = 4;
  int64_t hp = 0;
  int figureID = 1, officeLV = 10;
};

struct Alliance {
  int64_t area = 0, id = 0;
  std::string name;
  int lv = 1;
  int64_t power = 0;
  std::vector<Member> members;
  std::array<int, 3> morale{};  // purchases of each kind

  bool isBye() const { return id == bye; }
};

struct Match {
  int roundID = 0;
  int64_t matchID = 0;
  int one = -1, two = -1;  // indices into the alliances; -1 a bye
  int result = 0;          // 0 open, 1 the first won, 2 the second
};

// A visit on the player's alliance, a foe, a report.
struct Knockout {
  std::vector<Alliance> alliances;  // [0] is the player's
  std::map<int64_t, int64_t> wealth;
  std::map<int64_t, int64_t> damage;  // by user id, in the current war
  std::vector<Value> reports, defends, foes;
  std::optional<int64_t> cachedRival;
  int64_t visitedID = 0, visitBegan = 0;
  std::map<int, bool> claimed;
  std::map<int64_t, int64_t> votes;  // by candidate
  int64_t votedFor = 0;
  int64_t lastKill = 0;
  std::string leaderKiller;
  bool isSeeded = false;
};

Knockout& knockoutOf(Call& call);
int64_t prepareEnd(int roundID);
int64_t fightEnd(int roundID);
// 0 before the first round's preparation ends.
int currentRound();
// Every match of a round, decided once its fighting has ended.
std::vector<Match> matchesOf(Call& call, int roundID);
// The player's alliance's match in a round; absent once it is out.
std::optional<Match> ownMatch(Call& call, int roundID);
int64_t roundsWon(Call& call, int allianceIndex);
int indexOf(Call& call, int64_t area, int64_t allianceID);
int64_t bloodOf(int post);
double percentLeft(const Alliance& alliance);
const Member* leaderOf(const Alliance& alliance);
Value moraleRows(const Alliance& alliance);

}  // namespace server::refute
