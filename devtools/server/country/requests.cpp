/*
 * Handles the requests by which a player founds, joins, runs or dissolves a fief. State lives in
 * the account's Realm, reached through realmOf(), and isLeader decides what is open: the handlers
 * that alter an existing fief as its monarch go through ownFief(), which refuses anyone else. A
 * monarch's edict runs from issue() over edictAnswers() to settle(). On a member's side
 * lookEdicts() shows what his monarch asks and answerEdict() pays or declines it.
 */
#include <algorithm>
#include <ctime>
#include <functional>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/country/realm.hpp"
#include "server/tables.hpp"
#include "util/counts.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace server::country {
namespace {

constexpr int foundingProp = 788, membersPerPage = 200;
constexpr int64_t hour = 3600;

const Value& base() { return table("countryBaseConfig"); }
// Positions count from 1. Used here are 1, the gold price of a new fief name; 3, the hours of lock
// after a change; 4, the hours an edict runs; 5, the member count sent for a player without a
// fief; 9, the hours a left fief stays barred; 10, the most issues; and 11, the hours until one
// comes back.
int64_t baseAt(int position) { return base()[position].integer(); }

Realm& realmOf(Call& call) { return Realm::of(call); }

// A member has a fief too, so finding one is not enough and isLeader must be 1. The reference
// points into the fief vector and must not be used after a fief is added or erased.
Fief& ownFief(Call& call) {
  Fief* fief = realmOf(call).own();
  if (!fief || realmOf(call).isLeader != 1) refuse("大人尚未创建领地");
  return *fief;
}

Value myInfo(const Realm& realm) {
  Value barred = Value::list();
  for (const auto& [id, until] : realm.barredUntil) barred.push(Value::list({id, until}));
  return Value::list({realm.countryID, realm.noticeKind, realm.noticeKind > 0 ? 1 : 0, realm.lockedUntil,
                      realm.noticeMonarch, realm.noticeFief, barred});
}

// Changes with any declaration, so that a new one is fetched again.
std::string declarationsVersion(const Realm& realm) {
  std::string all;
  // The ids and line breaks keep the parts distinct, so moving a text from one fief to another
  // changes the string as well. std::hash promises equal results just within one run of the
  // program, so a version is not fit for storing.
  for (const Fief& fief : realm.fiefs) all += concat(fief.id, "\n", fief.declaration, "\n");
  return concat("v", std::hash<std::string>{}(all));
}

constexpr int newcomerPost = 8;

// The post of a member, {post, 1 while he has not been told, previous post}.
Value ownPosition(Realm& realm) {
  // change() sets appointedAt an hour after the joining. Until then, and for a monarch or a player
  // without a fief, zeros go out.
  if (realm.isLeader != 2 || realm.appointedAt == 0 || now() < realm.appointedAt)
    return Value::list({0, 0, 0});
  // exchange() sets the flag and returns its old value, so the first answer after the appointment
  // carries 1 and later ones 0. A second call within one answer would lose the news.
  return Value::list({newcomerPost, std::exchange(realm.isPostTold, true) ? 0 : 1, 0});
}

Value fiefList(Call& call) {
  Realm& realm = realmOf(call);
  Value answer{{"info", Value::list({declarationsVersion(realm), realm.fiefRows()})},
               {"myInfo", myInfo(realm)},
               {"positionModifyInfo", realm.postNameRows()},
               {"memberStr", realm.holderNames()},
               {"myPosition", ownPosition(realm)}};
  // myInfo() reads the notice while the answer is built, so it may be cleared no earlier than
  // here.
  realm.noticeKind = 0;
  return answer;
}

Value declarations(Call& call) {
  Value rows = Value::list();
  for (const Fief& fief : realmOf(call).fiefs)
    rows.push(Value::list({fief.id, numlib::escape(fief.declaration)}));
  return {{"info", rows}};
}

Value noticeRow(int kind, const Member& member) {
  // The time is written in UTC, whatever zone the machine is set to.
  const std::time_t at = server::now();
  char text[32] = "";
  std::strftime(text, sizeof text, "%m-%d %H:%M", std::gmtime(&at));
  return Value::list({kind, member.name, member.server, std::string(text)});
}

Value found(Call& call) {
  Realm& realm = realmOf(call);
  if (realm.isLeader == 1) refuse("大人已是君主");
  const std::string name = numlib::unescape(call["countryName"].text());
  if (std::ranges::any_of(realm.fiefs, [&name](const Fief& fief) { return fief.name == name; }))
    refuse("该领地名称已被使用");
  // Payment stands after the name check, so a taken name costs nothing, and before the first
  // change to the realm.
  call.account.pay(Award::prop(foundingProp, 1));
  // The old fief must be reached before push_back(), which may move the fiefs and leave this
  // pointer dangling.
  if (Fief* old = realm.own()) --old->members;
  int64_t id = 1;
  // Ends one above the highest id in use: with the eight fiefs made at the start, the new one gets
  // 9.
  for (const Fief& fief : realm.fiefs) id = std::max(id, fief.id + 1);
  realm.fiefs.push_back({.id = id,
                         .name = name,
                         .monarch = call.account.nickName,
                         .declaration = numlib::unescape(call["declaration"].text()),
                         .monarchServer = call.ownArea(),
                         .figureID = 3,
                         .members = 1,
                         .wealth = 1000});
  realm.password = numlib::unescape(call["pwd"].text());
  realm.countryID = id;
  realm.isLeader = 1;
  realm.issuesLeft = baseAt(10);
  // A founded fief's ticker has news from the start.
  realm.notices = {noticeRow(1, realm.roster[0]), noticeRow(1, realm.roster[1]),
                   noticeRow(2, realm.roster[2])};
  return {{"info", Value::list({id, 1000})}};
}

Value change(Call& call) {
  Realm& realm = realmOf(call);
  const int64_t wanted = call["changeID"].integer();
  Fief* target = realm.find(wanted);
  if (!target) refuse("领地不存在");
  if (realm.isLeader == 1) refuse("君主无法更换领地");
  // The local value hides the function of the same name for the rest of the body, so lock, bar and
  // appointment are all reckoned from one moment.
  const int64_t now = server::now();
  const auto barred = realm.barredUntil.find(wanted);
  const int64_t left = realm.countryID;
  int64_t leftCount = realm.own() ? realm.own()->members : baseAt(5);
  // A refusal names both fiefs with the counts they keep.
  const auto refused = [&](int result, int64_t until) {
    return Value{{"info", Value::list({result, until, left, leftCount, wanted, target->members})}};
  };
  // Result 2 is the lock that holds for all fiefs, 3 a bar on the wanted one alone, each sent with
  // the time it ends. Both tests come before a count is touched, so a refusal reports the numbers
  // as they stand.
  if (realm.lockedUntil > now) return refused(2, realm.lockedUntil);
  if (barred != realm.barredUntil.end() && barred->second > now) return refused(3, barred->second);
  // The bar keeps him from going straight back to the fief he leaves. A player without a fief
  // skips this, and leftCount keeps the configured number.
  if (Fief* old = realm.own()) {
    leftCount = --old->members;
    realm.barredUntil[left] = now + baseAt(9) * hour;
  }
  realm.countryID = wanted;
  realm.isLeader = 2;
  realm.appointedAt = now + hour;
  realm.isPostTold = false;
  realm.lockedUntil = now + baseAt(3) * hour;
  return {{"info", Value::list({1, realm.lockedUntil, left, leftCount, wanted, ++target->members})},
          {"positionModifyInfo", realm.postNameRows()},
          {"memberStr", realm.holderNames()}};
}

Value edictRows(const Realm& realm) {
  Value rows = Value::list();
  for (const auto& [kind, edict] : realm.edicts)
    rows.push(Value::list({kind, edict.state, edict.endTime, edict.tribute}));
  return rows;
}

// Ids divisible by 5 answer 2 and the others 1. The roster's ids begin at 32000, so the first
// member and each fifth after him answer 2. Among the first 45 that makes nine, the number
// edictAnswers() counts as refusing.
Value answerRow(const Member& member, int kind, int64_t order) {
  return Value::list({kind, member.name, member.server, order, member.userID % 5 == 0 ? 2 : 1});
}

// One issue comes back each configured number of hours after the last, up to the maximum.
void regainIssues(Realm& realm) {
  const int64_t every = baseAt(11) * hour;
  // lastIssue moves by whole periods and not to the present, so time already waited still counts.
  // With 4 hours a period, a last issue at 9:00 and a look at 18:00, two come back and lastIssue
  // becomes 17:00. The maximum ends the loop after a long absence, and the test for every > 0
  // keeps a period of zero from refilling without any wait.
  while (every > 0 && realm.issuesLeft < baseAt(10) && now() >= realm.lastIssue + every) {
    ++realm.issuesLeft;
    realm.lastIssue += every;
  }
}

Value ownFiefAnswer(Call& call) {
  Realm& realm = realmOf(call);
  const Fief& fief = ownFief(call);
  regainIssues(realm);
  Value news = Value::list(), away = Value::list();
  for (const auto& [kind, edict] : realm.edicts) {
    // Each edict shows three members, starting at the index of its kind: kind 2 takes indexes 2, 3
    // and 4. Subtracting at gives the rows falling times, the newest first.
    for (int at = 0; at < 3; ++at) news.push(answerRow(realm.roster[at + kind], kind, edict.endTime - at));
  }
  // The test for edicts stands in the loop condition because the row reads begin(), which an empty
  // map does not allow.
  for (int at = 0; at < 4 && !realm.edicts.empty(); ++at) {
    const Member& member = realm.roster[at];
    away.push(Value::list({member.userID, member.name, member.server, realm.edicts.begin()->first, 1}));
  }
  Value locked = Value::list();
  const auto cap = fief.welfare.find(4);
  Value appointed = Value::list();
  for (int post = 1; post <= 4; ++post) {
    // No look at isKicked is needed: kick() refuses anyone with a post, and appoint() cannot find
    // a member once he is kicked. With the seats that crown() fills, posts 1 to 4 count 1, 0, 1
    // and 0.
    appointed.push(Value::list({post, std::ranges::count(realm.roster, post, &Member::post)}));
  }
  return {
      {"info",
       Value::list({Value::list({fief.name, fief.members,
                                 Value::list({4, cap == fief.welfare.end() ? 0 : cap->second}), fief.wealth,
                                 locked, Value::list({realm.issuesLeft, realm.lastIssue})}),
                    news, edictRows(realm), Value::list({away.size(), away}), Value::listOf(realm.notices)})},
      {"appointInfo", appointed},
      {"positionModifyInfo", realm.postNameRows()},
      {"memberStr", realm.holderNames()}};
}

Value fiefInfo(Call& call) {
  const Fief& fief = ownFief(call);
  return {{"info", Value::list({fief.members, numlib::escape(fief.declaration)})}};
}

Value rename(Call& call) {
  Fief& fief = ownFief(call);
  call.account.pay(Award::gold(baseAt(1)));
  fief.name = numlib::unescape(call["countryName"].text());
  return {{"info", Value::list({call.account.gold()})}};
}

Value declare(Call& call) {
  ownFief(call).declaration = numlib::unescape(call["declaration"].text());
  return {};
}

Value welfare(Call& call) {
  Value rows = Value::list();
  for (const auto& [kind, level] : ownFief(call).welfare) rows.push(Value::list({kind, level}));
  return {{"info", rows}};
}

Value raiseWelfare(Call& call) {
  Fief& fief = ownFief(call);
  const int kind = call["welfareType"].asInt();
  // A kind without an entry gets one at level 0. The reference stays tied to the map, so ++level
  // in the answer below is what raises the welfare.
  int& level = fief.welfare[kind];
  // Rows count from 1, so level + 1 is the row of the level being bought: level 0 reads row 1,
  // level 2 reads row 3. Past the last row the value is absent, which means the top is reached.
  const Value& next = table("countryConfig")[kind]["tWelfareConsume"][level + 1];
  if (next.isAbsent()) refuse("福利已达最高等级");
  if (fief.wealth < next[3].integer()) refuse("领地财富不足！");
  fief.wealth -= next[3].integer();
  return {{"info", Value::list({fief.wealth, Value::list({kind, ++level})})}};
}

Value dissolve(Call& call) {
  Realm& realm = realmOf(call);
  const Fief& fief = ownFief(call);
  if (call["pwd"].text() != realm.password) refuse("密码错误");
  // Copied out before the erase, because fief refers into the same vector: while erase_if() shifts
  // elements, a read through it could yield another fief's id.
  const int64_t id = fief.id;
  std::erase_if(realm.fiefs, [id](const Fief& each) { return each.id == id; });
  realm.countryID = 0;
  realm.isLeader = 0;
  realm.edicts.clear();
  return {};
}

Value issue(Call& call) {
  Realm& realm = realmOf(call);
  ownFief(call);
  const int kind = call["eventType"].asInt();
  // Must come before the count is tested, or an issue that has come back since the last request
  // would not be seen.
  regainIssues(realm);
  if (realm.issuesLeft <= 0) refuse("颁旨次数不足");
  // contains() comes first because indexing the map would add an empty edict of that kind merely
  // by asking.
  if (realm.edicts.contains(kind) && realm.edicts[kind].state == 1) refuse("该圣旨尚未结束");
  const int64_t end = now() + baseAt(4) * hour;
  // A count, so that the answers' share of it cannot overflow.
  realm.edicts[kind] = {kind, 1, end, countFrom(call["num"]), numlib::unescape(call["eventTxt"].text())};
  --realm.issuesLeft;
  // regainIssues() counts from here, so the wait for the next issue starts over with each edict.
  realm.lastIssue = now();
  return {{"info", Value::list({end, realm.lastIssue})}};
}

Value edictAnswers(Call& call) {
  Realm& realm = realmOf(call);
  const auto edict = realm.edicts.find(call["eventType"].asInt());
  if (edict == realm.edicts.end()) refuse("该圣旨不存在");
  const int64_t answered = std::min<int64_t>(45, std::ssize(realm.roster));
  if (now() > edict->second.endTime) {
    // Once the edict has ended, totals go out in place of rows. Of 45 answers 9 refuse and 36
    // give; with a tribute of 1000 the sum is 36 * 1000 / 10 = 3600. settle() adds the same sum
    // with the 36 written out, so the two must be changed together.
    const int64_t refused = answered / 5;
    return {{"info", Value::list({2, answered - refused, refused,
                                  (answered - refused) * edict->second.tribute / 10})}};
  }
  // The cursor the client echoes is one of the rows sent, or the start.
  const int64_t after = std::clamp<int64_t>(call["lastTime"].integer(answered + 1), 1, answered + 1);
  Value rows = Value::list();
  // Rows run downwards in pages of 15. With no cursor sent, after is 46 and the page holds 45 to
  // 31; sending 31 gives 30 to 16, then 16 gives 15 to 1, and 1 gives an empty page. The clamp
  // above keeps cursor - 1 inside the roster whatever number arrives.
  for (int64_t cursor = after - 1; cursor >= 1 && rows.size() < 15; --cursor) {
    const Member& member = realm.roster[cursor - 1];
    rows.push(
        Value::list({member.userID, member.name, member.server, cursor, member.userID % 5 == 0 ? 2 : 1}));
  }
  return {{"info", Value::list({1, answered, rows})}};
}

Value settle(Call& call) {
  Realm& realm = realmOf(call);
  Fief& fief = ownFief(call);
  const auto edict = realm.edicts.find(call["eventType"].asInt());
  // Draws the same line as edictAnswers(): in the second of endTime itself the edict is still
  // running.
  if (edict == realm.edicts.end() || now() <= edict->second.endTime) refuse("该圣旨尚未结束");
  edict->second.state = 3;
  edict->second.endTime = now();
  fief.wealth += 36 * edict->second.tribute / 10;
  // Type 3 also takes nine off the member count, as many as refuse among 45, but leaves at least
  // one: a fief of 6 goes down to 1. The roster itself is not touched.
  if (call["handleType"].asInt() == 3) fief.members = std::max<int64_t>(1, fief.members - 9);
  return {{"info", Value::list({fief.members, fief.wealth})}};
}

Value lookEdicts(Call& call) {
  Realm& realm = realmOf(call);
  const Fief* fief = realm.own();
  if (realm.isLeader != 2 || !fief) return {{"info", Value::list()}};
  // The first look makes the one edict. Answered edicts stay in the list with state 3, so it is
  // not empty again and no second one is made here.
  if (realm.owed.empty()) realm.owed.push_back({1, 1, now() + 12 * hour, 5000, "赶快交钱"});
  Value rows = Value::list();
  for (const Edict& edict : realm.owed) {
    if (edict.state == 1)
      rows.push(Value::list({edict.kind, edict.tribute, edict.endTime, numlib::escape(edict.text)}));
  }
  return {{"info", Value::list({Value::list({rows.empty() ? 2 : 1}),
                                Value::list({fief->monarch, 1, fief->name}), rows})}};
}

Value answerEdict(Call& call) {
  Realm& realm = realmOf(call);
  const int kind = call["eventType"].asInt();
  const auto edict = std::ranges::find_if(
      realm.owed, [&](const Edict& each) { return each.kind == kind && each.state == 1; });
  if (edict == realm.owed.end() || now() > edict->endTime) refuse("该圣旨已结束", -7);
  // Any type but 1 declines: the edict is closed and nothing is paid.
  if (call["handleType"].asInt() != 1) {
    edict->state = 3;
    return {};
  }
  constexpr int values[] = {playerValue::food, playerValue::soldier, playerValue::money, playerValue::gold};
  constexpr const char* shortages[] = {"粮草不足", "士兵不足", "银两不足", "元宝不足"};
  // Kinds 1 to 4 ask for food, soldiers, money and gold. The two arrays must keep the same order,
  // as one index serves both: kind 3 gives index 2, money and its shortage text. The clamp keeps
  // other kinds within the arrays.
  const int at = std::clamp(kind, 1, 4) - 1;
  // Too little leaves the edict to answer.
  if (call.account.values[values[at]] < edict->tribute) refuse(shortages[at]);
  edict->state = 3;
  const int value = values[at];
  call.account.values[value] -= edict->tribute;
  return {{"info", Value::list({call.account.values[value]})}};
}

Value offline(Call& call) {
  Realm& realm = realmOf(call);
  const int64_t page = call["pageNum"].integer(1);
  Value rows = Value::list();
  const int64_t total = std::min<int64_t>(36, std::ssize(realm.roster));
  for (int64_t at = (page - 1) * 12; at < std::min(total, page * 12); ++at) {
    const Member& member = realm.roster[at];
    rows.push(
        Value::list({member.userID, member.name, member.server, 1 + at % 4, member.userID % 5 == 0 ? 2 : 1}));
  }
  return {{"info", Value::list({total, rows})}};
}

Value memberRow(const Member& member) {
  return Value::list(
      {member.post, member.userID, member.server, member.name, member.contribution, member.power});
}

Value members(Call& call) {
  Realm& realm = realmOf(call);
  if (!realm.own()) refuse("大人尚未加入领地");
  // Kicked members are dropped before the paging, so they leave no holes in a page. With all 230
  // present, page 2 holds indexes 200 to 229 and page 3 is empty.
  std::vector<const Member*> present;
  for (const Member& each : realm.roster) {
    if (!each.isKicked) present.push_back(&each);
  }
  const int64_t page = std::max<int64_t>(1, call["pageIndex"].integer(1));
  Value rows = Value::list();
  for (int64_t at = (page - 1) * membersPerPage;
       at < std::min<int64_t>(std::ssize(present), page * membersPerPage); ++at)
    rows.push(memberRow(*present[at]));
  return {{"info", rows},
          {"country", Value::list({std::ssize(present)})},
          {"playerInfo", Value::list({1200, 37})}};
}

Value allMembers(Call& call) {
  Value rows = Value::list();
  for (const Member& each : realmOf(call).roster) {
    if (!each.isKicked) rows.push(memberRow(each));
  }
  return {{"info", rows}};
}

Value notices(Call& call) { return {{"info", Value::listOf(realmOf(call).notices)}}; }

Value holders(Call& call) { return {{"info", realmOf(call).holderRows()}}; }

Value renamePost(Call& call) {
  // Called for its refusal alone, since the post names are kept in the realm and not in the fief.
  ownFief(call);
  realmOf(call).postNames[call["positionID"].asInt()] = numlib::unescape(call["positionName"].text());
  return {};
}

Value candidates(Call& call) {
  Value rows = Value::list();
  for (const Member& each : realmOf(call).roster) {
    // Stops adding at sixty. Roster order puts the members made with the largest contributions
    // first.
    if (!each.isKicked && each.post == 0 && rows.size() < 60) rows.push(memberRow(each));
  }
  return {{"info", rows}};
}

// Turns a missing or kicked member into a refusal, so callers can use the reference without a
// test. When the request has no server number, 1 is taken.
Member& memberOf(Call& call) {
  Member* found = realmOf(call).member(call["memberUserID"].integer(), call["memberAreatType"].integer(1));
  if (!found) refuse("该玩家不是本领地成员", -7);
  return *found;
}

Value lookUp(Call& call) {
  const Member& member = memberOf(call);
  // Those who gave nothing stand unranked.
  const int64_t rank =
      member.contribution <= 0 ? 0 : 1 + std::ranges::count_if(realmOf(call).roster, [&](const Member& each) {
                                       // Counts those who gave strictly more, so equals share a
                                       // rank: contributions of 9000, 8970 and 8970 rank 1, 2 and
                                       // 2.
                                       return !each.isKicked && each.contribution > member.contribution;
                                     });
  return {{"info", Value::list({member.post, member.userID, member.server, member.name, member.contribution,
                                member.power, rank, Value::list({1 + member.userID % 6, 12, 0, 0})})}};
}

Value appoint(Call& call) {
  ownFief(call);
  // Post 0 takes an office away, which has to happen before kick() will let that member go.
  memberOf(call).post = call["newPositionID"].asInt();
  return {};
}

Value kick(Call& call) {
  ownFief(call);
  Member* member = realmOf(call).member(call["kickOutUserID"].integer(), call["kickOutAreaType"].integer(1));
  if (!member) refuse("该玩家已不在领地中", -7);
  if (member->post > 0) refuse("有官职的成员无法驱逐", -7);
  // The entry is flagged and not erased, so indexes into the roster keep their meaning. The fief's
  // member count is a separate number and has to be lowered on its own.
  member->isKicked = true;
  realmOf(call).notices.push_back(noticeRow(3, *member));
  --ownFief(call).members;
  return {};
}

// The handlers sit in an unnamed namespace and are reached through this table. The member list is
// served under two codes, whole by allMembers() and in pages of 200 by members().
const Registered<Handler> handlers[] = {
    {"250100", {fiefList}},        {"250101", {lookEdicts}},      {"250102", {declarations}},
    {"020000_GC", {found}},        {"020001_GC", {change}},       {"020002_GC", {ownFiefAnswer}},
    {"020003_GC", {fiefInfo}},     {"020004_GC", {rename}},       {"020005_GC", {declare}},
    {"020006_GC", {welfare}},      {"020007_GC", {raiseWelfare}}, {"020008_GC", {dissolve}},
    {"020009_GC", {edictAnswers}}, {"020010_GC", {settle}},       {"020011_GC", {issue}},
    {"020012_GC", {answerEdict}},  {"020013_GC", {offline}},      {"020014_GC", {allMembers}},
    {"020014_GC_N", {members}},    {"020015_GC", {notices}},      {"020016_GC", {holders}},
    {"020017_GC", {renamePost}},   {"020018_GC", {candidates}},   {"020019_GC", {lookUp}},
    {"020020_GC", {appoint}},      {"020021_GC", {kick}},
};

}  // namespace
}  // namespace server::country
