#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/calendar.hpp"
#include "server/server.hpp"

// One player's view of the two-camp siege: the group's generals in two camps, the rounds that eliminate
// them by damage taken, and the player's own part as a general and as an attacker.
namespace server::chuHan {

constexpr int siegeType = 427;
constexpr int participantVoucher = 4270, generalCertificate = 4271;
constexpr int rounds = 5;

struct General {
  int camp = 0;
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0;
  int64_t hurt = 0, hits = 0;
  std::optional<int64_t> failTime;
  bool isOwn = false;
};

struct Round {
  int roundID = 0;
  int64_t outTime = 0;
  int outNum = 0;
  int kind = 1;  // 1 every general below the line, 2 the one at that rank
};

struct Siege {
  bool isMade = false;
  int ownCamp = 1;
  std::array<std::string, 2> campNames{"汉军", "楚军"};
  bool isRenamed = false;
  std::vector<General> generals;
  int settledRounds = 0;
  int winCamp = 0, winRound = 0;
  int64_t causeHurt = 0;
  std::optional<General> rival;
  std::optional<int64_t> visitedGeneral;  // user id of the general of the running visit
  std::set<int> claimed;                  // by reward type
  std::vector<Value> myDefends, campDefends;
};

Times dates();
std::vector<Round> roundsOf(const Times& dates);
// The player's siege, with the rounds that have ended applied.
Siege& siegeOf(Call& call);
bool holdsRight(Call& call);
bool holdsCertificate(Call& call);

// Living first by damage taken, then the eliminated, newest first.
std::vector<const General*> ranking(const Siege& siege);
// 0 when not ranked.
int generalPlace(const Siege& siege, int64_t userID);
const General* ownGeneral(const Siege& siege);
General* generalOf(Siege& siege, int64_t userID);
bool isOut(const General& general);
int campOfArea(int64_t areaType);

Value generalRow(const General& general);
Value generalRows(const Siege& siege);
// The players ranked by damage caused, with the player among them when he has a right.
Value personalRows(Call& call, const Siege& siege);
int personalPlace(Call& call, const Siege& siege);

// The first round still to end; its position among the rounds, 1 on.
int currentRound(const Siege& siege);
// The round of the win, else the last.
int64_t fightingEnd(const Siege& siege);

}  // namespace server::chuHan
