// The opening fund's claims.
#include "server/calendar.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::openFund {
namespace {

constexpr int officeLine = 2;

// The fund keeps the last position claimed on a line at 2 plus the line's type, so a line is
// finished once its table has no next position. With 5 claimed, a mission at 6 means that
// something is left.
bool isAllClaimed(const Value& fund) {
  for (const Value& line : table("fundConfig")) {
    if (line["missionConfig"].has(fund[2 + line["missionType"].asInt()].asInt() + 1)) return false;
  }
  return true;
}

// Power is worked out by the client alone, so only goals of office are checked.
Value claimMission(Call& call) {
  Value& role = roleOf(call.account).login.slot("role");
  Value& fund = role.slot("fundData");
  const int line = call["rewardType"].asInt(), position = call["rewardLevel"].asInt();
  const Value& mission = findRow("fundConfig", "missionType", line)["missionConfig"][position];
  if (fund[2] != 1) refuse("尚未购买开服基金");
  // Positions are claimed one by one: after 4 only 5 is accepted, so neither a skip nor a repeat
  // pays.
  if (mission.isAbsent() || position != fund[2 + line].asInt() + 1) refuse("请按顺序领取奖励");
  if (line == officeLine && role["officeLV"].integer() < mission["goal"].integer()) refuse("未达到领奖条件");
  fund.set(2 + line, position);
  // Must follow the update above, as the check reads the position just stored.
  if (isAllClaimed(fund)) fund.set(5, timelib::get24Sec(now()));
  return {{"reward", call.account.grant(mission["rewardFormat"])}};
}

const Registered<Handler> handler{"092300", {claimMission}};

}  // namespace
}  // namespace server::openFund
