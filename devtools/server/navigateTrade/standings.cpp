// The sea trade's rankings and its two awards: the personal tiers of total funds and the alliance award.
#include <set>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server::navigateTrade {
namespace {

constexpr int playerCount = 50, allianceCount = 20, memberCount = 12;
constexpr int64_t firstRival = 41900, firstAlly = 42900, firstAlliance = 4190, seaAreaID = 419;
constexpr int64_t areaCount = 6;
constexpr const char* calendar = "navigateTrade";
constexpr const char* allianceNames[] = {"四海商盟", "听潮阁", "沧浪帮", "长风会", "万里船帮",
                                         "镇海楼",   "望洋社", "渔阳盟", "云帆堂", "定波军"};

struct Standings {
  std::set<int64_t> claimedGrades;
  bool isAllianceClaimed = false;
};

Standings& standingsOf(Call& call) { return call.account.of<Standings>(); }

int64_t rivalFunds(int place) { return 1'800'000 / (place + 5); }
int64_t allianceFunds(int place) { return 24 * rivalFunds(place); }
int64_t areaOf(int64_t id) { return 1 + id % areaCount; }

// The player's total funds, between the 9th and the 10th.
constexpr int ownPlace = 10;
constexpr int allianceOwnPlace = 4;
int64_t ownFunds() { return (rivalFunds(ownPlace - 1) + rivalFunds(ownPlace + 1)) / 2; }

std::string allianceName(int place) {
  return concat(allianceNames[(place - 1) % std::size(allianceNames)], place > 10 ? concat(place / 10) : "");
}

Value personalRanks(Call& call) {
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] : ladder(playerCount, ownPlace, call.account.userID, firstRival)) {
    const int64_t area = isOwn ? call["areaType"].integer() : areaOf(userID);
    rows.push(Value::list({area, userID, isOwn ? call.account.nickName : playerName(userID),
                           isOwn ? ownFunds() : rivalFunds(place)}));
  }
  return {{"list", rows}, {"info", Value::list({ownPlace, ownFunds()})}};
}

Value members(Call& call) {
  Value rows = Value::list();
  for (int i = 0; i < memberCount; ++i) {
    const bool isOwn = i == 3;
    rows.push(Value::list({isOwn ? call.account.nickName : playerName(firstAlly + i),
                           isOwn ? ownFunds() : rivalFunds(ownPlace + 2 * i) + 0.4}));
  }
  return rows;
}

Value allianceRanks(Call& call) {
  const bool hasAlliance = call.account.allianceID > 0;
  Value rows = Value::list();
  for (int place = 1; place <= allianceCount; ++place) {
    const bool isOwn = hasAlliance && place == allianceOwnPlace;
    rows.push(Value::list({isOwn ? call["areaType"].integer() : areaOf(place), firstAlliance + place,
                           allianceName(place), allianceFunds(place)}));
  }
  const Value info = hasAlliance ? Value::list({allianceOwnPlace, allianceFunds(allianceOwnPlace),
                                                allianceName(allianceOwnPlace), members(call)})
                                 : Value::list({Value(), 0});
  return {{"list", rows}, {"info", info}};
}

const Value& tiersOf(const std::string& table) { return findRow(table, "areaID", seaAreaID)["rankDetail"]; }

Value claimTier(Call& call) {
  const int64_t grade = call["grade"].integer();
  const Times dates = times(calendar);
  if (now() < dates.aStart || now() >= dates.iEnd) refuse("不在领奖时间内");
  for (const Value& tier : tiersOf("multiPerPositionRankAward")) {
    if (tier["min"].integer() != grade) continue;
    if (grade > ownFunds()) refuse("未达到领奖资格");
    if (!standingsOf(call).claimedGrades.insert(grade).second) refuse("奖励已领取");
    return {{"info", call.account.grant(tier["rewardFormat"])}};
  }
  refuse("没有该档奖励");
}

// The member's half of the pair; the MVP's is the other.
Value claimAlliance(Call& call) {
  if (call["rewardType"].asInt() != 1) refuse("没有该奖励");
  if (call.account.allianceID == 0) refuse("大人未加入联盟");
  Value pair = Value::list();
  for (const Value& tier : tiersOf("multiTeamPositionRankAward")) {
    if (tier["positionId"].asInt() == 2) pair.push(tier);
  }
  const Value reward = tierAt(pair, allianceOwnPlace)["rewardFormat"];
  return {{"reward", payOnce(call.account, times(calendar), standingsOf(call).isAllianceClaimed, reward)},
          {"info", Value::list({allianceOwnPlace})}};
}

const Registered<Handler> handlers[] = {{"250003_GC", {personalRanks}},
                                        {"250004_GC", {allianceRanks}},
                                        {"250016_GC", {claimTier}},
                                        {"201501", {claimAlliance}}};

}  // namespace
}  // namespace server::navigateTrade
