/*
 * Gives an account's field its starting blocks and turns blocks into rows for the client. fieldOf
 * seeds on first use, so its callers never meet an unseeded field. What lies at a place follows
 * from its coordinates through contentAt, and its hit points from areaImperialConfig through
 * fullHP.
 */
#include "server/areaImperial/field.hpp"

#include "server/cards/players.hpp"
#include "server/tables.hpp"

namespace server::areaImperial {
namespace {

constexpr int64_t firstRival = 36000;

}  // namespace

Value Block::gridRow(int x, int y) const {
  return Value::list({x, y, content, takerID, takerName, 0, 0, takerArea});
}

Value Block::enemyRow() const {
  return Value::list({content, hpLeft, takerID, takerName, fighters, takerArea});
}

// The sum modulo 20 picks the kind: below 11 is empty, 11 to 15 a guardian, the rest 8 to 10. At
// (1, 0) it is 7 + 0 + 2 * 3 = 13, so guardian 1 + 1 % 7 = 2.
int contentAt(int x, int y) {
  const int roll = (x * 7 + y * 13 + (x + 1) * (y + 3)) % 20;
  if (roll < 11) return 0;
  if (roll < 16) return 1 + (x + y) % lastGuardianID;
  return 8 + (x + 2 * y) % 3;
}

int64_t fullHP(int content) { return findRow("areaImperialConfig", "npcID", content)["maxBlood"].integer(); }

void Field::seed(int64_t ownArea) {
  isSeeded = true;
  const auto dig = [&](int x, int y) -> Block& {
    Block& block = dug[{x, y}];
    block.content = contentAt(x, y);
    block.hpLeft = fullHP(block.content);
    return block;
  };
  for (int x = 0; x < 6; ++x) dig(x, 0);
  dig(0, 1), dig(2, 1), dig(4, 2), dig(1, 3);
  // A guardian worn down and one killed by players of the server; a chest opened by one.
  for (auto& [place, block] : dug) {
    if (!block.isGuardian()) continue;
    for (int rival = 0; rival < 4; ++rival) {
      const int64_t id = firstRival + rival * 11 + place.first;
      // An eighth of what is left, not of the full amount, so the blows shrink: 800 falls to 700,
      // 613, 537 and 470.
      const int64_t blow = block.hpLeft / 8;
      block.hpLeft -= blow;
      block.damage.push_back({id, ownArea, playerName(id), blow});
      ++block.fighters;
    }
  }
  // Dug after the loop above, which would otherwise add its four rivals to this guardian too.
  Block& killed = dig(3, 4);
  killed.content = 3;
  killed.hpLeft = 0;
  killed.takerID = firstRival + 90;
  killed.takerName = playerName(killed.takerID);
  killed.takerArea = ownArea;
  killed.damage.push_back({killed.takerID, ownArea, killed.takerName, fullHP(3)});
  killed.fighters = 1;
  Block& opened = dig(5, 4);
  opened.content = 9;
  opened.takerID = firstRival + 91;
  opened.takerName = playerName(opened.takerID);
  opened.takerArea = ownArea;
  // A chest in sight that another player will open first, and a block that an ally will dig first.
  Block& raced = dig(1, 1);
  raced.content = 8;
  takenUnseen.insert({1, 1});
  // No block is stored here yet; dig creates it when the player asks for this place.
  dugUnseen.insert({5, 1});
}

Field& fieldOf(Account& account, int64_t ownArea) {
  Field& field = account.of<Field>();
  if (!field.isSeeded) field.seed(ownArea);
  return field;
}

}  // namespace server::areaImperial
