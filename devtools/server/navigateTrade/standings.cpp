// The sea trade's rankings and its two awards: the personal tiers of total funds and the alliance award.
#include <algorithm>

#include "server/navigateTrade/rivals.hpp"
#include "server/navigateTrade/voyage.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server::navigateTrade {
namespace {

// As the entry answer has them.
constexpr int ownAlliancePlace = 4, memberCount = 12;
// Must stay the same text as alliances[0] in rivals.cpp: members() finds the allied rival by
// comparing the names.
constexpr const char* ownAlliance = "青云阁";

// Moves with the player's own total; an untouched voyage with 200000 in funds gives 2,800,000.
double allianceFunds(const Voyage& voyage) { return 2600000 + voyage.totalFunds(); }

struct Trader {
  int64_t areaType, userID;
  std::string name;
  double totalFunds;
};

// Rivals and the player, richest first.
std::vector<Trader> traders(Call& call) {
  std::vector<Trader> all{{call["areaType"].integer(), call.account.userID, call.account.nickName,
                           voyageOf(call.account).totalFunds()}};
  for (const Rival& rival : rivals())
    all.push_back({rival.areaType, rival.userID, rival.name, rival.funds + rival.goodsValue});
  // Equal totals fall back to the user id, which keeps the order the same from one request to the
  // next.
  std::ranges::sort(all, [](const Trader& a, const Trader& b) {
    return a.totalFunds != b.totalFunds ? a.totalFunds > b.totalFunds : a.userID < b.userID;
  });
  return all;
}

Value personalRanks(Call& call) {
  Value rows = Value::list();
  int ownPlace = 0;
  for (const Trader& trader : traders(call)) {
    rows.push(Value::list({trader.areaType, trader.userID, trader.name, trader.totalFunds}));
    // Taken right after the push, the row count is the player's place counted from 1.
    if (trader.userID == call.account.userID) ownPlace = rows.size();
  }
  return {{"list", rows}, {"info", Value::list({ownPlace, voyageOf(call.account).totalFunds()})}};
}

// The player and the rivals of the own alliance, with made-up allies after them.
Value members(Call& call) {
  Value rows = Value::list({Value::list({call.account.nickName, voyageOf(call.account).totalFunds()})});
  for (const Rival& rival : rivals()) {
    if (rival.alliance == ownAlliance) rows.push(Value::list({rival.name, rival.funds + rival.goodsValue}));
  }
  // The player and the one allied rival fill two rows, so ally runs from 2 to 11 and the list ends
  // at twelve. The funds fall from 210004 to 21000.4 in equal steps.
  for (int ally = rows.size(); ally < memberCount; ++ally) {
    rows.push(Value::list({concat("青云阁", "舵手", ally), 21000.4 * (memberCount - ally)}));
  }
  return rows;
}

Value allianceRanks(Call& call) {
  const Voyage& voyage = voyageOf(call.account);
  const Value rows = allianceRows(ownAlliance, ownAlliancePlace, allianceFunds(voyage));
  // Without an alliance the list is still sent, own row included, but the info carries no place
  // and no members.
  if (call.account.allianceID == 0) return {{"list", rows}, {"info", Value::list({Value(), 0})}};
  return {{"list", rows},
          {"info", Value::list({ownAlliancePlace, allianceFunds(voyage), ownAlliance, members(call)})}};
}

const Value& tiersOf(const std::string& table) { return findRow(table, "areaID", areaID)["rankDetail"]; }

Value claimTier(Call& call) {
  const int64_t grade = call["grade"].integer();
  const Times dates = times(calendar);
  // The window includes aStart and excludes iEnd. Since refuse throws, nothing below runs outside
  // it.
  if (now() < dates.aStart || now() >= dates.iEnd) refuse("不在领奖时间内");
  Voyage& voyage = voyageOf(call.account);
  // The client names a tier by its `min`, which is also the sum to reach and the key kept in
  // voyage.grades. A grade that matches no tier falls through to the last refusal.
  for (const Value& tier : tiersOf("multiPerPositionRankAward")) {
    if (tier["min"].integer() != grade) continue;
    // Counts funds and goods as they stand at the claim: 480000 in funds with goods worth 30000
    // meets a grade of 500000, and a total that has since dropped below the grade does not.
    if (static_cast<double>(grade) > voyage.totalFunds()) refuse("未达到领奖资格");
    if (std::ranges::find(voyage.grades, grade) != voyage.grades.end()) refuse("奖励已领取");
    voyage.grades.push_back(grade);
    return {{"info", call.account.grant(tier["rewardFormat"])}};
  }
  refuse("没有该档奖励");
}

// The stand-in names the player its alliance's MVP (250002_GC), so the MVP's row of the pair is paid.
Value claimAlliance(Call& call) {
  if (call["rewardType"].asInt() != 1) refuse("没有该奖励");
  if (call.account.allianceID == 0) refuse("大人未加入联盟");
  Value part = Value::list();
  // The table holds rows for more than one positionId, so those of position 1 are picked out
  // first; tierAt then searches them by the alliance's place alone.
  for (const Value& tier : tiersOf("multiTeamPositionRankAward")) {
    if (tier["positionId"].asInt() == 1) part.push(tier);
  }
  Voyage& voyage = voyageOf(call.account);
  const Value reward = tierAt(part, ownAlliancePlace)["rewardFormat"];
  // The claimed flag lives in the voyage and is handed to payOnce along with the dates, so neither
  // is checked here.
  return {{"reward", payOnce(call.account, times(calendar), voyage.isAllianceAwardClaimed, reward)},
          {"info", Value::list({ownAlliancePlace})}};
}

const Registered<Handler> handlers[] = {{"250003_GC", {personalRanks}},
                                        {"250004_GC", {allianceRanks}},
                                        {"250016_GC", {claimTier}},
                                        {"201501", {claimAlliance}}};

}  // namespace
}  // namespace server::navigateTrade
