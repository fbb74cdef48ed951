/*
 * Turns an answer's record into typed race, exchange and base values, then derives labels, field
 * sizes and the rest day from them. Config::from converts the cells, counts the races of each type
 * and hands the result to fightTimeTip. raceOf searches the rows while typeOf reads the tips, so a
 * Config whose races change needs its counts and tips built again.
 */
#include "scene/active/heroPK/rules/config.hpp"

#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/numlib.hpp"

namespace heroPK {
namespace {

std::vector<double> numbersOf(const Value& list) {
  std::vector<double> numbers;
  for (const Value& cell : list) numbers.push_back(cell.number());
  return numbers;
}

}  // namespace

RaceRow RaceRow::from(const Value& row) {
  // Only a 2 in the third cell makes a final; any other number counts as a qualifier.
  return {row[1].asInt(), row[2].integer(), row[3].asInt() == 2 ? RaceType::final : RaceType::qualifier};
}

ExchangeRow ExchangeRow::from(const Value& row) {
  return {row[1].asInt(), Award::from(row[2]), row[3].number(), row[4].asInt(), row[5].number()};
}

int64_t Base::at(int position) const {
  // Positions start at 1, so position 1 reads values[0]; one outside the list gives 0 instead of
  // reading past the vector.
  return position >= 1 && position <= std::ssize(values) ? floorToInteger(values[size_t(position) - 1]) : 0;
}

int64_t Base::seconds(int position) const {
  if (position < 1 || position > std::ssize(values)) return 0;
  return secondsOfMinutes(values[size_t(position) - 1]);
}

Config Config::from(const Value& record) {
  Config config{.verNo = record["verNo"],
                .races = record["rounds"].rows<RaceRow>(),
                .intergral = record["intergral"],
                .exchange = record["exchange"].rows<ExchangeRow>(),
                .qualifierTiers = tiersFromCells(record["jjreward"]),
                .finalTiers = tiersFromCells(record["jsreward"]),
                .base = {numbersOf(record["base"])}};
  // The counts must stand before fightTimeTip runs, since it sizes the knockout rounds from
  // finalists(), which reads finalRound.
  for (const RaceRow& race : config.races)
    ++(race.type == RaceType::qualifier ? config.auditionNum : config.finalRound);
  fightTimeTip(config);
  return config;
}

int64_t Config::finalists() const { return int64_t{1} << std::min(finalRound, 62); }

const RaceRow* Config::raceOf(int roundID) const {
  for (const RaceRow& race : races)
    if (race.roundID == roundID) return &race;
  return nullptr;
}

std::optional<RaceType> Config::typeOf(int roundID) const {
  const auto tip = timeTips.find(roundID);
  return tip == timeTips.end() ? std::nullopt : std::optional(tip->second.type);
}

void fightTimeTip(Config& config) {
  config.timeTips.clear();
  config.restDay.reset();
  const int64_t S = config.base.countingSeconds(), C = config.base.preFightSeconds();
  int finalsBefore = 0;
  for (size_t i = 0; i < config.races.size(); ++i) {
    const RaceRow& race = config.races[i];
    const std::string when = timelib::formatMDHMTime(race.time);
    TimeTip tip{.time = race.time, .type = race.type};
    if (race.type == RaceType::qualifier) {
      tip.label = "第" + numlib::numberToString(static_cast<int64_t>(i) + 1) + "场 " + when;
      // A qualifier directly before a final opens the rest day, which starts S after the
      // qualifier's time and ends C before the final's.
      const bool isLastQualifier = i + 1 < config.races.size() && config.races[i + 1].type == RaceType::final;
      if (isLastQualifier) {
        const int64_t start = mathlib::added(race.time, S),
                      end = mathlib::added(config.races[i + 1].time, -C);
        config.restDay =
            RestDay{timelib::formatMDHMTime(start) + " - " + timelib::formatMDHMTime(end), start, end};
      }
    } else if (i + 1 == config.races.size()) {
      tip.label = "决赛 " + when;
      tip.fieldSize = 2;
    } else {
      // With five finals the field starts at 32 and halves on each pass: 32, 16, 8, 4. The fifth
      // takes the branch above with a field of 2.
      tip.fieldSize = config.finalists() >> std::min(finalsBefore++, 62);
      tip.label = numlib::numberToString(tip.fieldSize) + "强赛 " + when;
    }
    config.timeTips[race.roundID] = tip;
  }
}

}  // namespace heroPK
