// The routes, the map and the march from point to point.
#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/whiteReligion/handlers.hpp"

namespace server::whiteReligion {
namespace {

constexpr int routeCount = 8;
constexpr int64_t firstRival = 52000;

int64_t routeMembers(int route) { return 1200 + route * 137 % 500; }
// The remainder keeps the value below maxLevel: if the top level were 30, route 7 would stand at
// 35 % 30 = 5.
int routeProgress(int route) { return route * 5 % maxLevel(); }

Value routeRows(const Campaign& campaign) {
  Value rows = Value::list();
  for (int route = 1; route <= routeCount; ++route) {
    // The player's own route shows whichever is higher, its computed progress or the level of the
    // player's point; for the other routes the zero leaves the computed progress unchanged.
    const int progress =
        std::max(routeProgress(route), route == campaign.route ? Spot::of(campaign.point).level : 0);
    rows.push(Value::list({route, routeMembers(route) + (route == campaign.route ? 1 : 0), progress}));
  }
  return rows;
}

Value servantInfo(const Campaign& campaign) {
  Value states = Value::list(), buffs = Value::list(), extras = Value::list();
  for (const auto& [id, day] : campaign.servants) states.push(Value::list({id, day.state, day.fights}));
  for (const auto& [id, buff] : campaign.buffs) {
    buffs.push(Value::list({id, buff.increase, buff.decrease}));
    if (buff.extra > 0) extras.push(Value::list({id, buff.extra}));
  }
  return Value::list({states, buffs, extras});
}

Value passedIDs(const Campaign& campaign) {
  Value ids = Value::list();
  for (const int64_t id : campaign.passed) ids.push(id);
  return ids;
}

}  // namespace

// Merges the player into thirty computed rivals, whose levels fall by one every second place and
// stop at 1. The player's row goes in once, ahead of the first rival whose level is no higher, so
// a tie favours the player. Without a route, or below all thirty, the place list in the answer
// stays empty.
Value speedRank(Call& call, const Campaign& campaign) {
  const int ownLevel = Spot::of(campaign.point).level;
  Value rows = Value::list();
  std::optional<int> ownPlace;
  for (int place = 1; place <= 30; ++place) {
    const int level = std::max(1, maxLevel() - place / 2);
    if (!ownPlace && campaign.route > 0 && ownLevel >= level) {
      ownPlace = rows.size() + 1;
      rows.push(Value::list({ownArea(call), call.account.nickName, 0, ownLevel, call.account.userID}));
    }
    const int64_t userID = firstRival + place;
    rows.push(Value::list({1 + userID % 8, playerName(userID), 0, level, userID}));
  }
  return Value::list({ownPlace ? Value::list({*ownPlace}) : Value::list(), rows});
}

Value enter(Call& call) {
  Campaign& campaign = campaignOf(call);
  const Npc& boss = bossOf(call);
  Value answer{{"info", routeRows(campaign)},
               {"myinfo", campaign.route > 0 ? Value::list({campaign.route}) : Value::list()},
               {"level", Value::list({maxLevel()})},
               {"bossinfo", npcRow(call, boss)}};
  if (isArea(call) && call["canJoin"] != 1) return answer;
  return answer.merge({{"myrank", Value::list({ownRank(campaign)[1]})}});
}

// A teamID of 0 only reads the current state; another value first makes the choice, which can be
// made once. The refusals for that choice come before the three assignments, so a refused choice
// leaves the campaign as it was.
Value chooseRoute(Call& call) {
  Campaign& campaign = campaignOf(call);
  const int route = call["teamID"].asInt();
  if (route != 0) {
    if (campaign.route != 0) refuse("大人已选择路线，无法更换");
    if (route < 1 || route > routeCount) refuse("路线不存在");
    if (isArea(call) && !holdsVoucher(call)) refuse("大人未拥有凭证，无法选择线路！");
    if (now() >= times(calendar).aEnd) refuse("活动已结束");
    campaign.route = route;
    campaign.point = startOf(route).id();
    campaign.state = 1;
  }
  if (campaign.route == 0) refuse("大人尚未选择路线");
  const Spot spot = Spot::of(campaign.point);
  return {{"servantInfo", servantInfo(campaign)},
          {"info", Value::list({campaign.point, campaign.state})},
          {"nodeInfo", revealed(spot)},
          {"finishnode", passedIDs(campaign)},
          {"speedRank", speedRank(call, campaign)},
          {"notice", campaign.notices},
          {"md5", mapVersion()}};
}

Value routeMap(Call&) { return {{"md5", mapVersion()}, {"info", mapRows()}}; }

// Moves the player to the requested point, or keeps the current one when nodeID is absent or equal
// to it. The kind is checked before anything changes, and an empty list skips that check. Staying
// put returns early, so it leaves the state and the passed points untouched.
Campaign& arrive(Call& call, std::initializer_list<int> kinds) {
  refuseOutsideHours();
  Campaign& campaign = campaignOf(call);
  if (campaign.route == 0) refuse("大人尚未选择路线");
  const int64_t target = call.fields.has("nodeID") ? call["nodeID"].integer() : campaign.point;
  const int kind = pointKind(Spot::of(target));
  if (kinds.size() > 0 && std::ranges::find(kinds, kind) == kinds.end()) refuse("据点事件不符");
  if (target == campaign.point) return campaign;
  const Spot here = Spot::of(campaign.point);
  // States 1 and 2, which go sets, mark a point as settled; in another state only a dead enemy
  // there lets the player leave.
  const bool isLeft = campaign.state == 1 || campaign.state == 2 || isEnemyDead(campaign, campaign.point);
  if (!isLeft) refuse("请先完成当前据点的事件");
  bool isNext = false;
  for (const Spot& next : nextSpots(here)) isNext = isNext || next.id() == target;
  if (!isNext) refuse("无法前往该据点");
  if (campaign.state != 1 && campaign.state != 2) campaign.state = 1;
  // The old point is recorded before point is overwritten, and state 0 makes the new one unsettled
  // until its own event or go changes it.
  campaign.passed.insert(campaign.point);
  campaign.point = target;
  campaign.state = 0;
  return campaign;
}

Value moved(Call& call, const Campaign& campaign, Value answer) {
  return answer.merge({{"nodeInfo", revealed(Spot::of(campaign.point))},
                       {"speedRank", speedRank(call, campaign)},
                       {"notice", campaign.notices}});
}

Value go(Call& call) {
  Campaign& campaign = arrive(call);
  const int type = call["type"].asInt();
  if (type != 1 && type != 2) refuse("参数错误");
  if (pointKind(Spot::of(campaign.point)) == boss) refuse("白莲教主尚未伏诛");
  // Both values satisfy the leaving check in arrive, so the next move from here is allowed.
  campaign.state = type;
  campaign.passed.insert(campaign.point);
  return {};
}

}  // namespace server::whiteReligion
