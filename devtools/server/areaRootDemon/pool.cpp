/*
 * Keeps the NPCs found for an account and deals out further ones. left counts what is still
 * undrawn of each kind, while entries holds what was found, taken or not; seed and draw lower the
 * one as they add to the other, and remainingRows adds them up again. poolOf seeds on first use,
 * which must precede draw, since an unseeded pool has nothing left to deal.
 */
#include "server/areaRootDemon/pool.hpp"

#include "server/cards/players.hpp"
#include "server/tables.hpp"
#include "util/mathlib.hpp"

namespace server::areaRootDemon {
namespace {

constexpr int64_t empressHP = 80'000'000, firstFinder = 31000;
constexpr int drawOrder[] = {3, 8, 5, 9, 2, 4, 10, 6, 7, 1};

int64_t fullHPOf(int npcID) {
  if (npcID == empressID) return empressHP;
  // Kinds above lastEnemyID have no hit points, so whether they are gone shows in isTaken, not in
  // hpLeft.
  return npcID <= lastEnemyID ? 1'200'000 + 300'000 * npcID : 0;
}

std::string npcName(int npcID) { return findRow("areaDemonNPC", "npcID", npcID)["npcName"].text(); }

}  // namespace

Value Entry::npcRow() const {
  return Value::list(
      {index, npcID, isTaken ? 0 : hpLeft, hpFull, isTaken ? taker : "", isTaken ? takerArea : 0});
}

Value Entry::intelRow() const {
  Value row = Value::list({index, npcID, npcName(npcID), hpLeft, hpFull, finder});
  // A taken entry has ten values and an open one six, so the length of the row differs with its
  // state.
  if (isTaken) row.push(taker).push(awards).push(orderKey).push(takerArea);
  return row;
}

void Pool::seed(int64_t ownArea) {
  isSeeded = true;
  for (int kind = 1; kind <= kinds; ++kind) left[kind] = kind == empressID ? 1 : kind <= lastEnemyID ? 3 : 2;
  // Adds an entry with the given share of its hit points left and takes it out of left. The
  // returned pointer is handed straight to taken, before another call adds to entries.
  const auto found = [&](int npcID, int finderID, double share) {
    Entry entry{
        .index = nextIndex++, .npcID = npcID, .hpFull = fullHPOf(npcID), .finder = playerName(finderID)};
    entry.hpLeft = int64_t(double(entry.hpFull) * share);
    // Any server the client names, a damaged one too, is counted round the twelve to one of them.
    for (int rival = 0; rival < 7 && entry.isEnemy(); ++rival) {
      const int64_t id = finderID + rival * 17;
      // The divisor grows from 2 to 8, so the rows come out in falling order of damage.
      entry.damage.push_back({id, 1 + (mathlib::wrapped(ownArea, 12) + rival) % 12, playerName(id),
                              (entry.hpFull - entry.hpLeft) / (rival + 2)});
    }
    entries.push_back(entry);
    --left[npcID];
    return &entries.back();
  };
  found(empressID, firstFinder, 0.62);
  found(4, firstFinder + 3, 0.8);
  found(6, firstFinder + 5, 0.35);
  found(9, firstFinder + 8, 1);
  const auto taken = [&](Entry* entry, int takerID, Value awards) {
    entry->isTaken = true;
    entry->hpLeft = 0;
    entry->taker = playerName(takerID);
    // Taker 31040 leaves 8 when divided by 12 and so belongs to area 9.
    entry->takerArea = 1 + takerID % 12;
    entry->awards = awards;
    entry->orderKey = takerID;
  };
  taken(found(3, firstFinder + 11, 0), firstFinder + 40,
        Value::fromJson("[[1, 80, 0, 260], [1, 81, 0, 260], [2, 2301, 0, 1]]"));
  taken(found(8, firstFinder + 12, 1), firstFinder + 52, Value::fromJson("[[2, 1, 0, 2], [2, 13, 0, 1]]"));
  taken(found(5, firstFinder + 13, 0), firstFinder + 47, Value::list());
  // Runs after the last call of taken, so that each taken entry gets its notice.
  for (const Entry& entry : entries) {
    if (entry.isTaken)
      notices.push(Value::list({entry.taker, 0, entry.npcID, entry.awards, entry.takerArea}));
  }
  score = 8600;
  shop.points = 900;
}

Entry* Pool::find(int index) {
  for (Entry& entry : entries) {
    if (entry.index == index) return &entry;
  }
  return nullptr;
}

Entry* Pool::draw(const std::string& finder, int64_t) {
  // One round through the order at most, so an exhausted pool ends in nullptr instead of an
  // endless loop. draws is kept between calls: if one call succeeds on 3, the next starts at 8.
  for (size_t tries = 0; tries < std::size(drawOrder); ++tries) {
    const int npcID = drawOrder[size_t(draws++) % std::size(drawOrder)];
    if (npcID == empressID) {
      // The empress is never dealt a second time; drawing her hands back the existing entry while
      // nobody has taken her, and otherwise the search goes on.
      for (Entry& entry : entries) {
        if (entry.npcID == empressID && !entry.isTaken) return &entry;
      }
      continue;
    }
    if (left[npcID] <= 0) continue;
    --left[npcID];
    entries.push_back({.index = nextIndex++,
                       .npcID = npcID,
                       .hpLeft = fullHPOf(npcID),
                       .hpFull = fullHPOf(npcID),
                       .finder = finder});
    return &entries.back();
  }
  return nullptr;
}

int64_t Pool::aliveCount() const {
  int64_t count = 0;
  for (const Entry& entry : entries) count += entry.isTaken ? 0 : 1;
  return count;
}

Value Pool::remainingRows() const {
  Value rows = Value::list();
  for (int kind = 1; kind <= kinds; ++kind) {
    Value row = Value::list({kind, npcName(kind), 0, 0});
    if (kind != empressID) {
      // Alive means undrawn or found but not taken: with 3 of a kind and 1 found, 2 + 1 still
      // gives 3, and 2 once that one is taken.
      int64_t alive = left.at(kind);
      for (const Entry& entry : entries) alive += entry.npcID == kind && !entry.isTaken ? 1 : 0;
      rows.push(row.push(alive));
      continue;
    }
    const Entry* empress = nullptr;
    for (const Entry& entry : entries) empress = entry.npcID == empressID ? &entry : empress;
    // A share of the full hit points, about 62 after seeding; without an entry she counts as
    // unhurt at 100.
    const double percent = empress ? double(empress->hpLeft) / double(empress->hpFull) * 100 : 100;
    row.push(empress && empress->isTaken ? 0.0 : percent);
    if (empress && empress->isTaken) row.push(empress->taker).push(empress->takerArea);
    rows.push(row);
  }
  return rows;
}

Pool& poolOf(Account& account, int64_t ownArea) {
  Pool& pool = account.of<Pool>();
  if (!pool.isSeeded) pool.seed(ownArea);
  return pool;
}

}  // namespace server::areaRootDemon
