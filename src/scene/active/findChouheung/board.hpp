#pragma once

#include <map>
#include <set>
#include <vector>

#include "model/award.hpp"

namespace findChouheung {

// A revealed beauty. Entries of earlier rounds stay until their slot is revealed again.
struct Entry {
  int slot = 0, level = 0;
  int64_t revealer = 0;
  int round = 0;

  bool operator==(const Entry&) const = default;
};

struct Round {
  int number = 1;
  int64_t start = 0;
};

// One beauty of a reveal of ten.
struct TenRow {
  int slot = 0, level = 0;
  Awards awards;

  static TenRow from(const Value& row) { return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3])}; }
};

// The server's board, as the player last saw it.
class Board {
 public:
  // `rows` are [slot, level, revealer] of the current round.
  void read(const Value& info, const Value& rows, int totalNum, int64_t ownID);
  void revealOne(int slot, int level, int64_t ownID);
  // Sorts the rows target first and marks them for their animation.
  std::vector<TenRow> revealTen(std::vector<TenRow> rows, int64_t ownID);
  // The header takes in the round; false when it had already.
  bool takeRound();

  bool isRevealed(int slot) const;
  const Entry* entry(int slot) const;

  Round round;
  int oldRound = 0;  // the round that the header last showed; 0 before the first showing
  int beautiesNum = 0;
  std::map<int, Entry> addFindList;  // others' reveals still to animate
  std::set<int> addMyFind;           // own reveals of ten still to animate

 private:
  std::map<int, Entry> findList_;
};

}  // namespace findChouheung
