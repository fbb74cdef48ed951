#pragma once

#include <map>
#include <string>
#include <vector>

#include "server/server.hpp"

namespace server::country {

struct Member {
  int64_t userID = 0, server = 0;
  std::string name;
  int post = 0;
  int64_t contribution = 0, power = 0;
  bool isKicked = false;
};

struct Edict {
  int kind = 0, state = 0;  // 1 running, 3 handled
  int64_t endTime = 0, tribute = 0;
  std::string text;
};

struct Fief {
  int64_t id = 0;
  std::string name, monarch, declaration;
  int64_t monarchServer = 1, figureID = 1, members = 0, wealth = 0;
  std::map<int, int> welfare;
};

// The fiefs of the group as one player sees them, and his standing among them.
struct Realm {
  std::vector<Fief> fiefs;
  int64_t countryID = 0;
  int isLeader = 0;  // 1 monarch, 2 member
  int64_t lockedUntil = 0;
  std::map<int64_t, int64_t> barredUntil;
  int noticeKind = 0;  // 3 expelled, 4 dissolved, shown once
  std::string noticeMonarch, noticeFief;
  std::string password;
  std::vector<Member> roster;
  std::map<int, std::string> postNames;
  std::map<int, Edict> edicts;
  int64_t issuesLeft = 2, lastIssue = 0;
  std::vector<Value> notices;
  // Edicts of his monarch, while a member.
  std::vector<Edict> owed;
  // While a member: his monarch gives him a post an hour after he joins, and he is told of it once.
  int64_t appointedAt = 0;
  bool isPostTold = false;

  static Realm& of(Call& call);
  Fief* find(int64_t id);
  Fief* own() { return find(countryID); }
  Value fiefRows() const;
  Value holderRows() const;
  Value holderNames() const;
  Value postNameRows() const;
  Member* member(int64_t userID, int64_t server);
};

// Makes the player the monarch of a fief of his own, with a few seats filled, for walks.
int64_t crown(Account& account, const std::string& fiefName);

}  // namespace server::country
