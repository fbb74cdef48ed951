/*
 * Keeps the state of a player's academy and the rules by which it changes. academyOf hands out the
 * record of an account, sets it up on first use and regrows its three charges each time, so
 * callers see current counts. Students arrive through admit, and what they learn passes through
 * teach into prestige, whose peak is kept apart. Random values come from a generator stored in the
 * academy, which moves on with each draw.
 */
#include "server/yingtianAc/academy.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/server.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server::yingtianAc {
namespace {

constexpr int openHour = 8, closeHour = 22, rankedPlaces = 100;
constexpr int64_t startingAction = 12, startingProps = 5;

const char* const surnames[] = {"沈", "顾", "陆", "谢", "苏", "裴", "柳", "韩", "杜", "程", "岳", "秦"};
const char* const givenNames[] = {"文远", "子衿", "明轩", "怀瑾", "清辞", "云起", "致远", "景行",
                                  "书衡", "慕白", "知秋", "承业", "少游", "维桢", "彦昭", "思齐"};

std::string studentName(int id) {
  return concat(surnames[(id * 7) % std::size(surnames)],
                givenNames[(id * 5 + id / 3) % std::size(givenNames)]);
}

const Value& base() { return configuration()["base"]; }

}  // namespace

// Only whole periods are credited and start moves by just that much, so a part-grown charge is
// kept: count 2, cap 5, period 600 and 1300 elapsed give count 4 with 100 still running.
void Charges::regrow(int64_t cap, int64_t period) {
  if (count >= cap || period <= 0) return;
  const int64_t grown = std::max<int64_t>(now() - start, 0) / period;
  count = std::min(cap, count + grown);
  start += grown * period;
}

void Charges::spend(int64_t cap) {
  // Compares the count before the decrement: at 5 of 5 the clock restarts, at 4 of 5 the running
  // period goes on. Callers check beforehand that one is left.
  if (count-- >= cap) start = now();
}

Value Academy::studentRow(int id) const {
  const Pupil& pupil = students.at(id);
  return Value::list({id, pupil.name, pupil.learning, pupil.talent});
}

Value Academy::studentRows() const {
  Value rows = Value::list();
  for (const auto& [id, pupil] : students) rows.push(studentRow(id));
  return rows;
}

// Both bounds can be drawn: 3 to 7 takes the remainder by 5. The unsigned product wraps, which is
// well defined, and the shift drops the low bits, which repeat soonest in such a generator.
int64_t Academy::draw(int64_t low, int64_t high) {
  draws = draws * 6364136223846793005ULL + 1442695040888963407ULL;
  return high <= low ? low
                     : low + static_cast<int64_t>((draws >> 33) % static_cast<uint64_t>(high - low + 1));
}

void Academy::teach(int id, int64_t gain) {
  const auto found = students.find(id);
  if (found == students.end()) return;
  found->second.learning += gain;
  addPrestige(gain);
}

void Academy::addPrestige(int64_t change) {
  prestige = std::max<int64_t>(prestige + change, 0);
  highest = std::max(highest, prestige);
}

int Academy::admit() {
  const Value& talents = configuration()["talent"];
  const Value& talent = talents[static_cast<int>(draw(1, talents.size()))];
  const int id = nextStudent++;
  students[id] = {studentName(id), talent[3].integer(), talent[1].asInt()};
  addPrestige(talent[3].integer());
  return id;
}

Academy& academyOf(Account& account) {
  Academy& academy = account.of<Academy>();
  if (!std::exchange(academy.isStarted, true)) {
    // The seed has to be set before admit runs below, since admit draws a talent.
    academy.draws = static_cast<uint64_t>(account.userID);
    academy.action = startingAction;
    academy.events = {2, now() - 600};
    academy.lessons = {3, now() - 1200};
    academy.outings = {3, now() - 1200};
    const int firstStudents = configuration()["teacherHouseLv"][1][2].asInt();
    for (int added = 0; added < firstStudents; ++added) academy.admit();
    if (account.props[actionProp] < 1) account.props[actionProp] = startingProps;
  }
  academy.events.regrow(base()[3].integer(), base()[4].integer());
  academy.lessons.regrow(base()[5].integer(), base()[6].integer());
  academy.outings.regrow(base()[7].integer(), base()[8].integer());
  return academy;
}

const Value& configuration() {
  static const Value record = fixedAnswer("020102-1-16");
  return record;
}

void refuseClosed() {
  if (!times(calendar).isRunningWithin(openHour, closeHour)) refuse("不在活动时间内");
}

int64_t rivalPrestige(int place) { return 30000 / (place + 4); }

int placeOf(int64_t prestige) { return placeAmong(rankedPlaces, prestige, rivalPrestige); }

}  // namespace server::yingtianAc
