/*
 * Plays the show in which players send a child to compete for a place, in two kinds told apart by
 * `rankType`. An `Event` per account and kind holds what the player did; the rivals are computed
 * anew for each request by `entrantsOf`, from which ranks, totals and outcomes follow. The player
 * first sends a child with `dispatch` and gathers support while the calendar runs. After that
 * `outcomeOf` settles the result, and the claims pay once each.
 */
#include <algorithm>
#include <map>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server::show {
namespace {

// `notChosen` shares its number space with the places, so `placeRow` turns 6 away and an outcome
// of 6 cannot be mistaken for a place won.
constexpr int daughters = 415, sons = 424, notChosen = 6, ownServer = 1, firstRival = 41000, inShow = 8;
constexpr const char* calendar = "show";
constexpr const char* childNames[] = {"林婉清", "苏若雪", "沈静姝", "顾锦瑟", "陆清欢", "江映月",
                                      "许念慈", "温如玉", "白芷柔", "秦晚晴", "叶知秋", "宋书瑶"};
constexpr const char* sonNames[] = {"林致远", "苏景行", "沈怀瑾", "顾言之", "陆承安", "江临川",
                                    "许清和", "温庭筠", "白子墨", "秦修远", "叶长卿", "宋明轩"};

// Rivals and the player use the same shape, and `row` fixes the field order that the client reads
// by position.
struct Entrant {
  int64_t userID = 0;
  int server = 0;
  std::string nickname, childName;
  int64_t attribute = 0, support = 0;

  Value row() const { return Value::list({userID, server, nickname, childName, attribute, support}); }
};

// One kind's event as this player sees it.
struct Event {
  // A `placeID` of 0 means that no child has been sent, and many handlers test for just that.
  int placeID = 0, childID = 0;
  std::string childName;
  int64_t attribute = 0;
  bool isSelectionClaimed = false, isRankClaimed = false, hasSeenMessages = false;
  std::map<int64_t, int64_t> supportGiven;  // by rival
  // Support for the player's own entrant is kept apart from `supportGiven`, which `entrantsOf`
  // adds to the rivals.
  int64_t ownSupport = 0;
};
struct Shows {
  std::map<int, Event> byKind;
};

// Anything but 424, a missing `rankType` included, counts as the daughters' show.
int kindOf(Call& call) { return call["rankType"].asInt() == sons ? sons : daughters; }
Event& eventOf(Call& call) { return call.account.of<Shows>().byKind[kindOf(call)]; }
// Both configurations are loaded at the first call and kept for the life of the process, so the
// references handed out stay valid and later edits to the files are not seen.
const Value& config(int kind) {
  static const Value daughtersConfig = fixedAnswer(concat("000001_GC-", daughters, "-1")),
                     sonsConfig = fixedAnswer(concat("000001_GC-", sons, "-1"));
  return kind == sons ? sonsConfig : daughtersConfig;
}

// Finds an open place. Field 2 of its row is the number of entrants it takes, and a place that
// takes none counts as closed, like an unknown one; callers see an absent value for both.
Value placeRow(int kind, int placeID) {
  for (const Value& row : config(kind)["reward"])
    if (row[1].asInt() == placeID && row[2].asInt() > 0 && placeID != notChosen) return row;
  return {};
}

// A place the palaces do not number, as a damaged id the client sends, has no one in it.
int rivalCount(int placeID) { return placeID >= 1 && placeID <= 6 ? 3 + 2 * (6 - placeID) : 0; }

// The list is not stored: the same event state gives the same entrants in the same order, which
// lets callers build it again instead of passing it around. Whatever has to last must go into
// `Event`.
std::vector<Entrant> entrantsOf(Call& call, int placeID) {
  const int kind = kindOf(call);
  const Event& event = eventOf(call);
  std::vector<Entrant> rows;
  // Place 1 has 3 + 2 * 5 = 13 rivals and place 5 has 5.
  for (int i = 0; i < rivalCount(placeID); ++i) {
    // Each place has a block of 100 ids, far more than its rivals, so no id turns up in two
    // places. The rival with `i` 3 in place 2 is 41203, on server 1 + 11 % 8 = 4, with attribute
    // 120000 - 27000 + 8000 = 101000 and support 690 plus what the player gave.
    const int64_t userID = firstRival + placeID * 100 + i;
    const auto given = event.supportGiven.find(userID);
    const int64_t extra = given == event.supportGiven.end() ? 0 : given->second;
    rows.push_back({userID, 1 + (i * 3 + placeID) % 8, playerName(userID),
                    (kind == sons ? sonNames : childNames)[(i + placeID) % 12],
                    120000 - 9000 * i + 4000 * placeID, 900 - 70 * i + extra});
  }
  if (event.placeID == placeID)
    rows.push_back({call.account.userID, ownServer, call.account.nickName, event.childName, event.attribute,
                    event.ownSupport});
  // A place ranks by chance: the shares of its attribute and of its support, each counting half.
  double attributes = 0, supports = 0;
  for (const Entrant& row : rows) attributes += row.attribute, supports += row.support;
  const auto chance = [&](const Entrant& row) {
    // An entrant with 30000 of 100000 attribute and 100 of 1000 support scores 0.3 + 0.1 = 0.4.
    // Halving the sum would not change the order, so it is left out. The lower bound of 1 avoids
    // dividing by zero where a total is 0.
    return row.attribute / std::max(attributes, 1.0) + row.support / std::max(supports, 1.0);
  };
  std::ranges::sort(rows, [&](const Entrant& a, const Entrant& b) {
    // Equal chances fall back to the user id, so that the order, and with it each rank, stays the
    // same from one request to the next.
    return chance(a) != chance(b) ? chance(a) > chance(b) : a.userID < b.userID;
  });
  return rows;
}

struct Totals {
  int64_t attribute = 0, support = 0;
};
Totals totalsOf(const std::vector<Entrant>& rows) {
  Totals totals;
  for (const Entrant& row : rows) totals.attribute += row.attribute, totals.support += row.support;
  return totals;
}

// The id alone does not decide: an entrant is the player's own only on the player's server too.
bool isOwn(Call& call, const Entrant& row) {
  return row.userID == call.account.userID && row.server == ownServer;
}

// Gives entrant count, own rank, own attribute, total attribute, own support and total support. In
// a place where the player has no entrant, the own rank and the own values stay 0 while the totals
// are still filled.
Value summary(Call& call, int placeID) {
  const std::vector<Entrant> rows = entrantsOf(call, placeID);
  const Totals totals = totalsOf(rows);
  int ownRank = 0;
  Entrant own;
  for (size_t i = 0; i < rows.size(); ++i)
    if (isOwn(call, rows[i])) ownRank = static_cast<int>(i) + 1, own = rows[i];
  return Value::list(
      {static_cast<int>(rows.size()), ownRank, own.attribute, totals.attribute, own.support, totals.support});
}

Value rowsOf(const std::vector<Entrant>& rows, size_t limit) {
  Value listed = Value::list();
  for (size_t i = 0; i < rows.size() && i < limit; ++i) listed.push(rows[i].row());
  return listed;
}

// Summary and totals cover the whole place, while `limit` cuts just the rows listed.
Value placeAnswer(Call& call, size_t limit) {
  const int placeID = call["consortID"].asInt();
  if (placeRow(kindOf(call), placeID).isAbsent()) refuse("该宫殿未开放");
  return {{"info", summary(call, placeID)}, {"rank", rowsOf(entrantsOf(call, placeID), limit)}};
}

// The outcome once settled: the sure slot for the first, the drawn ones by rank, else not chosen.
int outcomeOf(Call& call) {
  const Event& event = eventOf(call);
  // 0 stands for undecided: no child was sent, or the event's `aEnd` has not come.
  if (event.placeID == 0 || now() < times(calendar).aEnd) return 0;
  const std::vector<Entrant> rows = entrantsOf(call, event.placeID);
  // The search finds a row, since `entrantsOf` adds the player to the place stored in the event.
  const auto own = std::ranges::find_if(rows, [&](const Entrant& row) { return isOwn(call, row); });
  const int64_t rank = own - rows.begin() + 1;
  // In a place that takes three, rank 3 wins the place and rank 4 gives `notChosen`.
  return rank <= placeRow(kindOf(call), event.placeID)[2].integer() ? event.placeID : notChosen;
}

// 1 is first in the place, 2 chosen behind the first, 3 not chosen, and 0 undecided.
// `claimSelection` uses the number as an index into the place's awards, so the values have to
// match the configuration.
int outcomeKind(Call& call) {
  const int outcome = outcomeOf(call);
  if (outcome == 0) return 0;
  if (outcome == notChosen) return 3;
  return entrantsOf(call, outcome).front().userID == call.account.userID ? 1 : 2;
}

// Reached through the shared 200500 handler, which picks the registration by `rankType`.
Value awardStates(Call& call) {
  const Event& event = eventOf(call);
  return {
      {"info",
       Value::list({Value::list({0, event.isSelectionClaimed ? 1 : 0, event.isRankClaimed ? 1 : 0}), 0})}};
}

Value enter(Call& call) {
  const int kind = kindOf(call);
  Event& event = eventOf(call);
  // Without an entrant the own record is all zeros, totals included.
  const Value own = event.placeID != 0 ? summary(call, event.placeID) : Value::list({0, 0, 0, 0, 0, 0});
  Value places = Value::list();
  for (int placeID = 1; placeID <= 5; ++placeID)
    if (placeRow(kind, placeID).isPresent())
      places.push(Value::list({placeID, static_cast<int>(entrantsOf(call, placeID).size())}));
  Value messages = Value::list();
  // The flag is tested after `placeID`, so it is not spent by a visit before a child was sent. The
  // first visit afterwards shows the messages, and later ones get an empty list.
  if (event.placeID != 0 && !std::exchange(event.hasSeenMessages, true))
    messages =
        Value::list({Value::list({firstRival + 7, 3, playerName(firstRival + 7), now() - 600, 50}),
                     Value::list({firstRival + 12, 5, playerName(firstRival + 12), now() - 3600, 200})});
  const Value toast = Value::fromJson(concat(
      R"([[41105, ")", playerName(41105), R"(", 4, ")", playerName(41201), R"(", 200, 3303], [41302, ")",
      playerName(41302), R"(", 6, ")", playerName(41303), R"(", 50, 3302]])"));
  return {{"verNo", config(kind)["verNo"]},
          {"myInfo",
           Value::list({event.placeID, outcomeOf(call), event.childID, own[3], own[4], own[5], own[6]})},
          {"info", places},
          {"toast", toast},
          {"leaveMsg", messages}};
}

Value enterPlace(Call& call) { return placeAnswer(call, 5); }

Value childRow(Call& call, int childID) {
  for (const Value& row : roleOf(call.account).home["childs"])
    if (row[1].asInt() == childID) return row;
  return {};
}

// A child in the show can be neither married nor sent again.
void markInShow(Call& call, int childID) {
  // `slot` is used here because the stored child has to change; `childRow` gives back a value of
  // its own, and editing that would not reach the role.
  Value& children = roleOf(call.account).home.slot("childs");
  for (int i = 1; i <= children.size(); ++i)
    if (children[i][1].asInt() == childID)
      children.slot(i).set(20, Value::list({inShow, Value::list({0, 0})}));
}

// A child's attribute is the sum of its fields 9 to 12.
int64_t attributeOf(const Value& child) {
  int64_t total = 0;
  for (int i = 9; i <= 12; ++i) total += child[i].integer();
  return total;
}

// The refusals come before the first change, so a failed attempt leaves both the event and the
// child as they were. A second child is turned away for as long as `placeID` is set.
Value dispatch(Call& call) {
  Event& event = eventOf(call);
  if (!times(calendar).isRunning()) refuse("不在参选时间内");
  if (event.placeID != 0) refuse("大人已派遣子嗣参选");
  const int placeID = call["consortID"].asInt();
  if (placeRow(kindOf(call), placeID).isAbsent()) refuse("该宫殿未开放");
  const int childID = call["childID"].asInt();
  const Value child = childRow(call, childID);
  if (child.isAbsent()) refuse("该子嗣无法参选");
  // Name and attribute are copied into the event, so the entrant keeps the values the child had
  // when it was sent.
  event = {
      .placeID = placeID, .childID = childID, .childName = child[2].text(), .attribute = attributeOf(child)};
  markInShow(call, childID);
  return placeAnswer(call, 5);
}

Value rankList(Call& call) { return placeAnswer(call, 200); }

// The totals are taken over the full list, not over the rows that fit the limit.
Value searchEnter(Call& call) {
  const int placeID = call["consortID"].asInt();
  const std::vector<Entrant> rows = entrantsOf(call, placeID);
  const Totals totals = totalsOf(rows);
  return {{"rank", rowsOf(rows, 200)}, {"info", Value::list({totals.attribute, totals.support})}};
}

// Searches the open places for one entrant and gives nine fields: the six of its row, then the
// place's total attribute, its total support and the place's id. `support` reads them by position,
// so new fields belong at the end.
Value targetRow(Call& call, int64_t userID, int server) {
  for (int placeID = 1; placeID <= 5; ++placeID) {
    if (placeRow(kindOf(call), placeID).isAbsent()) continue;
    const std::vector<Entrant> rows = entrantsOf(call, placeID);
    const Totals totals = totalsOf(rows);
    for (const Entrant& row : rows)
      if (row.userID == userID && row.server == server)
        return Value::list({row.userID, row.server, row.nickname, row.childName, row.attribute, row.support,
                            totals.attribute, totals.support, placeID});
  }
  refuse("未找到该参选玩家");
}

Value search(Call& call) {
  return {{"info", targetRow(call, call["goalUserID"].integer(), call["goalAreaType"].asInt())}};
}

// Gives the prop's row: its id, the support one piece is worth, and its groups of awards.
Value propRow(int kind, int propID) {
  for (const Value& row : config(kind)["support"])
    if (row[1].asInt() == propID) return row;
  refuse("该道具无法声援");
}

Value support(Call& call) {
  if (!times(calendar).isRunning()) refuse("不在声援时间内");
  Event& event = eventOf(call);
  const int propID = call["propID"].asInt();
  const Value prop = propRow(kindOf(call), propID);
  const int64_t held = call.account.props[propID];
  // The wish is held to 1 to 5 and then to what the player has: asking for 9 with 3 in hand spends
  // 3, asking for 0 spends 1, and with none in hand the result is 0 and refused.
  const int64_t spent = std::min<int64_t>(std::clamp<int64_t>(call["propCount"].integer(), 1, 5), held);
  if (spent <= 0) refuse("声援道具不足");
  const int64_t userID = call["goalUserID"].integer();
  const int server = call["goalAreaType"].asInt();
  // Looked up before the payment, so naming an entrant who does not exist costs nothing.
  const Value target = targetRow(call, userID, server);
  call.account.pay(Award::prop(propID, spent));
  // Three props worth 50 each add 150.
  const int64_t score = prop[2].integer() * spent;
  if (userID == call.account.userID && server == ownServer)
    event.ownSupport += score;
  else
    event.supportGiven[userID] += score;
  Awards gains;
  for (int64_t i = 0; i < spent; ++i) {
    const Value& groups = prop[3];
    // Every prop spent draws one group, and successive props walk through them: at time 1000 with
    // three groups, three props take groups 2, 3 and 1. The lower bound of 1 keeps the remainder
    // defined for a prop without groups.
    for (const Award& award : Award::listFrom(groups[1 + (now() + i) % std::max(groups.size(), 1)]))
      gains.push_back(award);
  }
  const int placeID = target[9].asInt();
  // Built after the score was recorded, so that rows and rank already show the new support;
  // `target` still holds the old numbers, hence the second lookup below.
  const std::vector<Entrant> rows = entrantsOf(call, placeID);
  const auto supported = std::ranges::find_if(
      rows, [&](const Entrant& row) { return row.userID == userID && row.server == server; });
  const int64_t rank = supported - rows.begin() + 1;
  const Value after = targetRow(call, userID, server);
  // The place as the supported entrant stands in it.
  return {
      {"info", Value::list({spent, score, call.account.grant(gains)})},
      {"rank", rowsOf(rows, 5)},
      {"myInfo", Value::list({static_cast<int>(rows.size()), rank, after[5], after[7], after[6], after[8]})}};
}

// The six rival messages are made up, each 900 seconds older than the one before, and appear once
// a child was sent. Support the player gave to the own entrant adds one last row with its running
// total.
Value messages(Call& call) {
  const Event& event = eventOf(call);
  Value rows = Value::list();
  if (event.placeID != 0)
    for (int i = 0; i < 6; ++i)
      rows.push(Value::list({firstRival + 7 + i, 1 + i % 8, playerName(firstRival + 7 + i),
                             now() - 900 * (i + 1), 10 + 40 * i}));
  if (event.ownSupport > 0)
    rows.push(
        Value::list({call.account.userID, ownServer, call.account.nickName, now() - 60, event.ownSupport}));
  return {{"info", rows}};
}

// The rank across places is a fixed 7 for a player who takes part and 0 for one who does not.
int64_t chanceRankOf(Call& call) { return eventOf(call).placeID == 0 ? 0 : 7; }

Value awardList(Call& call) {
  return {{"info", Value::list({outcomeOf(call), chanceRankOf(call), outcomeKind(call)})}};
}

Value results(Call& call) {
  const int kind = kindOf(call);
  Value rows = Value::list();
  const Times published = times(calendar);
  // Results stay empty until `computeTime` has passed after `aEnd`, while `outcomeOf` already
  // answers from `aEnd` on.
  if (now() < published.aEnd + published.computeTime) return {{"info", rows}};
  for (int placeID = 1; placeID <= 5; ++placeID) {
    const Value place = placeRow(kind, placeID);
    if (place.isAbsent()) continue;
    const std::vector<Entrant> entrants = entrantsOf(call, placeID);
    const Totals totals = totalsOf(entrants);
    // Lists the winners alone, as many as the place takes. `placeRow` has made sure that this
    // number is above zero.
    rows.push(Value::list({placeID, totals.attribute, totals.support, rowsOf(entrants, place[2].integer())}));
  }
  return {{"info", rows}};
}

// Thirty made-up rows fall by 1.5 from 48.5 to 5. The player's own figure goes into `info` and is
// not mixed into them.
Value chanceRanks(Call& call) {
  Value rows = Value::list();
  for (int i = 0; i < 30; ++i)
    rows.push(
        Value::list({firstRival + 500 + i, 1 + i % 8, playerName(firstRival + 500 + i), 48.5 - 1.5 * i}));
  const int64_t own = chanceRankOf(call);
  return {{"rank", rows}, {"info", Value::list({own, ownServer, call.account.nickName, own ? 37.25 : 0})}};
}

Value claimSelection(Call& call) {
  Event& event = eventOf(call);
  if (!times(calendar).isClaiming()) refuse("不在领奖时间内");
  const int outcome = outcomeOf(call);
  // 6 is no place with a row, so a player who was not chosen is paid from the row of the place the
  // child was sent to.
  const Value place =
      outcome == notChosen ? placeRow(kindOf(call), event.placeID) : placeRow(kindOf(call), outcome);
  if (outcome == 0 || place.isAbsent()) refuse("未达到领奖条件");
  // The flag is set after the other refusals, so a claim before the time or without an outcome
  // does not use it up.
  if (std::exchange(event.isSelectionClaimed, true)) refuse("奖励已领取");
  const int sort = outcomeKind(call);
  const Value awards = call.account.grant(place[3][sort]);
  // Indexed by outcome: place 1 gives 30, place 5 gives 10, and `notChosen` gives 5. Outcome 0 was
  // refused above.
  constexpr int percents[] = {0, 30, 25, 20, 15, 10, 5};
  return {{"reward", Value::list({outcome, awards, percents[outcome], sort})}};
}

Value claimRank(Call& call) {
  Event& event = eventOf(call);
  if (!times(calendar).isClaiming()) refuse("不在领奖时间内");
  const int64_t rank = chanceRankOf(call);
  for (const Value& tier : config(kindOf(call))["totalReward"]) {
    // Both bounds belong to the tier. The claim is marked inside the matching tier, so a rank that
    // fits none is refused below without spending it.
    if (rank < tier[1].integer() || rank > tier[2].integer()) continue;
    if (std::exchange(event.isRankClaimed, true)) refuse("奖励已领取");
    return {{"reward", Value::list({rank, call.account.grant(tier[3])})}};
  }
  refuse("未达到领奖条件");
}

// The own place in this server's power list.
Value ownPowerRank(Call&) { return {{"info", Value::list({36})}}; }

// The "200500-" names are reached through the shared handler for that code; the rest are request
// codes that `answer` finds directly.
const Registered<Handler> handlers[] = {
    {"200500-415", {awardStates}}, {"200500-424", {awardStates}}, {"130000_GC", {enter}},
    {"130001_GC", {enterPlace}},   {"130002_GC", {dispatch}},     {"130003_GC", {rankList}},
    {"130004_GC", {searchEnter}},  {"130005_GC", {search}},       {"130006_GC", {support}},
    {"130007_GC", {messages}},     {"130008_GC", {awardList}},    {"130009_GC", {results}},
    {"130010_GC", {chanceRanks}},  {"200900", {claimSelection}},  {"200901", {claimRank}},
    {"120103", {ownPowerRank}}};
// The handlers read the dates of "show" for both kinds, so moving that calendar moves the sons'
// event as well.
const Registered<Activity> activities[] = {{calendar, {9, daughters, "选秀大典"}},
                                           {"showMan", {9, sons, "选驸马", {}, calendar}}};

}  // namespace
}  // namespace server::show
