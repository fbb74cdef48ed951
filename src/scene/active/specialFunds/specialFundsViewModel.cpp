/*
 * Loads the funds on offer, tells which of them the player has bought, and buys one. Entering
 * stores the bought ids first and then builds the list from the config table, since each row is
 * checked against those ids. A purchase adds to the same ids and changes the player's gold in the
 * shared user data, but leaves the built list alone.
 */
#include "scene/active/specialFunds/specialFundsViewModel.hpp"

#include <algorithm>
#include <utility>

#include "data/logServerUtil.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/userModel.hpp"
#include "util/mathlib.hpp"

namespace specialFunds {
namespace {

// This event's family in the activity records.
enum class Family { valueFund = 11 };

// These column names are the keys that `Fund::from` and `mapEntered` read, odd spellings included,
// so a change here must be made there too.
const Registered<serverData::Schema> schema{"specialFundsConfig",
                                            {"9524",
                                             {"founID", "foundationName", "foundDay", "rewadFormat",
                                              "nowValue", "VIPLimit", "percentValue", "isOpen"}}};

}  // namespace

// `boughtBefore` keeps its default here, as a config row knows nothing of the player; `mapEntered`
// sets it.
Fund Fund::from(const Value& row) {
  return {.id = row["founID"].asInt(),
          .name = row["foundationName"].text(),
          .days = row["foundDay"].integer(),
          .dailyAward = Award::from(row["rewadFormat"][1]),
          .price = row["nowValue"].integer(),
          .vipLimit = row["VIPLimit"].asInt(),
          .discount = row["percentValue"].number()};
}

// Runs from 100 to 200 and from 300 to 400 give 100 to 400, the gap included. The outer edges
// equal those of play, so the span has no preview or claim time of its own.
std::optional<ActivityTime> SpecialFundsViewModel::getActiveTime() const {
  const std::vector<ActivityTime> runs = ActivityTime::all(static_cast<int>(Family::valueFund));
  if (runs.empty()) return std::nullopt;
  const int64_t start = std::ranges::min(runs, {}, &ActivityTime::aStart).aStart;
  const int64_t end = std::ranges::max(runs, {}, &ActivityTime::aEnd).aEnd;
  return ActivityTime{.iStart = start, .aStart = start, .aEnd = end, .iEnd = end};
}

bool SpecialFundsViewModel::getIsOpen(int) const {
  const std::optional<ActivityTime> span = getActiveTime();
  return span && span->isOpen();
}

bool SpecialFundsViewModel::getIsBuyFoun(int fundID) const { return std::ranges::count(bought_, fundID) > 0; }

// The reply is mapped before `enter` is called, so the screen finds `funds` ready.
void SpecialFundsViewModel::reqEnter(const SceneParams&, Reply enter) {
  request("091500", {}, [this, enter](const Value& reply) {
    mapEntered(reply);
    enter();
  });
}

void SpecialFundsViewModel::mapEntered(const Value& reply) {
  bought_ = reply["info"].integers();
  funds.clear();
  // Two passes over the table put the unbought funds first and keep the table's order within each
  // group: rows 1, 2, 3 with 2 bought give 1, 3, 2. A row that isn't open is left out even if it
  // was bought.
  for (const bool isBought : {false, true}) {
    for (const Value& row : serverData::table("specialFundsConfig")) {
      Fund fund = Fund::from(row);
      fund.boughtBefore = getIsBuyFoun(fund.id);
      if (row["isOpen"] == 1 && fund.boughtBefore == isBought) funds.push_back(std::move(fund));
    }
  }
}

void SpecialFundsViewModel::reqBuy(const Fund& fund, Callback done) {
  // The fund is captured by value because the reply comes later, when the caller's reference may
  // be gone.
  request("091501", {{"founID", fund.id}}, [this, fund, done](const Value& reply) {
    int64_t& gold = userModel::data().gold;
    bought_.push_back(fund.id);
    // The gold comes from the reply, with the locally reckoned remainder passed as the fallback.
    // `done` runs last, so it sees the new balance.
    gold = reply["info"].integer(mathlib::subtracted(gold, fund.price));
    logServerUtil::logGoldSpent(fund.price);
    done();
  });
}

}  // namespace specialFunds
