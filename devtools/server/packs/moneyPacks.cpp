// The table `rmbGift`, which every activity that sells a pack reads.
#include "server/calendar.hpp"
#include "server/packs/dated.hpp"
#include "server/tables.hpp"
#include "util/registry.hpp"

namespace server {

// The packs take their start and end from the activity times when the table is made, so the tables
// behind them need no dates of their own.
Value dated(const std::string& tableName) {
  Value packs = Value::list();
  for (Value pack : table(tableName))
    packs.push(pack.merge({{"startTime", times().iStart}, {"endTime", times().iEnd}}));
  return packs;
}

namespace {

// Nests packs by gift type, then small type, then detail, the three levels that findGift walks to
// look up an order's gift.
Value moneyPacks() {
  const auto kind = [](int smallType, const char* tableName) {
    return Value{{"smallType", smallType}, {"detail", dated(tableName)}};
  };
  // Gift type 8 offers the same packs under 221 to 224, so a search by gift id stops at the one
  // under 221.
  return Value::list(
      {Value{{"giftType", 1},
             {"smallTypeDetail", Value::list({kind(1, "timedPacks"), kind(4, "hiddenPacks")})}},
       Value{{"giftType", 11},
             {"smallTypeDetail", Value::list({kind(1, "luckyPacks"), kind(2, "groupPacks")})}},
       Value{{"giftType", 8},
             {"smallTypeDetail", Value::list({kind(221, "summitPacks"), kind(222, "summitPacks"),
                                              kind(223, "summitPacks"), kind(224, "summitPacks")})}},
       Value{{"giftType", 10},
             {"smallTypeDetail",
              Value::list({kind(240, "raiseArmyPacks240"), kind(241, "raiseArmyPacks241"),
                           kind(242, "raiseArmyPacks242"), kind(243, "raiseArmyPacks243")})}}});
}

const Registered<TableMaker> maker{"rmbGift", {moneyPacks}};

}  // namespace
}  // namespace server
