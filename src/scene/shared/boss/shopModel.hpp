#pragma once

#include <map>

#include "model/award.hpp"
#include "util/fn.hpp"

namespace boss {

// The charm: a pack whose first award is this player value raises every servant's power for the day.
constexpr int charmValueID = 18;

// A pack for sale. The price is an award entry, gold for the boss; its amount 0 is free.
struct PackRow {
  int id = 0;
  Awards awards;
  Award price;
  int64_t limit = -1;             // -1: no limit
  int charmValue = charmValueID;  // the player value that marks the charm; events differ

  // {buyID, rewardFormat, gold, limitTimes}, priced in gold.
  static PackRow from(const Value& row);
  bool isCharm() const;
};

// Points turned into awards; the cost rises with each exchange.
struct ExchangeRow {
  int id = 0;
  Awards awards;
  int64_t basePrice = 0;
  int64_t limit = 0;  // 0 or less: never

  // {exchangeID, rewardFormat, integral, limitTimes}
  static ExchangeRow from(const Value& row);
};

// How often each pack was bought and each exchange made: as the shop's answer gave them, in its "buy" and
// "exchange" rows of [id, count], and one more for each purchase since.
struct ShopCounts {
  std::map<int, int64_t> bought, exchanged;

  void take(const Value& answer);
  int64_t boughtOf(int packID) const;
  int64_t exchangedOf(int exchangeID) const;
};

// What the shop tabs ask of an event. `done` runs once the model and the player record hold the answer, and
// never after a failure.
class ShopModel {
 public:
  virtual ~ShopModel() = default;

  virtual const std::vector<PackRow>& packs() const = 0;
  // Every purchase counts at once, charm or not.
  virtual int64_t bought(int packID) const = 0;
  // Inside today's hours.
  virtual bool mayBuy() const = 0;
  virtual int64_t charmsToday() const = 0;
  // The power that one charm adds, in percent.
  virtual double charmStep() const = 0;
  virtual void reqBuy(const PackRow& pack, int64_t price, Callback done) = 0;

  virtual const std::vector<ExchangeRow>& exchanges() const = 0;
  virtual int64_t exchanged(int exchangeID) const = 0;
  virtual int64_t points() const = 0;
  virtual void reqExchange(const ExchangeRow& row, Callback done) = 0;
};

}  // namespace boss
