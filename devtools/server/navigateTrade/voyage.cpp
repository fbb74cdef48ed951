/*
 * Values a player's goods, lists them for the client and keeps the ship's position current;
 * voyageOf docks a ship that is due before handing out the voyage, so callers that go through it
 * see the right city.
 */
#include "server/navigateTrade/voyage.hpp"

#include "server/navigateTrade/market.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server::navigateTrade {

double Voyage::goodsValue() const {
  const Value goodsRows = configuration()["goods"];
  double value = 0;
  for (const auto& [goods, held] : store)
    value += static_cast<double>(held.count) * goodsRows[goods][2].number();
  return value;
}

Value Voyage::storeRows() const {
  Value rows = Value::list();
  for (const auto& [goods, held] : store) {
    if (held.count > 0) rows.push(Value::list({goods, held.count, held.totalCost}));
  }
  return rows;
}

void Voyage::land() {
  // Clearing destCity marks the ship as docked, so a second call changes nothing.
  if (destCity != 0 && now() >= arriveTime) city = std::exchange(destCity, 0);
}

Voyage& voyageOf(Account& account) {
  Voyage& voyage = account.of<Voyage>();
  voyage.land();
  return voyage;
}

bool isTradingHour() { return times(calendar).isRunningWithin(openHour, closeHour); }

void refuseOutsideHours() {
  if (!isTradingHour()) refuse("当前时间未在活动时段中");
}

}  // namespace server::navigateTrade
