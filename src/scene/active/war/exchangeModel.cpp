/*
 * Reads the offers of the points exchange from a server table and keeps the player's points and
 * the number of times each offer was taken. mapPoints replaces all counts from one answer;
 * mapExchanged raises a single count and hands the awards to the player.
 */
#include "scene/active/war/exchangeModel.hpp"

#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "model/applyAward.hpp"

namespace war {
namespace {

const Registered<serverData::Schema> schema{
    "warExchange", {"9419", {"exchangeID", "rewardFormat", "limitTimes", "integral"}}};

}  // namespace

ExchangeTable ExchangeTable::read() { return {serverData::table("warExchange").rows<ExchangeItem>()}; }

int64_t ExchangeModel::getExchangeNum(int exchangeID) const {
  const auto found = exchange.find(exchangeID);
  return found == exchange.end() ? 0 : found->second;
}

void ExchangeModel::mapPoints(const Value& answer) {
  integral = answer["info"][1].integer();
  exchange.clear();
  for (const Value& row : answer["exchange"]) exchange[row[1].asInt()] = row[2].integer();
}

void ExchangeModel::mapExchanged(int exchangeID, const Value& answer) {
  integral = answer["info"][1].integer();
  // A first exchange starts from the 0 that the map inserts.
  ++exchange[exchangeID];
  userModel::award(Award::listFrom(answer["info"][2]));
}

}  // namespace war
