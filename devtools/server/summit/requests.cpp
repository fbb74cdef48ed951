/*
 * Works out rank lists afresh for each request from place numbers: ladder gives the players and
 * their places, pointsAt and growthAt the figures, and playerRow the row that is sent. Whether the
 * asker has a row of their own hangs on the contest voucher. Worship and gold packs are what the
 * account remembers, in Summit, and both check the summit calendar and the account's VIP level
 * before anything is granted.
 */
#include <set>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"

// The summit over the four summit contests: its ranks, champions, worship and gold packs.
namespace server::summit {
namespace {

constexpr int summitType = 505, listedPlayers = 50, ownAreaCount = 20;
// Made-up players take their ids from here upwards, and search turns such an id back into a place
// by subtracting it. Champions (50221 to 50224) and ownAreaPlayers (51001 to 51020) stay clear of
// the 50 listed places.
constexpr int64_t firstRival = 50000;
constexpr const char* calendar = "summit";

struct Summit {
  // Pairs of area and user id under the day from today(). Earlier days stay in the map but no
  // longer count.
  std::map<std::string, std::set<std::pair<int64_t, int64_t>>> worshipped;  // by day
  std::map<int, int> bought;                                                // gold packs
};

Summit& recordOf(Call& call) { return call.account.of<Summit>(); }

// Worship takes its daily limit from cell 4, the last part of its reward from cell 5 and the least
// VIP level from cell 7.
const Value& settings() { return table("sutraConfig")[2]; }

// Whole-number division that falls as the place grows: place 1 has 1200 points, place 2 has 960
// and place 50 has 90, so the figures agree with the order of the list.
int64_t pointsAt(int place) { return 4800 / (place + 3); }
int64_t growthAt(int place) { return 9'000'000 / (place + 2); }

// Looks, figures and offices made up from the id, so that one player reads the same everywhere.
Value playerRow(int64_t area, int64_t userID, const std::string& name, int place) {
  // The id gives 1 to 6 and 12 to 20 for the two looks, and search repeats both formulas, so
  // change them together.
  return Value::list({area, pointsAt(place), userID, name, 1 + userID % 6, 12 + userID % 9,
                      userID % 5 ? 0 : 161, 900 - 11 * place, growthAt(place), 0});
}

Value personalRows(Call& call) {
  const std::vector<int64_t> areas = contest::rankedAreas(summitType, call["areaType"].integer());
  const bool takesPart = contest::holdsVoucher(call.account, summitType);
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] :
       ladder(listedPlayers, takesPart ? contest::ownPlace : 0, call.account.userID, firstRival)) {
    // Rivals are dealt out over the areas in turn: with three areas, places 1 to 4 take indexes 0,
    // 1, 2 and 0. The remainder needs at least one ranked area.
    const int64_t area = isOwn ? call["areaType"].integer() : areas[(place - 1) % areas.size()];
    rows.push(playerRow(area, userID, isOwn ? call.account.nickName : playerName(userID), place));
  }
  return rows;
}

// A server's place is its position in rankedAreas. ownAreaRow works out place 2 by the same
// factors, 12 and 30, so both must change together.
Value areaRows(Call& call) {
  Value rows = Value::list();
  int place = 0;
  for (const int64_t area : contest::rankedAreas(summitType, call["areaType"].integer())) {
    ++place;
    rows.push(Value::list({area, 12 * pointsAt(place), "", 30 * growthAt(place)}));
  }
  return rows;
}

Value ownRow(Call& call) {
  // The same voucher test as in personalRows, so the asker's own row and the list agree.
  if (!contest::holdsVoucher(call.account, summitType)) return Value::list({"暂无名次", 0, ""});
  return Value::list({contest::ownPlace, pointsAt(contest::ownPlace), growthAt(contest::ownPlace)});
}

// The asker's server stands second.
Value ownAreaRow() { return Value::list({2, 12 * pointsAt(2), 30 * growthAt(2)}); }

Value enter(Call& call) {
  return {{"userRank", personalRows(call)},
          {"areaRank", areaRows(call)},
          {"info", Value::list({ownAreaRow(), ownRow(call)})}};
}

Value rankList(Call& call) {
  if (call["smallType"] == 1) return {{"rank", areaRows(call)}, {"info", ownAreaRow()}};
  return {{"rank", personalRows(call)}, {"info", ownRow(call)}};
}

Value awardList(Call& call) { return {{"info", Value::list({ownAreaRow(), ownRow(call)})}}; }

Value champions(Call&) {
  Value rows = Value::list();
  for (int type = 221; type <= 224; ++type) {
    // A contest that is not settled yet gets no row, so the list may hold fewer than four
    // champions, or none.
    if (!contest::isSettled(type)) continue;
    const int64_t userID = firstRival + type;
    rows.push(Value::list(
        {type, 1 + type % 12, userID, playerName(userID), 1 + type % 6, 20, type == 221 ? 161 : 0, 0}));
  }
  return {{"info", rows}};
}

Value search(Call& call) {
  const int64_t area = call["goalAreaType"].integer(), userID = call["goalUserID"].integer();
  if (area <= 0 || userID <= 0) refuse("请输入正确的玩家编号");
  const bool isOwn = userID == call.account.userID;
  if (!isOwn && userID < firstRival) refuse("未找到该玩家");
  // Id 50007 gives place 7 and is shown with its points. Id 51003 gives 1003, beyond the listed
  // places, and is shown with place and points 0.
  const int place = isOwn ? contest::ownPlace : static_cast<int>(userID - firstRival);
  const bool isRanked = place >= 1 && place <= listedPlayers;
  const std::string name = isOwn ? call.account.nickName : playerName(userID);
  return {{"info", Value::list({userID, area, name, 1 + userID % 6, 12 + userID % 9, 0, isRanked ? place : 0,
                                isRanked ? pointsAt(place) : 0, 300 + userID % 500, 0})}};
}

Value ownAreaPlayers(Call& call) {
  const int64_t area = call["areaType"].integer();
  Value rows = Value::list();
  // Counts down, so the weakest player comes first. Doubling the place spreads the figures: the
  // first row has the points of place 40, the last those of place 2.
  for (int place = ownAreaCount; place >= 1; --place) {
    const int64_t userID = firstRival + 1000 + place;
    rows.push(playerRow(area, userID, playerName(userID), place * 2));
  }
  return {{"areaUserList", rows}};
}

// Days are numbered by the clock at UTC+8, so the worship count starts again at 16:00 UTC.
std::string today() { return std::to_string((now() + 8 * 3600) / 86400); }

Value worshipInfo(Call& call) {
  int used = 0;
  // Uses find, since indexing the map would add an empty day merely for asking.
  if (const auto day = recordOf(call).worshipped.find(today()); day != recordOf(call).worshipped.end())
    used = static_cast<int>(day->second.size());
  return {{"worship", Value::list({used})}};
}

Value worship(Call& call) {
  const Times dates = times(calendar);
  if (now() < dates.aStart) refuse("活动尚未开始！");
  if (now() >= dates.aEnd) refuse("活动已结束");
  if (call.account.vipLV < settings()[7].integer()) refuse("VIP等级不足");
  auto& day = recordOf(call).worshipped[today()];
  if (std::ssize(day) >= settings()[4].integer()) refuse("今日膜拜次数已用完");
  // The insert both records the worship and detects a repeat. The area is part of the pair, so the
  // same user id under another area counts separately.
  if (!day.insert({call["worshipAreaType"].integer(), call["worshipUserID"].integer()}).second)
    refuse("今日已膜拜过该玩家");
  return {{"reward", call.account.grant(Value::list({Value::list({1, 5, 0, settings()[5]})}))[1]}};
}

// Looks inside one group's packs, so a gift id that belongs to another smallType is refused.
const Value& packOf(int smallType, int packageID) {
  for (const Value& pack : findRow("peakGiftConfig", "smallType", smallType)["detail"]) {
    if (pack["giftID"] == packageID) return pack;
  }
  refuse("礼包不存在");
}

Value shop(Call& call) {
  if (now() > times(calendar).aEnd) refuse("本轮活动商城已结束");
  Value rows = Value::list();
  for (const auto& [id, count] : recordOf(call).bought) rows.push(Value::list({id, count}));
  return {{"buy", rows}};
}

Value buy(Call& call) {
  if (now() > times(calendar).aEnd) refuse("特惠礼包已过期！");
  const int packageID = call["PackageID"].asInt();
  const Value& pack = packOf(call["SmallType"].asInt(), packageID);
  int& count = recordOf(call).bought[packageID];
  // A negative buyLimit means no limit. With a limit of 2, counts 0 and 1 pass and count 2 is
  // refused.
  if (pack["buyLimit"].integer() >= 0 && count >= pack["buyLimit"].integer())
    refuse("该礼包购买次数已达上限！");
  if (call.account.vipLV < pack["vipLimit"].integer()) refuse("未达到购买要求！");
  call.account.pay(Award::gold(pack["gold"].integer()));
  ++count;
  // A braced list is evaluated from left to right, so the gold sent is read after the price is
  // paid but before the pack is granted.
  return {{"info", Value::list({call.account.gold(), call.account.grant(pack["giftFormat"])})}};
}

const Registered<Handler> handlers[] = {
    {"110000_GC", {enter}},     {"110001_GC", {rankList}}, {"110002_GC", {awardList}},
    {"110003_GC", {champions}}, {"110004_GC", {search}},   {"110005_GC", {ownAreaPlayers}},
    {"200800", {worshipInfo}},  {"200801", {worship}},     {"240002", {shop}},
    {"240000", {buy}},
};

// The contests run on the summit's dates, inside its window.
const Registered<Activity> activities[] = {
    {"summit", {9, summitType, "巅峰之战"}},
    {"summit221", {9, 221, "势力巅峰战", {}, calendar}},
    {"summit222", {9, 222, "亲密巅峰战", {}, calendar}},
    {"summit223", {9, 223, "衙门巅峰战", {}, calendar}},
    {"summit224", {9, 224, "资质巅峰战", {}, calendar}},
};

}  // namespace
}  // namespace server::summit
