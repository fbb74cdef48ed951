#pragma once

#include <map>
#include <optional>
#include <set>

#include "model/allianceFight/fightStream.hpp"
#include "server/server.hpp"

// The tournament as the stand-in plays it: twenty-three alliances of twelve servers meet in seven promotion
// races and three knockout races. Every result is a battle resolved by the client's own rules, from the
// line-ups that the replay request sends; only the player's dispatch changes them.
namespace server::war {

constexpr int type = 404;
constexpr const char* calendar = "war";
constexpr int64_t byeID = -999;

struct Alliance {
  int index = 0;  // 0 is the player's
  int64_t area = 0, id = 0;
  std::string name;
  int level = 1;
  int64_t popularity = 0;
  std::string leader;
};

// One of the player's dispatches.
struct Dispatch {
  int servantID = 0, skinID = 0;
  int64_t power = 0;
  allianceFight::Plan plan;
  int64_t planTime = 0;
};

// What the player did in the tournament.
struct Record {
  std::map<int, Dispatch> dispatches;  // by warID
  std::set<int> claimedWins;           // warIDs whose points were taken
  std::optional<int> admired;          // an alliance's index
  std::set<int> claimedAdmires;
  int64_t integral = 0;
  std::map<int, int64_t> exchanges;
};

struct Race {
  int warID = 0;
  bool isKnockout = false;
  int64_t start = 0;
  int64_t points = 0;
  bool isSettled() const;  // its result time has come
  int64_t lock() const;
};

struct Match {
  int64_t matchID = 0;
  int warID = 0;
  int first = 0, second = -1;  // alliance indexes; -1 a bye
  int winner = -1;             // -1 while not settled
};

Record& recordOf(Call& call);
bool takesPart(Call& call);
std::vector<Alliance> alliances(Call& call);
std::vector<Race> races();
std::optional<Race> raceOf(int warID);
int finalists();

// The matches of a race, known once its pairing is; results filled in once settled.
std::vector<Match> matchesOf(Call& call, int warID);
std::optional<Match> matchByID(Call& call, int64_t matchID);
std::optional<Match> matchOf(Call& call, int warID, int alliance);

// Positional battle sides: {area, id, name, level, members, look}.
Value sideOf(Call& call, int alliance, int warID);
Value byeSide();
// The join rows of the player's alliance for a race.
Value joinRows(Call& call, int warID);

int64_t winsOf(Call& call, int alliance, bool promotionOnly);
// All alliances by wins; the promotion ranking counts promotion races only.
std::vector<int> ranking(Call& call, bool promotionOnly);
// The knockout seeds by place, once the promotion is settled.
std::vector<int> seeds(Call& call);
// 1 champion ... N; 0 outside the finalists. Before a knockout ends, the seed.
int finalPlace(Call& call, int alliance);
int64_t totalPower(Call& call, int alliance);

Value rankRow(Call& call, int alliance, bool promotionOnly);

}  // namespace server::war
