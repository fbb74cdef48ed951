#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/server.hpp"

// The last stand of one player's world: the alliances of the group, their members' round scores, and the
// eliminations that the schedule has run.
namespace server::jueDiYaMen {

// What tells the two releases apart here.
struct Edition {
  int activeType;
  const char* calendar;
  const char* schedule;
  const char* allianceAward;
  // The first release's own reply shapes for the servant on duty, the foe's servants and the notices.
  bool hasOwnShapes = false;
};

extern const Edition firstEdition, secondEdition;

struct Member {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int64_t allianceID = 0;
  int post = 4;
  int64_t score = 0;
  int64_t outRank = 0;  // 0 while surviving

  bool survives() const { return outRank == 0; }
};

struct Alliance {
  int64_t areaType = 0, allianceID = 0;
  std::string name;
  int64_t strength = 0;
  int64_t outRank = 0;
};

struct Stand {
  const Edition* edition = nullptr;
  bool isSeeded = false;
  std::vector<Member> members;
  std::vector<Alliance> alliances;
  size_t eliminations = 0;  // of the schedule, already run
  bool isPersonClaimed = false, isAllianceClaimed = false;
};

// Three eliminations spread over the days of play.
Value scheduleOf(const Edition& edition);

// The asker's world, with every elimination that is due run.
Stand& standOf(Call& call, const Edition& edition);
Member* memberOf(Stand& stand, int64_t areaType, int64_t userID);
Member& ownMember(Call& call, Stand& stand);
// For walks: the player's round score in each last stand he has entered; false when there is none.
bool setOwnScore(Account& account, int64_t score);
// Survivors by score, best first.
std::vector<const Member*> survivors(const Stand& stand);
// Alliances with survivors, by their best member's score.
std::vector<const Alliance*> livingAlliances(const Stand& stand);
bool isDecided(const Stand& stand);
// At elimination, or among the survivors.
int64_t placeOf(const Stand& stand, const Member& member);

// The end awards: by the own place, and by the own alliance's place and the player's post.
Value claimPerson(Call& call, const Edition& edition);
Value claimAlliance(Call& call, const Edition& edition);

Value personRow(const Member& member, int64_t place);
// Both releases' layouts: strength in field 6 of the first, 7 of the second; member counts in 8.
Value allianceRow(const Stand& stand, const Alliance& alliance, int64_t place);
// Survivors, numbered from 1.
Value rankPart(const Stand& stand, size_t first = 0, size_t count = SIZE_MAX);
Value allianceRankPart(const Stand& stand);
Value outLists(const Stand& stand);
// The entry's `info` row of the player's duels, and whom the player last challenged.
Value duelInfo(Call& call, const Edition& edition);
Value lastChallengeOf(Call& call, const Edition& edition);
// `gameOver` and `md5`, which every wrapped answer carries.
Value withState(const Stand& stand, Value answer);

}  // namespace server::jueDiYaMen
