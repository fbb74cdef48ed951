/*
 * Holds the attack and recruit decisions as functions without state: the caller passes in
 * ammunition, times and answer rows and gets back a choice, a number or a text. initialWeapon
 * picks what is loaded, and fireCheck then judges each press against the stock held at that
 * moment. The power sums look generals up by id and pass over ids the table does not hold. Sums go
 * through mathlib, so that damaged numbers stay within the range of int64_t.
 */
#include "scene/active/raiseArmy/rules/attackRules.hpp"

#include <algorithm>

#include "scene/active/raiseArmy/rules/themes.hpp"
#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/text.hpp"

namespace raiseArmy {

constexpr int maxShots = 5, lastBackdrop = 7;

namespace {

// Where the last minutes of play begin; the minutes come from the configuration, a fraction too.
int64_t stopFrom(int64_t now, double stopMinutes) {
  return mathlib::added(now, secondsOfMinutes(stopMinutes));
}

}  // namespace

Weapon initialWeapon(const Ammunition& held) {
  // With nothing held at all the cannon is still chosen, so that fireCheck then answers
  // noCannonDialog and not the toast.
  return held.cannons == 0 && held.specials > 0 ? Weapon::special : Weapon::cannon;
}

// An empty special slot ends in the toast even when cannons are held, while an empty cannon slot
// falls back on the specials: 0 cannons and 2 specials give loadSpecial.
FireCheck fireCheck(Weapon loaded, const Ammunition& held) {
  if (loaded == Weapon::special) return held.specials > 0 ? FireCheck::fire : FireCheck::noSpecialToast;
  if (held.cannons > 0) return FireCheck::fire;
  return held.specials > 0 ? FireCheck::loadSpecial : FireCheck::noCannonDialog;
}

// With play ending at 1000 and a window of 5 minutes, second 700 is already inside, since 1000 <=
// 700 + 300. isFiveShotsHidden compares strictly and turns true only at 701.
bool isInStopWindow(const ActivityTime& time, int64_t now, double stopMinutes) {
  return time.aEnd <= stopFrom(now, stopMinutes);
}

bool isFiveShotsHidden(const ActivityTime& time, int64_t now, double stopMinutes) {
  return time.aEnd < stopFrom(now, stopMinutes);
}

int shotCount(bool isFiveShots, int64_t held) {
  // At least one shot is played, even with nothing held. For five shots, a stock of 3 gives 3 and
  // a stock of 9 gives 5.
  if (!isFiveShots || held <= 0) return 1;
  return int(std::min<int64_t>(held, maxShots));
}

// Clamped before the cast, so a huge count cannot wrap: 12 cannons give picture 7, and a negative
// count gives 0.
int backdropOf(int64_t cannons) { return int(std::clamp<int64_t>(cannons, 0, lastBackdrop)); }

bool anyHit(const std::vector<Shot>& shots) {
  return std::ranges::any_of(shots, [](const Shot& shot) { return shot.isHit; });
}

int64_t lostPower(const std::vector<Shot>& shots, const std::map<int, General>& generals) {
  int64_t lost = 0;
  for (const Shot& shot : shots) {
    const auto general = generals.find(shot.generalID);
    // Each hit costs one piece of its general, so two hits on a general of power 300 add 600.
    // Misses add nothing.
    if (shot.isHit && general != generals.end()) lost = mathlib::added(lost, general->second.power);
  }
  return lost;
}

std::string rankNote(const Rank& rank, bool isWithin) {
  return concat(rank.numberOr("未进榜"), isWithin ? "（攻击范围内）" : "（攻击范围外）");
}

int64_t recruitGain(const std::vector<GeneralCount>& drawn, const std::map<int, General>& generals) {
  int64_t gain = 0;
  for (const GeneralCount& row : drawn) {
    const auto general = generals.find(row.id);
    if (row.id != cannonID && general != generals.end())
      gain = mathlib::added(gain, mathlib::scaled(general->second.power, row.count));
  }
  return gain;
}

std::string rankChange(const Rank& before, const Rank& after) {
  const std::string unranked = "未进榜";
  // A target that is unranked now has no place to print, so this case must be dealt with before
  // place() is read from `after`.
  if (!after.isNumber()) {
    if (!before.isNumber()) return "对方排名 " + unranked;
    return concat("对方排名 ", before.place(), "→", unranked);
  }
  // The arrow appears only when the place got worse: from 5 to 9 reads "5→9", while 9 to 5, an
  // unchanged place or a first ranking shows the new place alone.
  if (before.isNumber() && before.place() < after.place())
    return concat("对方排名 ", before.place(), "→", after.place());
  return concat("对方排名 ", after.place());
}

}  // namespace raiseArmy
