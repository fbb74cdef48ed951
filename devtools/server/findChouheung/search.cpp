/*
 * Keeps one shared board of numbered slots that rivals uncover as the clock moves. search() brings
 * the board up to now before handing it out, so a caller sees the finds that fell due since the
 * last call. Finding the round's target adds a notice and starts a new round on an empty board.
 * Target, levels and search order follow from the slot and round numbers, so nothing random has to
 * be stored.
 */
#include "server/findChouheung/search.hpp"

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::findChouheung {
namespace {

constexpr int firstRivalID = 20300, rivalCount = 12;

int setting(int index) { return configuration()["otherConfig"][index].asInt(); }
int totalNum() { return setting(1); }
int64_t roundLength() { return setting(2) * int64_t{3600}; }
int64_t rivalPace() { return setting(4) * int64_t{3}; }

std::string findTime(int64_t at) { return timelib::formatStamp(at) + ".000"; }

// What a rival's find paid: the target's first group and its sure awards.
Value targetAwards() {
  const Value row = configuration()["beautyConfig"][1][2];
  Value awards = Value::list();
  for (const Value& award : row[1][1]) awards.push(award);
  for (const Value& award : row[2]) awards.push(award);
  return awards;
}

}  // namespace

Value configuration() { return fixedAnswer("020102-25-2"); }

Search& search() {
  static Search board;
  board.catchUp();
  return board;
}

void Search::startRound(int64_t at) {
  ++round_;
  roundStart_ = lastRival_ = at;
  revealed_.clear();
}

void Search::catchUp() {
  if (round_ == 0 || now() >= roundStart_ + roundLength() || now() < roundStart_) startRound(now());
  const int target = (round_ * 37) % totalNum() + 1;
  // Rivals leave at least one slot hidden, however long nobody looks.
  while (lastRival_ + rivalPace() <= now() && std::ssize(revealed_) < totalNum() - 1) {
    lastRival_ += rivalPace();
    // Rivals come upon the target only once a fifth of the board is open, so that a round lasts a while.
    const bool mayFind = std::ssize(revealed_) >= totalNum() / 5;
    for (int slot : nextHidden(totalNum())) {
      if (slot == target && !mayFind) continue;
      const int64_t rival = firstRivalID + slot % rivalCount;
      // reveal starts a new round here, so target and mayFind no longer hold and the catching up
      // ends.
      if (slot == target) return void(reveal(slot, rival, playerName(rival), targetAwards()));
      revealed_[slot] = {levelAt(slot), rival};
      break;
    }
  }
}

int Search::levelAt(int slot) const {
  if (slot == (round_ * 37) % totalNum() + 1) return 1;
  const int draw = (slot * 53 + round_ * 11) % 100;
  // Slot 1 in round 1 draws 53 + 11 = 64 and, unless it is the target, gets level 5.
  return draw < 4 ? 2 : draw < 20 ? 3 : draw < 50 ? 4 : 5;
}

int Search::reveal(int slot, int64_t userID, const std::string& name, const Value& awards) {
  const int level = levelAt(slot);
  revealed_[slot] = {level, userID};
  if (level == 1) {
    Value newest = Value::list({Value::list({name, round_, awards, findTime(now()), userID})});
    for (const Value& older : notices_) newest.push(older);
    notices_ = newest;
    // Comes after the notice, which must carry the number of the round just ended.
    startRound(now());
  }
  return level;
}

std::vector<int> Search::nextHidden(int count) const {
  std::vector<int> slots;
  const int start = (round_ * 17) % totalNum();
  for (int step = 0; step < totalNum() && std::ssize(slots) < count; ++step) {
    // Steps of 7 reach each slot once as long as totalNum() is no multiple of 7.
    const int slot = (start + step * 7) % totalNum() + 1;
    if (!isRevealed(slot)) slots.push_back(slot);
  }
  return slots;
}

Value Search::rows() const {
  Value list = Value::list();
  for (const auto& [slot, reveal] : revealed_) list.push(Value::list({slot, reveal.level, reveal.revealer}));
  return list;
}

}  // namespace server::findChouheung
