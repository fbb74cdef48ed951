// The capital team race. Its rival teams are made up; every second one admits without asking.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/server.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server {
namespace {

// The position fixes the rival: number 1 is the first name. A further name also adds a team to
// every list and changes which one `joinAtRandom` picks.
constexpr std::array rivalNames{"翰林学士", "青云书社", "白鹿洞主", "金榜题名", "岳麓同窗", "墨香雅集",
                                "竹林七贤", "兰亭修禊", "紫禁文胆", "寒窗十年", "国子监生", "东林清议"};
constexpr int rivalCount = rivalNames.size(), listedPlayers = 50;
// Where the player and his team stand once ranked. `teamAward` is both the reward type in the
// request and the key under which the claim is kept.
constexpr int ownPlace = 12, ownTeamPlace = 3, teamAward = 1, notice = -7;
constexpr int64_t firstRival = 31000, firstApplicant = 32001;
constexpr const char* calendar = "battleRank";

// A captain of 0 means there is no team; every check for membership rests on that.
struct Team {
  int64_t captain = 0;
  std::string name;
  bool isPublic = false;
  std::vector<int64_t> members, applicants;
  int64_t foundedAt = 0;
};

struct Teams {
  std::map<int, Team> byType;
};

int typeOf(Call& call) { return call["rankType"].asInt(); }
const Value& configOf(Call& call) { return findRow("battleRankConfig", "smallType", typeOf(call)); }
// The first look at a type creates an empty team, so callers need no check for a missing one. The
// reference leads into the account, and assigning to it replaces the player's team.
Team& teamOf(Call& call) { return call.account.of<Teams>().byType[typeOf(call)]; }
// The first `teamTime` hours after aStart are for forming teams; only then do scores and places
// exist.
bool hasBegun(Call& call) {
  return now() >= times(calendar).aStart + configOf(call)["teamTime"].integer() * timelib::hour;
}
bool isRanked(Call& call) { return hasBegun(call) && teamOf(call).captain != 0; }

// Built anew on each call and never stored, so it must depend on the number alone. Team 2 has
// captain 31020 and four members, 31020 to 31023; team 3 has only its captain. Four seats at most
// keep the blocks of ten ids apart.
Team rival(int number) {
  const int64_t captain = firstRival + 10 * number;
  Team team{captain, rivalNames[number - 1], number % 2 == 0, {}, {}, times(calendar).aStart};
  for (int seat = 0; seat <= (number + 1) % 4; ++seat) team.members.push_back(captain + seat);
  return team;
}

int64_t areaOf(Call& call, int64_t userID) {
  if (userID == call.account.userID) return call["areaType"].integer();
  const Value& areas = contest::configOf(typeOf(call))["areaList"];
  // Dividing by ten gives all members of a team one area: 31010 to 31013 all give 0, 31020 gives
  // 1. The remainder wraps round when there are more teams than areas, and the `max` avoids a
  // division by zero.
  return areas[(userID - firstRival - 10) / 10 % std::max(areas.size(), 1) + 1].integer();
}

// Without a captain when the request names none.
Team namedTeam(Call& call) {
  // The own team comes first, as it may be a joined copy of a rival with one member more. The
  // result is a copy, so changing it leaves the account alone.
  if (call["teamUserID"] == teamOf(call).captain) return teamOf(call);
  for (int number = 1; number <= rivalCount; ++number) {
    const Team team = rival(number);
    if (call["teamUserID"] == team.captain && call["teamAreaType"] == areaOf(call, team.captain)) return team;
  }
  return {};
}

// Falls with the last three digits of the id: 31010 gives 8927000, and even 999 still leaves
// 1707300.
int64_t powerOf(int64_t userID) { return 9'000'000 - userID % 1000 * 7'300; }

Value memberRows(Call& call, const std::vector<int64_t>& userIDs) {
  Value rows = Value::list();
  for (const int64_t id : userIDs) {
    // The size before the push is the seat, so the first member gets the score of place 12 and the
    // second that of 13.
    const int64_t gains = hasBegun(call) ? contest::scoreAt(typeOf(call), ownPlace + rows.size()) : 0;
    rows.push(Value::list(
        {id, areaOf(call, id), playerName(id), id % 5 + 1, id % 4 + 11, 0, powerOf(id), gains, 0}));
  }
  return rows;
}

int64_t scoreAt(Call& call, bool isTeam, int place) {
  // A team scores four times what a single player has at the same place.
  return hasBegun(call) ? contest::scoreAt(typeOf(call), place) * (isTeam ? 4 : 1) : 0;
}

Value rankRows(Call& call, bool isTeam, int count) {
  Value rows = Value::list();
  // 0 stands for no place of one's own.
  const int own = isRanked(call) ? (isTeam ? ownTeamPlace : ownPlace) : 0;
  for (const auto& [place, userID, isOwn] : ladder(count, own, call.account.userID, firstRival, 10)) {
    // Sets only the captain, which for the personal ranking simply carries the player's id.
    Team entry{userID};
    // `rival` reads the list of names by place, so a team ranking must not ask for more rows than
    // `rivalCount`.
    if (isTeam) entry = isOwn ? teamOf(call) : rival(place);
    rows.push(Value::list({areaOf(call, entry.captain), isTeam ? entry.name : playerName(entry.captain), "",
                           scoreAt(call, isTeam, place), entry.captain}));
  }
  return rows;
}

Value rankOf(Call& call, bool isTeam) {
  return isRanked(call) ? Value(isTeam ? ownTeamPlace : ownPlace) : Value("10000+");
}

// Teams can change only from aStart until the race begins. The checks below go through here, so
// their callers need no look at the dates.
Team& changeableTeam(Call& call) {
  if (hasBegun(call) || now() < times(calendar).aStart) refuse("不在组队时间内", notice);
  return teamOf(call);
}

Team& ledTeam(Call& call) {
  if (changeableTeam(call).captain != call.account.userID) refuse("大人不是队长", notice);
  return teamOf(call);
}

void requireNoTeam(Call& call) {
  if (changeableTeam(call).captain != 0) refuse("大人已有队伍", notice);
}

Value enter(Call& call) {
  const Team& team = teamOf(call);
  const auto& claimed = contest::entryOf(call.account, typeOf(call)).claimed;
  const Value states = Value::list({rankOf(call, false), rankOf(call, true),
                                    claimed.count(contest::personalAward), claimed.count(teamAward)});
  // Without a captain there is no one to find an area for, so 0 is sent.
  return {{"info", Value::list({team.captain, team.captain ? areaOf(call, team.captain) : 0, team.name,
                                team.applicants.size(), team.isPublic ? 1 : 0, states, team.foundedAt})},
          {"team", memberRows(call, team.members)},
          {"rank", rankRows(call, false, 5)},
          {"rankteam", rankRows(call, true, 5)}};
}

Value found(Call& call) {
  // Checked before paying, so that a player who already has a team is not charged.
  requireNoTeam(call);
  call.account.pay(Award::listFrom(configOf(call)["createUse"]));
  Team team{call.account.userID,
            call["teamName"].text(),
            call["isPublicAllow"].flag(),
            {call.account.userID},
            {},
            now()};
  // Six made-up players ask at once, 32001, 32012 and so on to 32056, so the captain has someone
  // to accept.
  for (int index = 0; index < 6; ++index) team.applicants.push_back(firstApplicant + 11 * index);
  teamOf(call) = team;
  return {{"info", Value::list({call.account.gold()})}};
}

Value flipRandom(Call& call) {
  Team& team = ledTeam(call);
  team.isPublic = !team.isPublic;
  return Value::record();
}

Value leave(Call& call) {
  // Any member may do this, and the whole stored team goes; `dismiss` differs only in asking for
  // the captain.
  changeableTeam(call) = {};
  return Value::record();
}

Value dismiss(Call& call) {
  ledTeam(call) = {};
  return Value::record();
}

Value recommend(Call& call) {
  Value rows = Value::list();
  for (int number = 1; number <= rivalCount; ++number) {
    const Team team = rival(number);
    int64_t power = 0;
    for (const int64_t id : team.members) power += powerOf(id);
    rows.push(Value::list({team.captain, areaOf(call, team.captain), playerName(team.captain), team.name,
                           team.members.size(), power, 0, number}));
  }
  return {{"teamlist", rows}};
}

Value lookUp(Call& call) {
  const Team team = namedTeam(call);
  return {{"list", memberRows(call, team.members)}, {"info", Value::list({team.name})}};
}

// Takes a copy, adds the player and stores it as his own team. The made-up rival keeps its old
// members. Callers must have made sure that he has no team, as this overwrites it.
Value join(Call& call, Team team) {
  team.members.push_back(call.account.userID);
  teamOf(call) = team;
  return {{"list", memberRows(call, team.members)},
          {"CreateTime", Value::list({team.foundedAt})},
          {"info", Value::list({team.captain, areaOf(call, team.captain), team.name, team.foundedAt})}};
}

Value apply(Call& call) {
  requireNoTeam(call);
  const Team team = namedTeam(call);
  if (team.captain == 0) refuse("队伍不存在");
  // A team that does not admit freely gives an empty list, and the player stays without one.
  return team.isPublic ? join(call, team) : Value{{"list", Value::list()}};
}

Value joinAtRandom(Call& call) {
  requireNoTeam(call);
  // Always the last rival: captain 31120 and 31121, so the player becomes the third member.
  return join(call, rival(rivalCount));
}

Value applications(Call& call) { return {{"list", memberRows(call, ledTeam(call).applicants)}}; }

Value accept(Call& call) {
  Team& team = ledTeam(call);
  if (std::ssize(team.members) >= configOf(call)["limitNum"].integer()) refuse("当前队伍人数已满");
  // Only someone still waiting is added, so the same request sent twice does not add him twice;
  // the second answer is 1.
  const bool isWaiting = std::erase(team.applicants, call["reqUserID"].integer()) > 0;
  if (isWaiting) team.members.push_back(call["reqUserID"].integer());
  return {{"info", isWaiting ? 0 : 1}};
}

Value decline(Call& call) {
  const int64_t named = call["reqUserID"].integer();
  // An id of 0 declines everyone.
  std::erase_if(ledTeam(call).applicants, [named](int64_t id) { return named == 0 || id == named; });
  return Value::record();
}

Value kick(Call& call) {
  std::erase(ledTeam(call).members, call["reqUserID"].integer());
  return Value::record();
}

Value ranks(Call& call) { return {{"info", Value::list({rankOf(call, false), rankOf(call, true)})}}; }

Value claim(Call& call) {
  const bool isTeam = call["rewardType"] == teamAward;
  // The position, 1 for the captain and 2 for a member, counts only for the team reward.
  const int place = rankOf(call, isTeam).asInt(),
            position = teamOf(call).captain == call.account.userID ? 1 : 2;
  const Value reward = isTeam ? contest::rewardOf("multiTeamPositionRankAward", typeOf(call), place, position)
                              : contest::rewardOf("multiPerPositionRankAward", typeOf(call), place);
  const Value paid = contest::payOut(call, isTeam ? teamAward : contest::personalAward, reward);
  return {{"info", Value::list({place, paid["reward"]})}};
}

Value rankList(Call& call) {
  const bool isTeam = call["isTeamRank"] == 1;
  const Value rank = rankOf(call, isTeam);
  return {{"rank", rankRows(call, isTeam, isTeam ? rivalCount : listedPlayers)},
          {"info", Value::list({rank, isRanked(call) ? scoreAt(call, isTeam, rank.asInt()) : 0})}};
}

const Registered<Handler> handlers[] = {
    {"060000_GC", {enter}},    {"060001_GC", {found}},        {"060002_GC", {flipRandom}},
    {"060003_GC", {dismiss}},  {"060004_GC", {recommend}},    {"060005_GC", {lookUp}},
    {"060006_GC", {apply}},    {"060007_GC", {joinAtRandom}}, {"060008_GC", {applications}},
    {"060009_GC", {accept}},   {"060010_GC", {decline}},      {"060011_GC", {leave}},
    {"060012_GC", {kick}},     {"060013_GC", {ranks}},        {"060014_GC", {claim}},
    {"060015_GC", {rankList}},
};

// The kind of race that only members of an alliance may enter.
const Registered<Activity> tradeRace{"contest11Trade", {9, 407, "多区跨服京城商院冲榜", {}, calendar}};

}  // namespace
}  // namespace server
