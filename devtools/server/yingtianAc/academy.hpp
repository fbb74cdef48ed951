#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/account.hpp"

namespace server::yingtianAc {

constexpr int bigType = 1, smallType = 16, actionProp = 3025;
constexpr const char* calendar = "yingtianAc";

struct Pupil {
  std::string name;
  int64_t learning = 0;
  int talent = 0;
};

struct Charges {
  int64_t count = 0, start = 0;

  // Up to the cap, one a period.
  void regrow(int64_t cap, int64_t period);
  // Spends one; a full pair starts regrowing now.
  void spend(int64_t cap);
  Value pair() const { return Value::list({count, start}); }
};

// One player's academy.
struct Academy {
  bool isStarted = false;
  int teacher = 1, cottage = 1;
  int64_t prestige = 0, highest = 0, action = 0;
  Charges events, lessons, outings;
  std::map<int, Pupil> students;
  int nextStudent = 1;
  bool isRankClaimed = false;
  std::set<int> claimedEvaluations;
  int eventIndex = 0, stage = 0;  // of the story under way; stage 0: none
  std::vector<int> cast;          // the students its placeholders name
  uint64_t draws = 0;

  // The regrown charges and the students' rows.
  Value studentRows() const;
  Value studentRow(int id) const;
  int64_t draw(int64_t low, int64_t high);
  // Adds learning, and with it prestige.
  void teach(int id, int64_t gain);
  void addPrestige(int64_t change);
  int admit();
};

Academy& academyOf(Account& account);
const Value& configuration();
bool isInHours();
// Refuses outside the daily hours of a running event.
void refuseClosed();

// Places from 1: rivals' prestige falls with the place.
int placeOf(int64_t prestige);
int64_t rivalPrestige(int place);

}  // namespace server::yingtianAc
