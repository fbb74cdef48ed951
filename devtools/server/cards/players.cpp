/*
 * Makes the rows that describe players: cards, a skin ranking and an alliance's member list. Cells
 * are derived from the user id through variantOf, and where an account is found playerCard lays
 * that account's own values over some of them. The member list takes its cells from the card by
 * position, counted from 1, and coaching everyone who asked runs over that same list. Both
 * coaching requests share the days kept in the account's Coachings.
 */
#include "server/cards/players.hpp"

#include "server/calendar.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server {
namespace {

constexpr int64_t firstStranger = 20001;

// The unsigned cast keeps the remainder from going below zero for a negative id, so the result is
// an index from 0 to count - 1; count must be positive.
int variantOf(int64_t userID, int count) { return static_cast<int>(static_cast<uint64_t>(userID) % count); }

template <size_t count>
const char* pick(const char* const (&words)[count], int64_t userID) {
  return words[variantOf(userID, count)];
}

Value viewPlayer(Call& call) { return {{"info", playerCard(call["userID"].integer())}}; }

// The asker stands 25th.
Value skinRank(Call& call) {
  const int64_t best = call["rankType"] == 5 ? 48'600'000 : 9800;
  Value rows = Value::list();
  // Values fall as 9 / (8 + rank): with 9800 as the best, rank 1 gets 9800, rank 10 gets 4900 and
  // rank 50 gets 1520.
  for (int rank = 1; rank <= 50; ++rank) {
    const int64_t userID = rank == 25 ? call.account.userID : firstStranger + rank;
    rows.push(Value::list({1 + rank % 4, playerName(userID), call["skinID"], best * 9 / (8 + rank), userID}));
  }
  return {{"info", rows}};
}

Value memberRow(int64_t userID, int position, int64_t invitedAt) {
  const Value card = playerCard(userID);
  const int64_t contribution = 200 + 37 * variantOf(userID, 29),
                lastLogin = now() - 1800 * variantOf(userID, 41);
  return Value::list({userID, card[2], card[5], card[3], card[14], position, 0, contribution,
                      contribution * 6, lastLogin, card[13], 0, 0, 0, invitedAt, card[26]});
}

// The first few have asked today to be coached.
Value members(Call& call) {
  const Value& alliance = roleOf(call.account).login["role"]["alliance"];
  Value rows = Value::list({memberRow(call.account.userID, alliance["position"].asInt(), 0)});
  for (int i = 0; i < 11; ++i) {
    // The lower bound holds the time at today's start, so just after midnight an invitation does
    // not slip into yesterday. The 0 for the others means not invited, which coachAllWhoAsked
    // tests in cell 15.
    const int64_t invitedAt = i < 6 ? std::max(now() - 600 * (i + 1), timelib::getZeroTime(now())) : 0;
    rows.push(memberRow(firstStranger + i, std::min(2 + i / 2, 4), invitedAt));
  }
  return {{"member", rows}, {"aBase", Value::list({call.account.allianceID, alliance["allianceName"], 3})}};
}

struct Coachings {
  std::map<int64_t, int64_t> dayByAlly;
};

// False when the ally has been coached today.
bool tryCoaching(Account& account, int64_t ally) {
  const int64_t today = timelib::getZeroTime(now());
  // The exchange stores today and gives back the former day in one step. An ally not yet in the
  // map starts at 0, which differs from today, so the first coaching succeeds.
  return std::exchange(account.of<Coachings>().dayByAlly[ally], today) != today;
}

Value coach(Call& call) {
  constexpr int softRefusal = -7;
  if (!tryCoaching(call.account, call["userID"].integer())) refuse("1", softRefusal);
  return {};
}

Value coachAllWhoAsked(Call& call) {
  const Value alliance = members(call);
  Value coached = Value::list();
  for (const Value& member : alliance["member"]) {
    // Cell 15 must be tested first, since tryCoaching marks the ally as coached. Allies already
    // coached singly today are left out of the answer.
    if (member[15] != 0 && tryCoaching(call.account, member[1].integer()))
      coached.push(Value::list({member[1], member[2]}));
  }
  return {{"info", coached}};
}

const Registered<Handler> handlers[] = {{"120102", {viewPlayer}}, {"0005_CT", {viewPlayer}},
                                        {"200401", {skinRank}},   {"180300", {members}},
                                        {"270106", {coach}},      {"270108", {coachAllWhoAsked}}};

}  // namespace

std::string playerName(int64_t userID) {
  if (const Account* account = findAccount(userID)) return account->nickName;
  if (const Value speaker = findRow("chatSpeakers", "UserID", userID); speaker.isPresent())
    return speaker["NickName"].text();
  constexpr const char* surnames[] = {"顾", "陆", "萧", "慕容", "苏", "叶", "上官", "谢", "楚", "裴", "韩"};
  constexpr const char* names[] = {"长风", "清和", "景行", "子衿", "怀瑾", "望舒", "承泽",
                                   "听澜", "知远", "明轩", "若谷", "星河", "逸尘"};
  // The 11 surnames and 13 names share no factor, so a pair comes back after 143 ids. Id 20001
  // leaves remainders 3 and 7, which gives 慕容听澜.
  return std::string(pick(surnames, userID)) + pick(names, userID);
}

Value playerCard(int64_t userID) {
  constexpr const char* alliances[] = {"青云阁", "听雨楼", "天策府", "", "凌霄殿"};
  constexpr int titles[] = {0, 0, 633, 0, 62, 385};
  const int64_t share = 1'200'000 + 37'031 * variantOf(userID, 97);
  const int honorID = titles[variantOf(userID, std::size(titles))];
  const bool isGrand = honorID == 633;
  Value badges = Value::list();
  for (int badgeID = isGrand ? 4 : 0; badgeID > 0; --badgeID) badges.push(Value::list({badgeID, now()}));

  // Cell 5 is the sum of cells 6 to 9. Positions must stay put, because memberRow and showPlayer
  // read the card by number.
  Value card = Value::list({userID, playerName(userID), 10 + variantOf(userID, 11), variantOf(userID, 13),
                            share * 10, share * 4, share * 3, share * 2, share, share / 20, share / 300,
                            "0120305", 1 + variantOf(userID, 5), honorID});
  card.push(isGrand ? Value::list({62, 633, 385}) : honorID ? Value::list({honorID}) : Value::list());
  card.push(0).push(pick(alliances, userID));
  while (card.size() < 23) card.push(0);
  // The padding to 23 puts these at cells 24 to 26; memberRow reads the last one.
  card.push(isGrand ? Value::list({637, 1406, 2180}) : Value::list()).push(badges).push(0);
  if (Account* account = findAccount(userID)) {
    const Value& role = roleOf(*account).login["role"];
    card.set(3, role["officeLV"]).set(4, role["vipLV"]).set(13, role["figureID"].asInt(1));
    card.set(14, role["honorID"].asInt()).set(17, role["alliance"]["allianceName"].text());
  }
  return card;
}

}  // namespace server
