/*
 * Builds one player's siege, works out which generals have fallen by now, and ranks generals and
 * attackers. siegeOf() is the way in: it fills the siege once, on the first request that carries
 * an area, and settles it against the clock on each call. The rankings, currentRound() and
 * fightingEnd() rely on what settle() left in failTime, winCamp and winRound, so they need a siege
 * fresh from siegeOf(). Generals are ordered by damage taken, least first, and attackers by damage
 * caused, most first.
 */
#include "server/chuHanBattle/siege.hpp"

#include <algorithm>

#include "server/account.hpp"
#include "server/cards/players.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server::chuHan {
namespace {

constexpr int generalsPerCamp = 10, fighterCount = 40;
constexpr int64_t firstGeneral = 42700, firstFighter = 43000, ownHurt = 45;
// Titles that some generals wear.
constexpr int titles[] = {192, 270, 2381};

// Round by round the line moves up; the fourth round leaves only the player's camp standing.
constexpr Round plan[rounds] = {{1, 0, 16, 1}, {2, 0, 12, 1}, {3, 0, 6, 1}, {4, 0, 3, 1}, {5, 0, 1, 2}};

std::vector<int64_t> areasOfCamp(int camp) {
  std::vector<int64_t> areas;
  for (int64_t area = camp; area <= 8; area += 2) areas.push_back(area);
  return areas;
}

void make(Call& call, Siege& siege) {
  const int64_t ownArea = call["areaType"].integer();
  siege.ownCamp = campOfArea(ownArea);
  for (const int camp : {1, 2}) {
    const std::vector<int64_t> areas = areasOfCamp(camp);
    const bool isOwnCamp = camp == siege.ownCamp;
    for (int i = 0; i < generalsPerCamp; ++i) {
      // Camp 1 gets ids 42800 to 42809 and camp 2 gets 42900 to 42909; the two ranges stay apart
      // while a camp has at most 100 generals.
      const int64_t userID = firstGeneral + camp * 100 + i;
      // Damage starts lower and rises more slowly in the player's camp, 40 to 121 against 60 to
      // 159. The plan cuts the standing to 16, 12, 6 and 3, and the last three have 40, 49 and 58,
      // all of his camp, so round 4 decides. Other figures here can change the winner.
      siege.generals.push_back({.camp = camp,
                                .userID = userID,
                                .name = playerName(userID),
                                .areaType = areas[static_cast<size_t>(i) % areas.size()],
                                .hurt = isOwnCamp ? 40 + 9 * i : 60 + 11 * i,
                                .hits = isOwnCamp ? 12 + 3 * i : 18 + 4 * i});
    }
  }
  // The player stands in for one of his camp's generals.
  if (holdsCertificate(call)) {
    // Generals lie camp by camp, ten each, so this is the second of his camp: index 1 for camp 1,
    // index 11 for camp 2. His damage of 45 replaces 49, which keeps him among the last three.
    General& own = siege.generals[static_cast<size_t>((siege.ownCamp - 1) * generalsPerCamp + 1)];
    own = {.camp = siege.ownCamp,
           .userID = call.account.userID,
           .name = call.account.nickName,
           .areaType = ownArea,
           .hurt = ownHurt,
           .hits = 14,
           .isOwn = true};
  }
  siege.causeHurt = holdsRight(call) ? 126 : 0;
  siege.isMade = true;
}

std::vector<General*> living(Siege& siege) {
  std::vector<General*> rows;
  for (General& general : siege.generals) {
    if (!general.failTime) rows.push_back(&general);
  }
  tablelib::bubbleSort(rows, [](const General* a, const General* b) { return a->hurt < b->hurt; });
  return rows;
}

// Works the eliminations out afresh, so that a walk may move the clock either way.
void settle(Siege& siege) {
  for (General& general : siege.generals) general.failTime.reset();
  siege.winCamp = siege.winRound = 0;
  // A siege not yet made has no generals. Without this return its first ended round would count as
  // decisive, since no camp is left standing.
  if (siege.generals.empty()) return;
  for (const Round& round : roundsOf(dates())) {
    // A round has ended in the very second of its outTime; currentRound() draws the line at the
    // same point.
    if (round.outTime > now()) break;
    // The list is taken once a round, before any mark is set, so places do not shift while
    // generals drop out.
    std::vector<General*> standing = living(siege);
    for (int place = 1; place <= std::ssize(standing); ++place) {
      // Kind 1 with the line at 16 drops places 17 to 20; kind 2 with 1 drops place 1 alone.
      const bool isOut = round.kind == 1 ? place > round.outNum : place == round.outNum;
      if (isOut) standing[static_cast<size_t>(place - 1)]->failTime = round.outTime;
    }
    std::set<int> camps;
    for (const General* general : living(siege)) camps.insert(general->camp);
    if (camps.size() <= 1) {
      siege.winCamp = camps.empty() ? 0 : *camps.begin();
      siege.winRound = round.roundID;
      return;
    }
  }
}

}  // namespace

Times dates() { return times("chuHanBattle"); }

std::vector<Round> roundsOf(const Times& dates) {
  std::vector<Round> made;
  const int64_t span = dates.aEnd - dates.aStart;
  for (int i = 0; i < rounds; ++i) {
    Round round = plan[i];
    // Multiplying before dividing keeps the rounding from adding up: a span of 1001 seconds ends
    // the rounds 200, 400, 600, 800 and 1001 seconds after aStart.
    round.outTime = dates.aStart + span * (i + 1) / rounds;
    made.push_back(round);
  }
  return made;
}

bool holdsRight(Call& call) {
  return call.account.props[participantVoucher] > 0 || call.account.props[generalCertificate] > 0;
}

bool holdsCertificate(Call& call) { return call.account.props[generalCertificate] > 0; }

Siege& siegeOf(Call& call) {
  Siege& siege = call.account.of<Siege>();
  // The camps are drawn once the player's server is known.
  if (!siege.isMade && call["areaType"].isPresent()) make(call, siege);
  settle(siege);
  return siege;
}

bool isOut(const General& general) { return general.failTime.has_value(); }

int campOfArea(int64_t areaType) { return areaType % 2 == 1 ? 1 : 2; }

std::vector<const General*> ranking(const Siege& siege) {
  std::vector<const General*> alive, fallen;
  for (const General& general : siege.generals) (isOut(general) ? fallen : alive).push_back(&general);
  tablelib::bubbleSort(alive, [](const General* a, const General* b) { return a->hurt < b->hurt; });
  tablelib::bubbleSort(fallen, [](const General* a, const General* b) {
    return *a->failTime != *b->failTime ? *a->failTime > *b->failTime : a->hurt < b->hurt;
  });
  return tablelib::combineArray(alive, fallen);
}

int generalPlace(const Siege& siege, int64_t userID) {
  const std::vector<const General*> rows = ranking(siege);
  for (int place = 1; place <= std::ssize(rows); ++place) {
    if (rows[static_cast<size_t>(place - 1)]->userID == userID) return place;
  }
  return 0;
}

const General* ownGeneral(const Siege& siege) {
  for (const General& general : siege.generals) {
    if (general.isOwn) return &general;
  }
  return nullptr;
}

General* generalOf(Siege& siege, int64_t userID) {
  for (General& general : siege.generals) {
    if (general.userID == userID) return &general;
  }
  return nullptr;
}

Value generalRow(const General& general) {
  // A standing general has no failTime, so a moment thirty days past the end of the activity goes
  // out in its place.
  const int64_t failTime = general.failTime.value_or(dates().iEnd + 30 * timelib::day);
  // The look comes from the user id, so a general keeps it from one answer to the next without its
  // being stored. Id 42800 divides by 4 and leaves 2 when divided by 3, so it wears the third
  // title.
  const Value look{{"figureID", 1 + general.userID % 6},
                   {"officeLV", 8 + general.userID % 10},
                   {"honorID", general.userID % 4 == 0 ? titles[general.userID % 3] : 0},
                   {"fashionID", 0}};
  return Value::list({general.camp, general.userID, general.name, general.areaType, general.hurt,
                      general.hits, failTime, look, 2'400'000 + general.userID % 97 * 13'000});
}

Value generalRows(const Siege& siege) {
  Value rows = Value::list();
  for (const General* general : ranking(siege)) rows.push(generalRow(*general));
  return rows;
}

int personalPlace(Call& call, const Siege& siege) {
  if (!holdsRight(call)) return 0;
  int place = 1;
  // Adds one for each fighter strictly above him, so a tie goes to the player. The forty figures
  // run from 330 down to 57; with 126 caused, thirty are above him and he stands at 31.
  for (int i = 0; i < fighterCount; ++i) place += 330 - 7 * i > siege.causeHurt ? 1 : 0;
  return place;
}

Value personalRows(Call& call, const Siege& siege) {
  Value rows = Value::list();
  const int own = personalPlace(call, siege);
  for (int i = 0, place = 1; i < fighterCount; ++place) {
    // His row takes a place but uses up no fighter: continue leaves i alone while the loop still
    // advances place, so the same fighter follows one place lower. Without a right own is 0, which
    // no place equals.
    if (place == own) {
      rows.push(Value::list(
          {siege.ownCamp, call.account.userID, call.account.nickName, call["areaType"], siege.causeHurt}));
      continue;
    }
    const int64_t userID = firstFighter + i;
    // Fighters alternate between the camps, so i / 2 counts within a camp and steps through its
    // four areas: fighter 5 is in camp 2 with area 6.
    const int camp = 1 + i % 2;
    const std::vector<int64_t> areas = areasOfCamp(camp);
    rows.push(Value::list(
        {camp, userID, playerName(userID), areas[static_cast<size_t>(i / 2) % areas.size()], 330 - 7 * i}));
    ++i;
  }
  return rows;
}

int currentRound(const Siege& siege) {
  // A decided siege stays at its winning round, however far the clock has moved on.
  if (siege.winRound != 0) return siege.winRound;
  int position = 1;
  for (const Round& round : roundsOf(dates())) {
    if (round.outTime > now()) return position;
    ++position;
  }
  return rounds;
}

int64_t fightingEnd(const Siege& siege) {
  const std::vector<Round> all = roundsOf(dates());
  return siege.winRound != 0 ? all[static_cast<size_t>(siege.winRound - 1)].outTime : all.back().outTime;
}

}  // namespace server::chuHan
