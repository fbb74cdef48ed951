// The mahjong contest. Rival teams are made up; the own team's desk is kept here, each change a new version.
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/server.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/missions.hpp"
#include "server/shared/propUses.hpp"
#include "server/tables.hpp"

namespace server {
namespace {

constexpr int smallType = 426, kinds = 7, flower = 8, setSize = 4, teamSize = 4, mateKind = 3;
constexpr int64_t firstRival = 41000, firstApplicant = 42001, firstDraws = 5, createCost = 200;
constexpr const char* calendar = "mahjong";
constexpr std::array rivalNames{"清一色",   "杠上开花", "十三幺", "大四喜", "碰碰胡", "七星连珠",
                                "海底捞月", "天和地和", "一条龙", "混一色", "四暗刻", "门前清"};
constexpr int rivalCount = rivalNames.size();

// A full round stays shown until the player has claimed every set of the kind.
struct Row {
  // Counts the rounds whose sets have all been claimed, since claimSet raises it when the last one
  // is paid.
  int64_t round = 0;
  // Sets filled but not yet paid. While it is above 0 the player cannot add to this kind.
  int unclaimed = 0;
  // The seat number of whoever played each tile, in playing order. The round is full at setSize
  // tiles.
  std::vector<int> seats;
  std::vector<int> next;  // teammates' tiles of the round after the one shown
};

struct Member {
  int64_t userID = 0, area = 0;
};

// One account's view of its team. A leader with user ID 0 means there is no team. The draws and
// the hand belong to the player, so they outlast a team that is left or dissolved.
struct Table {
  std::string name;
  Member leader;
  bool isRandom = true;
  std::vector<Member> members;  // by seat
  std::vector<Member> applicants;
  int64_t createdAt = 0, score = 0;
  std::map<int, Row> desk;
  int64_t version = 0;
  int64_t randomTries = 0;
  // The first counts the draws left, the second those made, which decides the tiles and the
  // flowers.
  int draws = firstDraws, drawn = 0;
  // Maps a tile kind to the number held.
  std::map<int, int> hand{{1, 3}, {2, 1}, {4, 2}};
};

// Read on the first use and kept for the life of the process.
const Value& configuration() {
  static const Value answer = fixedAnswer("000001_GC-426-1");
  return answer;
}
// In this row, field 2 is the score of a full set and field 3 its reward.
const Value& setRow(int kind) { return configuration()["RoundReward"][kind]; }

Table& tableOf(Call& call) { return call.account.of<Table>(); }
bool hasTeam(const Table& table) { return table.leader.userID != 0; }
int64_t ownArea(Call& call) { return call["areaType"].integer(); }
Member own(Call& call) { return {call.account.userID, ownArea(call)}; }

int64_t areaOf(int index) {
  const Value& areas = contest::configOf(smallType)["areaList"];
  // Lists count from 1, hence the added 1. With three areas, index 4 gives 4 % 3 + 1 = 2. The
  // lower bound of 1 keeps an empty list from dividing by zero.
  return areas[index % std::max(areas.size(), 1) + 1].integer(1);
}
// The leaders' IDs lie ten apart, from 41010 to 41120, which leaves room for a teammate's ID right
// after each.
Member rivalLeader(int number) { return {firstRival + 10 * number, areaOf(number)}; }
// Falls from 8960 for the first rival to 1920 for the twelfth, so the rivals are already in rank
// order.
int64_t rivalScore(int number) { return 9600 - 640 * number; }

// Derived from the ID alone, so a player looks the same in each answer.
Value portrait(int64_t userID) { return Value::list({userID % 5 + 1, userID % 4 + 11, 0, 0}); }

Value memberRows(Call& call, const Table& table) {
  Value rows = Value::list();
  for (const Member& member : table.members) {
    // Taken before the row is pushed, so the first member sits at 1. play and teammatePlays number
    // the seats the same way.
    const int seat = rows.size() + 1;
    const bool isOwn = member.userID == call.account.userID;
    int tiles = 0;
    for (const auto& [kind, count] : table.hand) tiles += count;
    // The player's row shows the real size of the hand. The others get a made-up one that depends
    // on their seat.
    rows.push(Value::list({seat, member.area, member.userID, playerName(member.userID),
                           portrait(member.userID), isOwn ? tiles : 3 + seat}));
  }
  return rows;
}

Value standingOf(const Table& table, int place) {
  return Value::list({table.score > 0 ? Value(place) : Value("暂无排名"), table.score});
}

// The rivals with the own team among them by score.
Value rankRows(const Table& table, int count) {
  Value rows = Value::list();
  // A missing team or one without score counts as placed already, which keeps it out of the list.
  bool isPlaced = !hasTeam(table) || table.score == 0;
  for (int number = 1; number <= rivalCount && rows.size() < count; ++number) {
    // A tie goes to the own team: with 8320, the score of rival 2, it takes second place.
    if (!isPlaced && table.score >= rivalScore(number)) {
      rows.push(Value::list({table.name, table.leader.area, table.leader.userID, table.score}));
      isPlaced = true;
    }
    const Member leader = rivalLeader(number);
    // After joining a rival team the player's table stands for it, so its made-up row is left out
    // and the team does not appear twice.
    if (leader.userID == table.leader.userID) continue;
    rows.push(Value::list({rivalNames[number - 1], leader.area, leader.userID, rivalScore(number)}));
  }
  // Reached when the own score is below that of each rival walked.
  if (!isPlaced && rows.size() < count) {
    rows.push(Value::list({table.name, table.leader.area, table.leader.userID, table.score}));
  }
  return rows;
}

int ownPlace(const Table& table) {
  // One row more than there are rivals, so the own team is found even in last place. The result is
  // 0 without a team or before its first score, as rankRows then leaves it out.
  const Value rows = rankRows(table, rivalCount + 1);
  for (int place = 1; place <= rows.size(); ++place) {
    if (rows[place][3] == table.leader.userID) return place;
  }
  return 0;
}

Value teamRecord(const Table& table) {
  if (!hasTeam(table)) return Value::list();
  // The last field tells whether applicants are waiting.
  return Value::list({table.name, table.leader.area, table.leader.userID, standingOf(table, ownPlace(table)),
                      table.createdAt, table.applicants.empty() ? 0 : 1});
}

Value deskRows(const Table& table) {
  Value rows = Value::list();
  for (const auto& [kind, row] : table.desk) {
    Value seats = Value::list();
    for (const int seat : row.seats) seats.push(seat);
    rows.push(Value::list({kind, row.round, row.unclaimed, seats}));
  }
  return rows;
}

Value notices(Call& call) {
  const Table& table = tableOf(call);
  Value rows = Value::list();
  for (int number = 1; number <= 3; ++number) {
    rows.push(Value::list({areaOf(number), playerName(firstRival + 7 * number), number, 2, 1}));
  }
  rows.push(Value::list({areaOf(4), rivalNames[1], 4, 1, 2}));
  // The own team is announced once it has scored.
  if (hasTeam(table) && table.score > 0) rows.push(Value::list({ownArea(call), table.name, 1, 1, 2}));
  return rows;
}

// Three teammates have played two kinds already.
void seatRivals(Table& table, int number) {
  // Replaces the player's team with a rival one but does not seat the player: the callers add him
  // afterwards, which gives him seat 3.
  const Member leader = rivalLeader(number);
  table.name = rivalNames[number - 1];
  table.leader = leader;
  table.members = {leader, {leader.userID + 1, leader.area}};
  table.createdAt = times(calendar).iStart;
  table.score = 0;
  table.desk.clear();
  // Each kind needs a row from the start, because play refuses a kind that the desk lacks.
  for (int kind = 1; kind <= kinds; ++kind) table.desk[kind] = {};
  // The seats that played: kind 1 is one tile short of a set, and kind 3 has its first tile.
  table.desk[1].seats = {1, 2, 1};
  table.desk[3].seats = {2};
  ++table.version;
}

// The team's state as enter, apply and randomJoin give it. Without a team the record and the
// members are empty lists, so an application still pending gets the same layout.
Value joined(Call& call) {
  const Table& table = tableOf(call);
  return {{"TeamInfo", teamRecord(table)},
          {"TeamMemberInfo", hasTeam(table) ? memberRows(call, table) : Value::list()},
          {"MyRoundReward", deskRows(table)},
          {"DestTopVerStr", Value::list({table.version})},
          {"TeamRank", rankRows(table, 10)}};
}

void mustRun() {
  if (!times(calendar).isRunning()) refuse("活动暂未开始");
}
void mustForm() {
  // Forming and joining stay open until aEnd, whereas mustTeam ends leaving and kicking at aStart.
  if (now() >= times(calendar).aEnd) refuse("活动已结束");
}

Value enter(Call& call) {
  Table& table = tableOf(call);
  Value hand = Value::list();
  for (const auto& [kind, count] : table.hand) hand.push(Value::list({kind, count}));
  Value state = joined(call);
  state.merge({{"verNo", configuration()["verNo"]},
               {"MyMahjongNum", Value::list({table.draws, hand})},
               {"Notice", notices(call)},
               {"SystemInfo", Value::list({0, 1, table.version})}});
  return state;
}

Value create(Call& call) {
  mustForm();
  Table& table = tableOf(call);
  // Comes before the payment, so a player who already has a team is not charged.
  if (hasTeam(table)) refuse("大人已有队伍");
  call.account.pay(Award::gold(createCost));
  table.name = call["teamName"].text();
  table.leader = own(call);
  table.isRandom = call["canRandomJoin"].flag();
  table.members = {own(call)};
  // Three made-up applicants, 42001 to 42003, are waiting as soon as the team exists, for agree
  // and refuseApplicant to work on.
  table.applicants = {
      {firstApplicant, areaOf(1)}, {firstApplicant + 1, areaOf(2)}, {firstApplicant + 2, areaOf(3)}};
  table.createdAt = now();
  table.score = 0;
  table.desk.clear();
  for (int kind = 1; kind <= kinds; ++kind) table.desk[kind] = {};
  ++table.version;
  return {{"info", Value::list({call.account.values[playerValue::gold], table.version})},
          {"TeamRank", rankRows(table, 10)}};
}

// Finds the rival whose leader matches in both user ID and area, numbered from 1. 0 means none, so
// callers must test it before using it as an index.
int rivalNamed(Call& call) {
  for (int number = 1; number <= rivalCount; ++number) {
    const Member leader = rivalLeader(number);
    if (call["teamLeader"] == leader.userID && call["teamLeaderAreaType"] == leader.area) return number;
  }
  return 0;
}

Value query(Call& call) {
  const int number = rivalNamed(call);
  if (number == 0) return {{"teamInfo", Value::list()}};
  // The member count follows from the number: rival 2 shows 2 % 4 + 1 = 3 members, rival 3 shows 4
  // and is full. apply uses the same formula, so a team shown as full also refuses.
  return {{"teamInfo", Value::list({rivalNames[number - 1], number % teamSize + 1,
                                    playerName(rivalLeader(number).userID), rivalScore(number)})}};
}

// Every second team admits at once; a full one never.
Value apply(Call& call) {
  mustForm();
  Table& table = tableOf(call);
  const int number = rivalNamed(call);
  if (number == 0) refuse("队伍不存在");
  if (number % teamSize + 1 >= teamSize) refuse("队伍人数已满，无法申请");
  // Of the teams with room, the even ones seat the player now. The odd ones, 1, 5 and 9, leave the
  // table as it was, and the answer shows no change.
  if (number % 2 == 0) seatRivals(table, number), table.members.push_back(own(call));
  return joined(call);
}

Value randomJoin(Call& call) {
  mustForm();
  Table& table = tableOf(call);
  // Odd tries find nothing and even ones join rival 2, so a player sees both outcomes within two
  // requests. The count lives in the table and starts over when the team is left or dissolved.
  if (++table.randomTries % 2 == 1) return joined(call);
  seatRivals(table, 2);
  table.members.push_back(own(call));
  return joined(call);
}

Value applications(Call& call) {
  const Table& table = tableOf(call);
  Value rows = Value::list();
  for (const Member& member : table.applicants) {
    rows.push(Value::list({member.area, member.userID, playerName(member.userID), portrait(member.userID)}));
  }
  return {{"info", rows}, {"canRandomJoin", Value::list({table.isRandom ? 1 : 0})}};
}

// Requests name these two fields differently, so the caller passes their names. Gives the end of
// the list when nobody matches both.
std::vector<Member>::iterator findMember(std::vector<Member>& members, Call& call, const char* id,
                                         const char* area) {
  return std::ranges::find_if(
      members, [&](const Member& member) { return call[id] == member.userID && call[area] == member.area; });
}

Value agree(Call& call) {
  Table& table = tableOf(call);
  const auto applicant = findMember(table.applicants, call, "requestUserID", "requestAreaType");
  if (applicant == table.applicants.end()) refuse("该玩家已加入其他队伍", -7);
  // When the team is full the applicant is not added, yet still leaves the list. The copy must
  // come before the erase, which invalidates the iterator.
  if (std::ssize(table.members) < teamSize) table.members.push_back(*applicant);
  table.applicants.erase(applicant);
  return {{"TeamInfo", teamRecord(table)}, {"TeamMemberInfo", memberRows(call, table)}};
}

Value refuseApplicant(Call& call) {
  Table& table = tableOf(call);
  // User ID 0 stands for all applicants at once.
  if (call["requestUserID"] == 0) {
    table.applicants.clear();
  } else {
    const auto applicant = findMember(table.applicants, call, "requestUserID", "requestAreaType");
    // An applicant who is already gone is no error here, unlike in agree.
    if (applicant != table.applicants.end()) table.applicants.erase(applicant);
  }
  return {};
}

Value flipRandom(Call& call) {
  tableOf(call).isRandom = call["canRandomJoin"].flag();
  return {};
}

void mustTeam() {
  if (now() >= times(calendar).aStart) refuse("组队期已结束");
}

Value dissolve(Call& call) {
  mustTeam();
  Table& table = tableOf(call);
  // Carries over the draws and the hand and resets all else, including the version, the random
  // tries and the count of draws made. The new value is built in full before it is assigned, so
  // reading the old table in it works.
  table = {.draws = table.draws, .hand = table.hand};
  return {};
}

Value kick(Call& call) {
  mustTeam();
  Table& table = tableOf(call);
  const auto member = findMember(table.members, call, "kickUserID", "kickAreaType");
  // Answered as a status of its own rather than through refuse.
  if (member == table.members.end()) return {{"stat", -7}, {"msg", "该玩家已离开队伍"}};
  // Members behind the removed one move up a seat, since a seat is the position in this list.
  table.members.erase(member);
  return {};
}

Value quit(Call& call) {
  mustTeam();
  Table& table = tableOf(call);
  table = {.draws = table.draws, .hand = table.hand};
  return {};
}

Value teamRank(Call& call) {
  const Table& table = tableOf(call);
  // Without a team the row keeps the same layout with empty values.
  const Value mine = hasTeam(table) ? Value::list({table.name, table.leader.area, table.leader.userID,
                                                   standingOf(table, ownPlace(table))})
                                    : Value::list({"", 0, 0, Value::list({"暂无排名", 0})});
  return {{"rankInfo", rankRows(table, rivalCount + 1)}, {"myInfo", mine}};
}

// Every fifth draw meets a flower and draws two again.
Value draw(Call& call) {
  mustRun();
  Table& table = tableOf(call);
  if (!hasTeam(table)) refuse("大人尚未加入队伍");
  if (table.draws <= 0) refuse("摸牌次数不足");
  // A flower turn costs a single draw as well, though it yields two tiles.
  --table.draws;
  const int turn = ++table.drawn;
  const bool isFlower = turn % 5 == 0;
  Value gained = Value::list();
  for (int tile = 0; tile < (isFlower ? 2 : 1); ++tile) {
    // The kind follows from the turn, so the sequence is the same for each table. Turn 1 gives 7 %
    // 7 + 1 = 1. Turn 5 is a flower and gives 19 % 7 + 1 = 6 and 21 % 7 + 1 = 1.
    const int kind = (turn * 3 + tile * 2 + 4) % kinds + 1;
    ++table.hand[kind];
    gained.push(kind);
  }
  return {{"Result", Value::list({isFlower ? flower : 0, gained})}, {"Notice", notices(call)}};
}

// Before each own tile lands, a teammate plays a 白板: the desk moves on without the player, a round can fill
// under the player's tile, and sets pile up while one waits to be claimed.
void teammatePlays(Table& table, int64_t ownID) {
  const auto mate =
      std::ranges::find_if(table.members, [ownID](const Member& m) { return m.userID != ownID; });
  // A player alone in the team gets no such move, and the desk stays as it is.
  if (mate == table.members.end()) return;
  Row& row = table.desk[mateKind];
  // While a full round waits to be claimed it must stay as shown, so further tiles gather in next.
  std::vector<int>& round = row.unclaimed > 0 ? row.next : row.seats;
  round.push_back(static_cast<int>(mate - table.members.begin()) + 1);
  if (std::ssize(round) == setSize) {
    ++row.unclaimed;
    table.score += setRow(mateKind)[2].integer();
    // A set filled in next is now counted in unclaimed, so its tiles go. If the shown round was
    // the one filled, next is empty anyway and the full seats remain visible.
    row.next.clear();
  }
  ++table.version;
}

Value play(Call& call) {
  mustRun();
  Table& table = tableOf(call);
  const int kind = call["mahjongType"].asInt();
  // Testing with contains keeps an unknown kind from creating a row on the desk.
  if (!hasTeam(table) || !table.desk.contains(kind)) refuse("牌型错误");
  if (table.hand[kind] <= 0) refuse("手牌不足");
  Row& row = table.desk[kind];
  // Must precede the teammate's move, so that a refused request leaves the desk untouched.
  if (row.unclaimed > 0) refuse("请大人先领取奖励");
  teammatePlays(table, call.account.userID);
  int64_t gainedScore = 0;
  // The teammate may just have filled this very round. With three tiles of kind 3 down, his is the
  // fourth: the player's tile then stays in the hand, and the answer reports 0 with no score
  // gained.
  const bool isPlayed = std::ssize(row.seats) < setSize;
  if (isPlayed) {
    --table.hand[kind];
    // Walks to the player's position in the member list, counted from 1.
    int seat = 1;
    for (const Member& member : table.members) {
      if (member.userID == call.account.userID) break;
      ++seat;
    }
    row.seats.push_back(seat);
    if (std::ssize(row.seats) == setSize) {
      ++row.unclaimed;
      gainedScore = setRow(kind)[2].integer();
      table.score += gainedScore;
    }
    // Raised a second time when a teammate has moved too, as his tile is a change of its own.
    ++table.version;
  }
  return {{"Result",
           Value::list({isPlayed ? 1 : 0, gainedScore, table.version, standingOf(table, ownPlace(table))})},
          {"RankTop10Str", rankRows(table, 10)},
          {"Notice", notices(call)},
          {"MyRoundInfo", deskRows(table)},
          {"TeamMemberInfo", memberRows(call, table)}};
}

Value claimSet(Call& call) {
  Table& table = tableOf(call);
  // Claims run until iEnd, a different limit from the aEnd that closes forming.
  if (now() >= times(calendar).iEnd) refuse("活动已结束");
  const int kind = call["mahjongType"].asInt();
  Row& row = table.desk[kind];
  if (row.unclaimed <= 0) refuse("暂无可领取的奖励");
  // Pays one set per request. With two waiting, the first claim leaves the round shown. The last
  // one moves on: round 0 with next holding seats 1 and 1 becomes round 1 with those two as its
  // seats and an empty next.
  if (--row.unclaimed == 0) row = {row.round + 1, 0, std::move(row.next), {}};
  ++table.version;
  const Value paid = call.account.grant(setRow(kind)[3]);
  return {{"Result", Value::list({table.version, paid})},
          {"MyRoundInfo", deskRows(table)},
          {"TeamMemberInfo", memberRows(call, table)}};
}

Value claimRank(Call& call) {
  const Table& table = tableOf(call);
  // A team that has not scored has place 0 and is refused like a missing one.
  const int place = ownPlace(table);
  if (!hasTeam(table) || place == 0) refuse("大人未达到领奖条件");
  Value reward = Value::list();
  for (const Value& tier : configuration()["TeamRankReward"]) {
    // Fields 1 and 2 bound the tier's places, both included, and field 4 lists its awards.
    if (tier[1].asInt() <= place && place <= tier[2].asInt()) {
      for (const Value& award : tier[4]) reward.push(award);
    }
  }
  Value paid = contest::payOut(call, contest::areaAward, reward);
  return paid.merge({{"info", Value::list({place})}});
}

Value tasks() { return configuration()["TaskLevelConfig"]; }

// A draw charge is award kind 13, id 3.
void payMission(Account& account, const Awards& awards) {
  for (const Award& award : awards) {
    // These draws are kept in the table, not among the account's goods, so they are added here.
    // Other awards go to the account one by one.
    if (award.kind == Award::Kind::cardDraw && award.id == 3) {
      account.of<Table>().draws += static_cast<int>(award.amount);
    } else {
      account.grant(Awards{award});
    }
  }
}

const Registered<Handler> handlers[] = {
    {"310000_GC", {enter}},      {"310001_GC", {create}},
    {"310002_GC", {query}},      {"310003_GC", {apply}},
    {"310004_GC", {randomJoin}}, {"310005_GC", {applications}},
    {"310006_GC", {agree}},      {"310007_GC", {refuseApplicant}},
    {"310008_GC", {flipRandom}}, {"310009_GC", {dissolve}},
    {"310010_GC", {kick}},       {"310011_GC", {quit}},
    {"310012_GC", {teamRank}},   {"310013_GC", {draw}},
    {"310014_GC", {play}},       {"310015_GC", {claimSet}},
    {"200502-426", {claimRank}},
};

// The contest's props add at the table what the client adds to its own copy.
void addDraws(Call& call, int64_t count) { tableOf(call).draws += static_cast<int>(count); }
// Kind 1 in the hand.
void addFa(Call& call, int64_t count) { tableOf(call).hand[1] += static_cast<int>(count); }
// The player picks one of the prop's options: attach is compared with the option's field 1, and
// the tile kind is field 3 of the first award in its field 2. Without a match nothing is added and
// the request is refused.
void addChosen(Call& call, int64_t count) {
  const Value& options = findRow("chooseAwardConfig", "propID", call["propID"])["detail"];
  for (const Value& option : options) {
    if (option[1].asInt() == call["attach"].asInt())
      return void(tableOf(call).hand[option[2][1][3].asInt()] += count);
  }
  refuse("请大人选择获得的奖励");
}

const Registered<PropUse> propUses[] = {
    {"3198", {addDraws}}, {"3199", {addChosen}}, {"3200", {addChosen}}, {"3201", {addFa}}};
// The key joins the two numbers under which the activity below is registered, 9 and 426.
const Registered<Missions> missions{"9-426", {tasks, payMission}};
const Registered<Activity> activity{"mahjong", {9, smallType, "雀神争霸赛"}};

}  // namespace
}  // namespace server
