// The exchange shop, the points ranking and its award, and the registrations.
#include "model/boss/rules.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "server/whiteReligion/handlers.hpp"

namespace server::whiteReligion {

namespace {

constexpr int listedPlayers = 100, noticeCount = 12;
constexpr int64_t firstRival = 55000;

// Falls with the place, from 45000 at place 1 to 891 at place 100; ownPlace measures the player's
// score against this order.
int64_t rivalScore(int place) { return 90000 / (place + 1); }

const char* exchangeTable(Call& call) { return isArea(call) ? "areaWhiteExchange" : "whiteExchange"; }

Value exchangeRows(const Campaign& campaign) {
  Value rows = Value::list();
  for (const auto& [id, count] : campaign.exchanged) rows.push(Value::list({id, count}));
  return rows;
}

// The price depends on how often the player has already made this exchange, so exchange passes the
// count before raising it: the first purchase is priced with 0 done, the second with 1.
int64_t priceOf(Call& call, const Value& row, int64_t done) {
  std::vector<boss::PriceBand> bands;
  for (const Value& band : table(isArea(call) ? "areaWhiteExchangePer" : "whiteExchangePer"))
    bands.push_back({band["min"].integer(), band["max"].integer(), band["percentValue"].number()});
  return boss::bandedPrice(row["integral"].integer(), done, bands);
}

Value shop(Call& call) {
  const Campaign& campaign = campaignOf(call);
  return {{"info", Value::list({campaign.points, exchangeRows(campaign)})}};
}

Value exchange(Call& call) {
  Campaign& campaign = campaignOf(call);
  if (now() > times(calendar).iEnd) refuse("活动已结束");
  const int id = call["exchangeID"].asInt();
  const Value& row = findRow(exchangeTable(call), "exchangeID", id);
  if (row.isAbsent()) refuse("兑换物品不存在");
  int64_t& done = campaign.exchanged[id];
  if (done >= row["limitTimes"].integer()) refuse("兑换次数已用完");
  const int64_t price = priceOf(call, row, done);
  // Points and count change only after the refusals for period, item, limit and price, so a
  // refused exchange costs nothing.
  if (campaign.points < price) refuse("积分不足");
  campaign.points -= price;
  ++done;
  return {{"info", Value::list({campaign.points, call.account.grant(row["rewardFormat"])})}};
}

// Rows come from ladder, which is told the player's place, 0 when unlisted. The own row uses the
// stored score and ownArea; rival rows are computed from place and id, so rival 55001 lies in area
// 1 + 55001 % 8 = 2.
Value rankRows(Call& call, const Campaign& campaign) {
  const int place = ownPlace(campaign);
  Value rows = Value::list();
  for (const auto& [at, userID, isOwn] : ladder(listedPlayers, place, call.account.userID, firstRival)) {
    rows.push(Value::list({isOwn ? ownArea(call) : 1 + userID % 8,
                           isOwn ? call.account.nickName : playerName(userID), 0,
                           isOwn ? campaign.score : rivalScore(at), userID}));
  }
  return rows;
}

Value rankList(Call& call) {
  const Campaign& campaign = campaignOf(call);
  return {{"rank", rankRows(call, campaign)}, {"info", ownRank(campaign)}};
}

Value awardList(Call& call) {
  const Campaign& campaign = campaignOf(call);
  return {{"info", Value::list({ownRank(campaign)[1], campaign.isClaimed ? 1 : 0})}};
}

Value claim(Call& call) {
  Campaign& campaign = campaignOf(call);
  const int place = ownPlace(campaign);
  const Value& tier = tierAt(table("whitePerAward"), place);
  return {{"info", Value::list({place})},
          {"reward", payOnce(call.account, times(calendar), campaign.isClaimed, tier["rewardFormat"])}};
}

// Across servers the claim comes by the shared code; the shared award states record it.
Value areaClaim(Call& call) {
  if (!holdsVoucher(call)) refuse("大人未拥有凭证");
  Campaign& campaign = campaignOf(call);
  const int place = ownPlace(campaign);
  Value paid =
      contest::payOut(call, contest::personalAward, contest::rewardOf("multiPerRankAward", 412, place));
  // awardList reads this flag, so it is set here besides the shared states. It comes after payOut,
  // so a refused payout leaves it unset.
  campaign.isClaimed = true;
  return paid.merge({{"info", Value::list({place})}});
}

}  // namespace

// A player off the list is shown as 10000+ in place of a number, while the score is sent either
// way.
Value ownRank(const Campaign& campaign) {
  const int place = ownPlace(campaign);
  return Value::list({place > 0 ? Value(place) : Value("10000+"), campaign.score});
}

bool holdsVoucher(Call& call) { return contest::holdsVoucher(call.account, 412); }

// Returns 1 to 100, or 0 for a player without score or behind the listed rivals; ownRank treats 0
// as unlisted. A score of 40000, for instance, falls between the 45000 of the first rival and the
// 30000 of the second.
int ownPlace(const Campaign& campaign) {
  if (campaign.score <= 0) return 0;
  const int place = placeAmong(listedPlayers, campaign.score, rivalScore);
  return place <= listedPlayers ? place : 0;
}

// Puts the new notice first and copies older ones behind it until there are twelve, so a
// thirteenth pushes out the oldest. The copy starts at index 1 because Value lists count from
// there. dig passes kind 4, gainPoint 5 and mysteryBuy 6.
void addNotice(Call& call, int kind, const Value& data) {
  Campaign& campaign = campaignOf(call);
  Value notices = Value::list({Value::list({call.account.nickName, kind, data, ownArea(call)})});
  for (int at = 1; at <= campaign.notices.size() && notices.size() < noticeCount; ++at)
    notices.push(campaign.notices[at]);
  campaign.notices = notices;
}

namespace {

// The same handler for both types: the code tells them apart.
const Registered<Handler> handlers[] = {
    {"280100", {enter}},       {"120000_GC", {enter}},
    {"280101", {chooseRoute}}, {"120001_GC", {chooseRoute}},
    {"280102", {readyFight}},  {"120002_GC", {readyFight}},
    {"280103", {fightView}},   {"120003_GC", {fightView}},
    {"280104", {startFight}},  {"120004_GC", {startFight}},
    {"280105", {go}},          {"120005_GC", {go}},
    {"280106", {gainPoint}},   {"120006_GC", {gainPoint}},
    {"280107", {mysteryShop}}, {"120007_GC", {mysteryShop}},
    {"280108", {mysteryBuy}},  {"120008_GC", {mysteryBuy}},
    {"280109", {rmbShop}},     {"120009_GC", {rmbShop}},
    {"280110", {shop}},        {"120010_GC", {shop}},
    {"280111", {exchange}},    {"120011_GC", {exchange}},
    {"280112", {chestPoint}},  {"120012_GC", {chestPoint}},
    {"280113", {openChest}},   {"120013_GC", {openChest}},
    {"280114", {buyKey}},      {"120014_GC", {restore}},
    {"280115", {cellarPoint}}, {"120015_GC", {cellarPoint}},
    {"280116", {dig}},         {"120016_GC", {dig}},
    {"280117", {plotPoint}},   {"120017_GC", {plotPoint}},
    {"280118", {provide}},     {"120018_GC", {provide}},
    {"280119", {rankList}},    {"120019_GC", {rankList}},
    {"280120", {claim}},       {"280121", {routeMap}},
    {"120020_GC", {routeMap}}, {"280122", {awardList}},
};
// Inside one server the shared restore, of attack type 8, frees the servant.
const Registered<Handler> sharedRestore{"100000-8", {restore}};
// The handler table has no 120 code for claiming, so area claims come in here; 412 is the number
// that the area activity, its voucher and its rank award share.
const Registered<Handler> sharedClaim{"200501-412", {areaClaim}};

// Shared by both activities below, and defined before them because such objects in one source file
// are initialised in order of definition.
const Value hours{{"pStart", pStart}, {"pEnd", pEnd}};
const Registered<Activity> local{calendar, {1, 12, "征讨白莲教", hours}};
// The area event names the local calendar as its last value; the handlers likewise read
// times(calendar) for both events.
const Registered<Activity> area{"areaWhiteReligion", {9, 412, "白莲争霸赛", hours, calendar}};

}  // namespace
}  // namespace server::whiteReligion
