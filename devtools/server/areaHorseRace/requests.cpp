/*
 * Runs a team horse race for one account, with rival teams and their scores computed from captain
 * IDs instead of stored. Every handler goes through raceOf, which seeds the applicants and resets
 * the daily counts, and then checks its own conditions. Teams can be dissolved or left only while
 * teams are forming. A race takes two requests: start hands out the barriers, submit turns the
 * outcome into metres. Those metres count twice, as team distance for the ranking and as points to
 * spend in exchange.
 */
#include <algorithm>
#include <cmath>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace server::areaHorseRace {
namespace {

constexpr const char* calendar = "areaHorseRace";
constexpr int smallType = 417, maxMember = 5, racesPerDay = 3, raceSeconds = 60, penalty = 30;
constexpr int64_t createCost = 200, restHours = 1, formingHours = 48, firstRival = 52000;
constexpr int pStart = 10, pEnd = 22, rivalTeams = 30, ownPlace = 6;

// ID and area together identify a player, so comparisons test both. rival and own fill this struct
// by position, so a change in field order must be followed there.
struct Member {
  int64_t userID = 0, area = 1;
  std::string name;
  int64_t distance = 0;
  int racesToday = 0;
  int figureID = 1, officeLV = 8;
};

struct Team {
  std::string name;
  int64_t createdAt = 0;
  std::vector<Member> members;  // the captain first
  bool isRandom = true;
};

// What the stand-in remembers of the player's race.
struct Race {
  std::optional<Team> team;
  std::vector<Member> applicants;
  int64_t restedAt = 0, points = 0, racesDay = 0;
  // Filled while a race is open: start sets it, submit requires it and empties it.
  std::vector<int> barriers;
  std::map<int, int64_t> bought, exchanged;
  bool seeded = false;
};

Times dates() { return times(calendar); }
int64_t formedAt() { return dates().aStart + formingHours * 3600; }
// True from just after the start up to and including hour 48. After that ranks appear and members
// can no longer be removed.
bool isForming() { return now() > dates().aStart && now() <= formedAt(); }
// Area and officeLV follow from the ID: 52007 gets area 1 + 52007 % 12 = 12 and officeLV 4 + 7 =
// 11.
Member rival(int64_t userID, int figure) {
  return {userID, 1 + userID % 12, playerName(userID), 0, 0, 1 + figure % 6, 4 + int(userID % 10)};
}

Race& raceOf(Call& call) {
  Race& race = call.account.of<Race>();
  if (!race.seeded) {
    // Seeded once, so applicants who were accepted or declined don't come back. Their IDs 52101 to
    // 52103 lie beyond the 30 captains that isRival accepts.
    race.seeded = true;
    for (int64_t id : {firstRival + 101, firstRival + 102, firstRival + 103})
      race.applicants.push_back(rival(id, int(id)));
  }
  const int64_t today = timelib::getZeroTime(now());
  // On the first request of a new day everyone in the team gets their races back; the stored day
  // must be compared before it is overwritten below.
  if (race.racesDay != today && race.team) {
    for (Member& member : race.team->members) member.racesToday = 0;
  }
  race.racesDay = today;
  return race;
}

// The stand-in keeps no figure of its own: the mid-game role's, unless the account says otherwise.
Member own(Call& call) {
  const auto valueOr = [&](int id, int64_t fallback) {
    const int64_t value = call.account.values[id];
    return int(value > 0 ? value : fallback);
  };
  return {call.account.userID,
          call.ownArea(),
          call.account.nickName,
          0,
          0,
          valueOr(playerValue::figureID, 3),
          valueOr(playerValue::officeLV, 12)};
}

bool isCaptain(Call& call, const Race& race) {
  return race.team && race.team->members.front().userID == call.account.userID &&
         race.team->members.front().area == call.ownArea();
}

int64_t total(const Team& team) {
  int64_t sum = 0;
  for (const Member& member : team.members) sum += member.distance;
  return sum;
}

// Teams of rivals, strongest first; the player's own team slots in at `ownPlace`.
int64_t rivalTotal(int place) { return std::max<int64_t>(200, 60000 - place * 1700); }

Value memberRow(const Member& member) {
  return Value::list(
      {member.userID, member.name, member.distance, member.racesToday, member.area,
       Value{
           {"figureID", member.figureID}, {"officeLV", member.officeLV}, {"honorID", 0}, {"fashionID", 0}}});
}

Value teamInfo(const Race& race) {
  if (!race.team) return Value::list();
  const Team& team = *race.team;
  // A team has no rank, sent as -1, until it has covered some distance and the forming time is
  // over. ownPlaceOf applies the same test, and the two must agree.
  const bool isRanked = total(team) > 0 && !isForming();
  Value members = Value::list();
  // The server lists the captain last, as it likes.
  for (size_t i = team.members.size(); i-- > 0;) members.push(memberRow(team.members[i]));
  const Member& captain = team.members.front();
  return Value::list({Value::list({team.name, total(team), captain.userID, team.createdAt, captain.area,
                                   isRanked ? ownPlace : -1}),
                      members});
}

// A captain's number names a team on whichever server is asked; some are full.
Team rivalTeam(int64_t captainID, std::optional<int64_t> area = {}) {
  Team team{concat(playerName(captainID), "骑队"), dates().aStart + 3600, {rival(captainID, 1)}};
  if (area) team.members.front().area = *area;
  // The size follows from the ID: 52007 % 5 = 2 gives three members, 52009 % 5 = 4 gives a full
  // team of five.
  for (int at = 1; at <= captainID % maxMember; ++at)
    team.members.push_back(rival(captainID + 500 * at, at + 1));
  return team;
}

bool isRival(int64_t captain) { return captain > firstRival && captain <= firstRival + rivalTeams; }

void refuseOver() {
  if (now() >= dates().aEnd) refuse("活动已结束");
}

Value settings(Call& call) {
  Race& race = raceOf(call);
  return {{"info", Value::list({race.restedAt, maxMember, createCost, racesPerDay, restHours, raceSeconds,
                                penalty, formingHours, race.applicants.empty() ? 0 : 1})},
          {"teamInfo", teamInfo(race)},
          {"verNo", "areaHorseRace-1"}};
}

Value create(Call& call) {
  Race& race = raceOf(call);
  refuseOver();
  if (race.team) refuse("大人已有队伍");
  if (!contest::holdsVoucher(call.account, smallType)) refuse("大人未拥有凭证");
  call.account.pay(Award::gold(createCost));
  race.team = Team{call["teamName"].text(), now(), {own(call)}, call["canRandomJoin"].integer() != 0};
  return {{"info", Value::list({call.account.gold()})}};
}

Value lookUp(Call& call) {
  const int64_t captainID = call["teamLeader"].integer(), area = call["teamLeaderAreaType"].integer();
  Race& race = raceOf(call);
  const auto card = [](const Team& team, int64_t score) {
    const Member& captain = team.members.front();
    return Value{{"teamInfo",
                  Value::list({team.name, int(team.members.size()), captain.name, 0, score, captain.area})},
                 {"request", 0}};
  };
  if (race.team && race.team->members.front().userID == captainID && race.team->members.front().area == area)
    return card(*race.team, total(*race.team));
  // An unknown captain is answered with an empty list, not refused. For 52006 the score after
  // forming is rivalTotal(6) = 60000 - 10200 = 49800.
  if (!isRival(captainID)) return {{"teamInfo", Value::list()}, {"request", 0}};
  // No race has been run while the teams form.
  return card(rivalTeam(captainID, area), isForming() ? 0 : rivalTotal(int(captainID - firstRival)));
}

Value apply(Call& call) {
  Race& race = raceOf(call);
  refuseOver();
  if (race.team) refuse("大人已有队伍");
  const int64_t captain = call["teamLeader"].integer();
  if (!isRival(captain)) refuse("队伍不存在");
  Team team = rivalTeam(captain, call["teamLeaderAreaType"].integer());
  // This test comes before the split into odd and even: 52009 refuses as full, 52006 leaves the
  // player waiting, 52007 takes the player as fourth member.
  if (int(team.members.size()) >= maxMember) refuse("队伍人数已满");
  // Odd captains take anyone at once; the others keep the application.
  if (captain % 2 == 0) return {{"teamInfo", Value::list()}};
  team.members.push_back(own(call));
  race.team = team;
  return {{"teamInfo", teamInfo(race)}};
}

Value randomJoin(Call& call) {
  Race& race = raceOf(call);
  refuseOver();
  if (race.team) refuse("大人已有队伍");
  // Captain 52007 leads three members, so there is room for the player without a test.
  race.team = rivalTeam(firstRival + 7);
  race.team->members.push_back(own(call));
  return {{"teamInfo", teamInfo(race)}};
}

Value applications(Call& call) {
  Race& race = raceOf(call);
  Value rows = Value::list();
  for (const Member& member : race.applicants) {
    rows.push(Value::list({member.userID, member.name, member.figureID, member.officeLV, 0, 0, member.area}));
  }
  return {{"info", rows}, {"canRandomJoin", Value::list({race.team && race.team->isRandom ? 1 : 0})}};
}

// Shared by accept and decline. The copy is taken before erase, which invalidates the iterator.
Member takeApplicant(Race& race, int64_t userID, int64_t area) {
  const auto found = std::ranges::find_if(
      race.applicants, [&](const Member& member) { return member.userID == userID && member.area == area; });
  if (found == race.applicants.end()) refuse("该玩家已取消申请");
  Member taken = *found;
  race.applicants.erase(found);
  return taken;
}

Value accept(Call& call) {
  Race& race = raceOf(call);
  if (!isCaptain(call, race)) refuse("大人不是队长");
  // Tested before takeApplicant, or a full team would make the applicant vanish from the list
  // without joining.
  if (int(race.team->members.size()) >= maxMember) refuse("队伍人数已满", -7);
  race.team->members.push_back(
      takeApplicant(race, call["requestUserID"].integer(), call["requestAreaType"].integer()));
  return {{"teamInfo", teamInfo(race)}};
}

Value decline(Call& call) {
  Race& race = raceOf(call);
  if (call["requestUserID"].integer() == 0)
    race.applicants.clear();
  else
    takeApplicant(race, call["requestUserID"].integer(), call["requestAreaType"].integer());
  return {};
}

Value switchRandom(Call& call) {
  Race& race = raceOf(call);
  if (!isCaptain(call, race)) refuse("大人不是队长");
  race.team->isRandom = call["canRandomJoin"].integer() != 0;
  return {};
}

Value dissolve(Call& call) {
  Race& race = raceOf(call);
  if (!isCaptain(call, race)) refuse("大人不是队长");
  if (!isForming()) refuse("组队时间已过，无法解散队伍");
  // Only the team goes; points, purchases and waiting applicants belong to Race and stay.
  race.team.reset();
  return {};
}

Value kick(Call& call) {
  Race& race = raceOf(call);
  if (!isCaptain(call, race)) refuse("大人不是队长");
  if (!isForming()) refuse("组队时间已过，无法踢出队员");
  auto& members = race.team->members;
  const auto found = std::ranges::find_if(members, [&](const Member& member) {
    return member.userID == call["kickUserID"].integer() && member.area == call["kickAreaType"].integer();
  });
  // The first member is the captain and can't be removed. This keeps the team from becoming empty,
  // which isCaptain and teamInfo rely on when they read front().
  if (found == members.end() || found == members.begin()) refuse("该玩家已不在队伍中", -7);
  members.erase(found);
  return {};
}

Value quit(Call& call) {
  Race& race = raceOf(call);
  if (!race.team || isCaptain(call, race)) refuse("大人不在队伍中");
  if (!isForming()) refuse("组队时间已过，无法离开队伍");
  race.team.reset();
  return {};
}

// The pointer leads into the member vector, so nothing may be added or removed there while it is
// in use.
Member* ownRow(Call& call, Race& race) {
  if (!race.team) return nullptr;
  for (Member& member : race.team->members) {
    if (member.userID == call.account.userID && member.area == call.ownArea()) return &member;
  }
  return nullptr;
}

bool insideHours() {
  const int64_t midnight = timelib::get24Sec(now());
  // Counts back from the coming midnight: 14 hours before it is 10:00, which is included, and 2
  // hours before it is 22:00, which is not.
  return now() >= midnight - (24 - pStart) * 3600 && now() < midnight - (24 - pEnd) * 3600;
}

Value start(Call& call) {
  Race& race = raceOf(call);
  refuseOver();
  Member* member = ownRow(call, race);
  if (!member) refuse("大人暂无队伍");
  if (!insideHours()) refuse("不在比赛时间内");
  if (member->racesToday >= racesPerDay) refuse("今日次数已用完");
  if (now() < race.restedAt) refuse("马匹正在休息");
  // Starting uses up no attempt, as racesToday rises only in submit; a repeated start hands out
  // the same list.
  race.barriers = {4, 8, 13, 17, 22, 26, 31, 35, 40, 44, 49, 54, 58};
  return {{"info", Value::listOf(race.barriers)}};
}

double speedOf(int officeLV) {
  for (const Value& row : table("initSpeed")) {
    if (row["officeLV"].asInt() == officeLV) return row["speed"].number();
  }
  return 8;
}

Value submit(Call& call) {
  Race& race = raceOf(call);
  if (now() >= dates().aEnd) refuse("活动已结束，本次成绩无效", -7);
  Member* member = ownRow(call, race);
  if (!member || race.barriers.empty()) refuse("比赛未开始", -7);
  // For example, speed 8 gives 8 * 60 = 480; two uses of a prop with speed 2 for 5 seconds add 20,
  // and one outcome equal to 1 takes off 30, leaving 470 metres.
  double distance = speedOf(member->officeLV) * raceSeconds;
  for (const Value& pair : call["propDic"]) {
    // A negative count becomes 0, so it can neither shorten the distance nor reach the payment.
    const int propID = pair[1].asInt(), uses = std::max(0, pair[2].asInt());
    if (uses > call.account.props[propID]) refuse("道具数量不足", -7);
    const Value& prop = findRow("rideProp", "propID", propID);
    distance += uses * prop["speed"].number() * prop["validSecond"].number();
    if (uses) call.account.pay(Award::prop(propID, uses));
  }
  for (const Value& outcome : call["successList"]) {
    if (outcome.asInt() == 1) distance -= penalty;
  }
  // Held at zero so that penalties can't eat into the distance of earlier races.
  const int64_t metres = std::max<int64_t>(0, std::llround(distance));
  member->distance += metres;
  ++member->racesToday;
  race.points += metres;
  race.restedAt = now() + restHours * 3600;
  // Without this the same start could be submitted again.
  race.barriers.clear();
  return {{"info", Value::list({metres, race.restedAt})}, {"teamInfo", teamInfo(race)}};
}

const Value& configuration() {
  // Kept in a static because rowOf returns references into it, which must stay valid after the
  // call.
  static const Value answer = fixedAnswer("000001_GC-417-1");
  return answer;
}

Value shop(Call& call) {
  Race& race = raceOf(call);
  Value buy = Value::list(), exchange = Value::list();
  for (const auto& [id, count] : race.bought) buy.push(Value::list({id, count}));
  for (const auto& [id, count] : race.exchanged) exchange.push(Value::list({id, count}));
  return {{"info", Value::list({race.points})}, {"buy", buy}, {"exchange", exchange}};
}

const Value& rowOf(const char* list, int id) {
  for (const Value& row : configuration()[list]) {
    if (row[1].asInt() == id) return row;
  }
  refuse("商品不存在");
}

Value buy(Call& call) {
  Race& race = raceOf(call);
  if (now() >= dates().aEnd) refuse("活动已结束");
  const int id = call["giftID"].asInt();
  const Value& row = rowOf("shopInfo", id);
  if (row[5].asInt() != 0) refuse("请前往商城购买");
  // A limit of -1 means that the row can be bought without end.
  if (row[4].integer() != -1 && race.bought[id] >= row[4].integer()) refuse("已达到购买上限");
  call.account.pay(Award::listFrom(row[3]).front());
  ++race.bought[id];
  const Value awards = call.account.grant(row[2]);
  return {{"info", Value::list({call.account.gold(), awards})}};
}

Value exchange(Call& call) {
  Race& race = raceOf(call);
  const int id = call["exchangeID"].asInt();
  const Value& row = rowOf("exchangeInfo", id);
  int64_t& done = race.exchanged[id];
  if (done >= row[4].integer()) refuse("兑换次数已用完");
  // Each earlier exchange of this row raises the price by 5 percent, rounded up: from a base of
  // 100 the third costs 100 * 1.1025 = 110.25, so 111 points.
  const auto price = int64_t(std::ceil(row[3].number() * std::pow(1.05, double(done))));
  if (race.points < price) refuse("活动积分不足");
  race.points -= price;
  ++done;
  const Value awards = call.account.grant(Value::list({row[2][1]}));
  return {{"info", Value::list({race.points, awards})}};
}

int ownPlaceOf(const Race& race) {
  return race.team && total(*race.team) > 0 && !isForming() ? ownPlace : -1;
}

Value awardList(Call& call) { return {{"info", Value::list({ownPlaceOf(raceOf(call)), 0})}}; }

Value rankList(Call& call) {
  Race& race = raceOf(call);
  const int place = ownPlaceOf(race);
  Value rows = Value::list();
  for (int at = 1; at <= rivalTeams; ++at) {
    // A ranked player's team stands in for the rival of place 6, so the list keeps its 30 rows.
    // Without a rank, place is -1 and never matches.
    if (at == place) {
      const Member& captain = race.team->members.front();
      rows.push(Value::list({race.team->name, captain.userID, total(*race.team), captain.area}));
      continue;
    }
    const Team team = rivalTeam(firstRival + at);
    rows.push(Value::list({team.name, firstRival + at, rivalTotal(at), team.members.front().area}));
  }
  Value mine = Value::list({"", 0, 0, "暂无排名", 0});
  if (race.team) {
    const Member& captain = race.team->members.front();
    // The columns differ from those of rankInfo: area comes second here and last there. Without a
    // rank the captain's ID is 0 and a text replaces the place.
    mine = Value::list({race.team->name, captain.area, place > 0 ? captain.userID : 0,
                        place > 0 ? Value(place) : Value("暂无排名"), total(*race.team)});
  }
  return {{"rankInfo", rows}, {"myInfo", mine}};
}

Value claim(Call& call) {
  Race& race = raceOf(call);
  const int place = ownPlaceOf(race);
  if (place <= 0) refuse("大人未达到领奖条件");
  Value reward = Value::list();
  for (const Value& tier : configuration()["rewardInfo"]) {
    // A tier covers the places from column 1 to column 2, both included, and only rows with 1 in
    // column 3 count. If several match, the last wins; if none does, the reward stays empty.
    if (place >= tier[1].asInt() && place <= tier[2].asInt() && tier[3].asInt() == 1) reward = tier[4];
  }
  // Kept where "200200" reads the claim, so that the next visit sees it.
  std::set<int>& claimed = contest::entryOf(call.account, smallType).claimed;
  // payOnce takes a bool while the claim is kept as a set entry, so the entry is read before and
  // written after; inserting it before the read would make the reward look already claimed.
  bool isClaimed = claimed.contains(contest::areaAward);
  const Value paid = payOnce(call.account, dates(), isClaimed, reward);
  claimed.insert(contest::areaAward);
  return {{"reward", paid}};
}

const Registered<Handler> handlers[] = {
    {"210000_GC", {settings}}, {"210001_GC", {create}},     {"210002_GC", {lookUp}},
    {"210003_GC", {apply}},    {"210004_GC", {randomJoin}}, {"210005_GC", {applications}},
    {"210006_GC", {accept}},   {"210007_GC", {decline}},    {"210008_GC", {switchRandom}},
    {"210009_GC", {dissolve}}, {"210010_GC", {kick}},       {"210011_GC", {quit}},
    {"210012_GC", {start}},    {"210013_GC", {submit}},     {"210014_GC", {shop}},
    {"210015_GC", {buy}},      {"210016_GC", {exchange}},   {"210017_GC", {awardList}},
    {"210018_GC", {rankList}}, {"201301", {claim}},
};

// The hours sent here are the ones insideHours tests, so both sides agree on when races may start.
const Registered<Activity> activity{
    calendar, {contest::crossServerType, smallType, "跨服赛马", Value{{"pStart", pStart}, {"pEnd", pEnd}}}};

}  // namespace
}  // namespace server::areaHorseRace
