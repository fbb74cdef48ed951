/*
 * Keeps the reveals by slot, each stamped with its round, and counts the beauties left. Full reads
 * from the server and the player's own reveals both write here, while others' new finds are also
 * set aside for animation.
 */
#include "scene/active/findChouheung/board.hpp"

#include <algorithm>

namespace findChouheung {

void Board::read(const Value& info, const Value& rows, int totalNum, int64_t ownID) {
  round = {std::max(info[1].asInt(1), 1), info[2].integer()};
  beautiesNum = std::max(totalNum - rows.size(), 0);
  addFindList.clear();
  for (const Value& row : rows) {
    const Entry fresh{row[1].asInt(), row[2].asInt(), row[3].integer(), round.number};
    const Entry* old = entry(fresh.slot);
    // Before the header has first shown a round nothing is set aside, or the whole board would
    // count as new.
    if (oldRound != 0 && (!old || (old->round != round.number && old->revealer != ownID)))
      addFindList[fresh.slot] = fresh;
    findList_[fresh.slot] = fresh;
  }
}

void Board::revealOne(int slot, int level, int64_t ownID) {
  beautiesNum = std::max(beautiesNum - 1, 0);
  findList_[slot] = {slot, level, ownID, round.number};
}

std::vector<TenRow> Board::revealTen(std::vector<TenRow> rows, int64_t ownID) {
  std::ranges::sort(rows, {}, &TenRow::level);
  beautiesNum = std::max(beautiesNum - static_cast<int>(rows.size()), 0);
  for (const TenRow& row : rows) {
    findList_[row.slot] = {row.slot, row.level, ownID, round.number};
    addMyFind.insert(row.slot);
  }
  return rows;
}

// Round numbers are at least 1, so an `oldRound` of 0 makes the first call return true.
bool Board::takeRound() { return std::exchange(oldRound, round.number) != round.number; }

bool Board::isRevealed(int slot) const {
  // An entry left over from an earlier round counts as covered.
  const Entry* found = entry(slot);
  return found && found->round == round.number;
}

const Entry* Board::entry(int slot) const {
  const auto found = findList_.find(slot);
  return found == findList_.end() ? nullptr : &found->second;
}

}  // namespace findChouheung
