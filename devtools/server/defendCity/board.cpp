/*
 * Plays a board walk round 30 wall squares: move spends stamina, raises the wall it lands on, sets
 * off any event there and pays achievements once the summed defence reaches them. Events are added
 * by growEvents as time passes. Callers check stamina and call growEvents themselves, as move does
 * neither.
 */
#include "server/defendCity/board.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/tables.hpp"

namespace server::defendCity {
namespace {

enum EventKind { raise = 1, lower, gift };
enum Setting { initialEvents = 2, maxEvents, eventInterval };

int setting(Setting which) { return configuration()["config"][static_cast<int>(which)].asInt(); }

}  // namespace

Value configuration() { return fixedAnswer("020102-1-15"); }

Board::Board() : lastEventTime(now()) {
  for (int index = 0; index < squares; ++index) walls_[index] = (index * 3 + 2) % 4;
  for (int count = setting(initialEvents); count > 0; --count) addEvent();
}

Value Board::move(Account& account) {
  --stamina;
  const int pips = static_cast<int>(chance_.between(1, 6));
  // Taken before the landing raises a wall, so the move that completes the city still plays its
  // event.
  const bool isAllTop = std::ranges::count(walls_, topLevel) == squares;
  // Squares count from 1, hence the shift by one around the remainder: 5 pips from 28 give 32 % 30
  // + 1 = 3.
  square_ = (square_ + pips - 1) % squares + 1;
  shift(square_, 1);
  const Value reached = reachAchievements(account);

  // Extracting uses the event up, even when full walls leave it without effect.
  const auto met = events_.extract(square_);
  const Value event = met ? configuration()["event"][met.mapped()] : Value();
  int changed = 0;
  if (event[2] == gift) {
    account.grant(event[8]);
  } else if (met && !isAllTop) {
    changed = static_cast<int>(chance_.between(1, squares));
    shift(changed, event[2] == raise ? 1 : -1);
  }
  return Value::list({pips, square_, reached, event[1].asInt(), changed, reachAchievements(account),
                      defence(), isAllTop ? 1 : 0});
}

void Board::growEvents() {
  const int interval = setting(eventInterval);
  // Moves on by whole intervals, so the rest carries over: 1500 seconds at an interval of 600 try
  // two events and keep 300.
  for (; lastEventTime + interval <= now(); lastEventTime += interval) addEvent();
}

int64_t Board::defence() const {
  const Value levels = configuration()["level"];
  int64_t total = 0;
  // Rows count from 1 and levels from 0.
  for (const int level : walls_) total += levels[level + 1][2].integer();
  return total;
}

Value Board::info() const {
  return Value::list({stamina, achievements_, Value::listOf(walls_), square_, now(), lastEventTime, 0});
}

Value Board::eventRows() const {
  Value rows = Value::list();
  for (const auto& [square, eventID] : events_) rows.push(Value::list({square, eventID}));
  return rows;
}

void Board::addEvent() {
  if (std::ssize(events_) >= setting(maxEvents)) return;
  int square = square_;
  // Ends only if a free square is left, so maxEvents must stay below 30.
  while (square == square_ || events_.contains(square))
    square = static_cast<int>(chance_.between(1, squares));
  events_[square] = static_cast<int>(chance_.between(1, configuration()["event"].size()));
}

void Board::shift(int square, int levels) {
  walls_[square - 1] = std::clamp(walls_[square - 1] + levels, 0, topLevel);
}

Value Board::reachAchievements(Account& account) {
  Value ids = Value::list();
  const Value rows = configuration()["achieve"];
  for (const Value& row : rows) {
    // Achievements already held are skipped, so the second call in a move lists only new ones.
    if (row[1].asInt() <= achievements_ || row[2].integer() > defence()) continue;
    achievements_ = row[1].asInt();
    account.grant(row[7]);
    ids.push(achievements_);
  }
  return ids;
}

}  // namespace server::defendCity
