#pragma once

#include <string>

#include "server/calendar.hpp"
#include "server/server.hpp"

// The shapes of a ranked activity's awards.
namespace server {

// Grants the reward once, and only in the claiming phase of those dates; refuses outside it, without a
// reward, and once it is claimed. Gives the granted rows.
//   return {{"reward", payOnce(call.account, times("defendCity"), board.isAwardClaimed, tier[3])}};
Value payOnce(Account& account, const Times& dates, bool& isClaimed, const Value& reward,
              const std::string& outOfTime = "不在领奖时间内",
              const std::string& noReward = "大人未达到领奖条件");

// The tier whose bounds hold the place, both included; absent when none does.
//   tierAt(table("raceTiers"), place)["rewardFormat"], or tierAt(rows, place, 1, 2)[3] for positional rows
const Value& tierAt(const Value& tiers, int place, Value::Key min = "min", Value::Key max = "max");

}  // namespace server
