#pragma once

#include "server/server.hpp"

// A cross-server event adds its row to a `tables/multiAreaConfig.json`, with its voucher prop as `voucherID`.
// "200200" then lists it, and the shared claim codes pay from its group's award tables.
namespace server::contest {

// The big type of every cross-server event.
constexpr int crossServerType = 9;

// The slots of an event's award states.
constexpr int areaAward = 1, personalAward = 2, joinAward = 3;

// The player's place among players or alliances.
constexpr int ownPlace = 5;

struct Entry {
  std::set<int> claimed;
  int64_t votedFor = 0, votedAt = 0;
};

Entry& entryOf(Account& account, int type);
const Value& configOf(int type);
bool holdsVoucher(Account& account, int type);
// Takes part in an alliance contest: a member of an alliance who holds the voucher.
bool isAllianceEntrant(Account& account, int type);
bool isAllianceContest(int type);
// Its activity's calendar.
std::string calendarOf(int type);
bool isSettled(int type);

// The event's servers in rank order. The asker's comes first of two, and second of more.
std::vector<int64_t> rankedAreas(int type, int64_t ownArea);
// Falls with the place.
int64_t scoreAt(int type, int place);
// Marks the slot and credits the rows, or refuses.
Value payOut(Call& call, int slot, const Value& reward);
// The last tier of the event's group that holds the place; absent when none does.
Value rewardOf(const std::string& table, int type, int place, std::optional<int> positionId = {});

// The alliance contests' part of the shared answers.
Value allianceStandings(Call& call);
Value claimAllianceAward(Call& call);

}  // namespace server::contest
