#include "model/award.hpp"
#include "server/calendar.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/registry.hpp"

namespace server::recruit {
namespace {

constexpr int groupBigType = 24;

// The single-servant recruits: each record offers the servant that its small type names.
const Registered<Activity> singles[] = {
    {"recruiting4-39", {4, 39, "招募活动"}},   {"recruiting6-36", {6, 36, "四大枭雄"}},
    {"recruiting6-37", {6, 37, "四大枭雄"}},   {"recruiting6-38", {6, 38, "四大枭雄"}},
    {"recruiting7-32", {7, 32, "巾帼五虎"}},   {"recruiting7-33", {7, 33, "巾帼五虎"}},
    {"recruiting14-55", {14, 55, "梁山五义"}}, {"recruiting14-56", {14, 56, "梁山五义"}},
    {"recruiting18-66", {18, 66, "五虎上将"}}, {"recruiting18-67", {18, 67, "五虎上将"}},
    {"recruiting21-75", {21, 75, "隋唐四杰"}}, {"recruiting21-76", {21, 76, "隋唐四杰"}},
};

// Record n of big type 24 is group n, in the order of these names. Group 5 ran long ago.
const Registered<Activity> groups[] = {
    {"recruitGroup1", {groupBigType, 1, "四大枭雄"}},
    {"recruitGroup2", {groupBigType, 2, "巾帼五虎"}},
    {"recruitGroup3", {groupBigType, 3, "梁山五义"}},
    {"recruitGroup4", {groupBigType, 4, "五虎上将"}},
    {"recruitGroup5",
     {groupBigType, 5, "招贤纳士", {{"iStart", 1}, {"aStart", 2}, {"aEnd", 3}, {"iEnd", 4}}}},
    {"recruitGroup6", {groupBigType, 6, "隋唐四杰"}},
};

void refuseOutsideRecruiting(const std::string& calendar) {
  if (!isCalendar(calendar)) refuse("未开启该门客招募！");
  const Times dates = times(calendar);
  if (now() < dates.aStart || now() >= dates.aEnd) refuse("活动已结束");
}

// Pays the whole cost and gives the servant to the player.
Value unlock(Call& call, int servantID, bool pays) {
  Value& owned = roleOf(call.account).home.slot("servants");
  if (owned.has(servantID)) refuse("已招募该门客");
  const Value& servant = findRow("servants", "servantID", servantID);
  if (servant.isAbsent()) refuse("门客不存在");
  if (pays) call.account.pay(Award::listFrom(servant["unLockFormat"]));
  owned.set(servantID, {{"lv", 1}, {"honorID", 1}, {"bookExp", 0}, {"skillExp", 0}});
  return {{"servantID", servantID}};
}

Value recruitOne(Call& call) {
  const int servantID = call["servantID"].asInt();
  refuseOutsideRecruiting(calendarOf(call["recruitType"].asInt(), servantID));
  return unlock(call, servantID, true);
}

// The row of the group whose record is recruiting, and the servant's entry in it.
Value recruitFromGroup(Call& call) {
  const int group = call["rankType"].asInt(), servantID = call["recruitID"].asInt();
  refuseOutsideRecruiting(calendarOf(groupBigType, group));
  const Value& row = table("recruitConfig")[group];
  bool isOffered = false;
  for (const Value& entry : row[2][2]) isOffered |= entry[1].asInt() == servantID && entry[2].asInt() == 1;
  if (!isOffered) refuse("未开启该门客招募！");
  return unlock(call, servantID, row[2][1].asInt() == 1);
}

const Registered<Handler> handlers[] = {{"090600", {recruitOne}}, {"092700", {recruitFromGroup}}};

}  // namespace
}  // namespace server::recruit
