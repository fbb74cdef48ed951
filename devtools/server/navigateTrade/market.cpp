/*
 * Works out what a city sells, at what price and in what quantity, from the city, the goods and
 * the current refresh. Prices are not stored: they come out the same each time within a refresh,
 * and only the player's own purchases are kept, in the voyage, and taken off the stock.
 */
#include "server/navigateTrade/market.hpp"

#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server::navigateTrade {
namespace {

constexpr int64_t fullStock = 60;

// Which goods refresh of the day it is.
int64_t refreshIndex() {
  // Counted from the opening hour. With a period of 120 minutes, 150 minutes after opening is
  // refresh 1; times before opening and a period of zero give 0.
  const int64_t minutes = (now() - timelib::getZeroTime(now())) / 60 - openHour * 60;
  const int64_t period = configuration()["info"][8].integer();
  return period > 0 && minutes > 0 ? minutes / period : 0;
}

// A share from 0 to 1 that is the same for one city, goods and refresh.
double shareOf(int city, int goods) {
  const uint64_t mixed =
      (static_cast<uint64_t>(city) * 2654435761u) ^ (static_cast<uint64_t>(goods) * 40503u) ^
      (static_cast<uint64_t>(refreshIndex() + timelib::getZeroTime(now()) / timelib::day) * 97u);
  return static_cast<double>(mixed % 1000) / 1000;
}

}  // namespace

Value configuration() { return fixedAnswer("000001_GC-419-1"); }

Value marketOf(Voyage& voyage, int city) {
  // Purchases count against one refresh only, so this reset has to come before bought is read for
  // the stock below.
  if (voyage.boughtInRefresh != refreshIndex()) {
    voyage.bought.clear();
    voyage.boughtInRefresh = refreshIndex();
  }
  const Value config = configuration();
  // City 4 in refresh 2 starts at (20 + 6) % 18 + 1 = 9 and steps on to 10 if 9 is a specialty.
  // The search ends only if some goods from 1 to 18 is not a specialty.
  const std::vector<int64_t> specialties = config["city"][city][2].integers();
  // One goods that the city is short of, never its own specialty.
  int wanted = (city * 5 + static_cast<int>(refreshIndex()) * 3) % 18 + 1;
  while (tablelib::contains(specialties, int64_t{wanted})) wanted = wanted % 18 + 1;
  Value rows = Value::list();
  for (const Value& prop : config["playProp"]) {
    const int id = prop[2].asInt();
    rows.push(Value::list({id, std::max<int64_t>(20 - voyage.bought[city][id], 0), 2, prop[4]}));
  }
  for (const Value& goods : config["goods"]) {
    const int id = goods[1].asInt();
    const bool isSpecialty = tablelib::contains(specialties, int64_t{id});
    if (!isSpecialty && id != wanted && shareOf(city, id) < 0.45) continue;
    const double base = goods[2].number();
    // A specialty costs 0.6 to 0.8 of the base and the wanted goods 1.3 to 1.5. Others got past
    // the 0.45 limit, so theirs runs from 0.985 to 1.15.
    const double factor = isSpecialty    ? 0.6 + 0.2 * shareOf(city, id)
                          : id == wanted ? 1.3 + 0.2 * shareOf(city, id)
                                         : 0.85 + 0.3 * shareOf(city, id);
    const int tag = isSpecialty ? 1 : id == wanted ? 3 : 2;
    const int64_t stock =
        std::max<int64_t>((isSpecialty ? fullStock * 2 : fullStock) - voyage.bought[city][id], 0);
    rows.push(Value::list({id, stock, tag, std::round(base * factor)}));
  }
  return rows;
}

Value marketRow(Voyage& voyage, int city, int id) {
  // Values are indexed from 1, so row[1] is the id. Building the whole market also applies the
  // refresh reset, before a deal adds to bought.
  for (const Value& row : marketOf(voyage, city)) {
    if (row[1].asInt() == id) return row;
  }
  return {};
}

}  // namespace server::navigateTrade
