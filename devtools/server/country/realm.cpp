/*
 * Makes the fiefs that one player sees and turns them into rows for the client. Realm::of() fills
 * the account's realm on first use with eight fiefs and a roster of 230 members, and hands back
 * the same realm afterwards. crown() builds on that and seats the player as monarch of an added
 * fief. The lookups give pointers into the realm's vectors, or null when nothing matches.
 */
#include "server/country/realm.hpp"

#include <algorithm>

#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "util/text.hpp"

namespace server::country {
namespace {

constexpr int64_t firstMonarch = 31000, firstMember = 32000, rosterSize = 230;

// Derives the figures from the id, so the same fiefs come out for each account. Fief 5 gets figure
// 6, server 2, wealth 10500 and levels 3, 2 and 2 for welfare kinds 1, 2 and 4.
Fief madeFief(int64_t id, const char* name, int64_t members) {
  const int64_t monarch = firstMonarch + id;
  return {.id = id,
          .name = name,
          .monarch = playerName(monarch),
          .declaration = std::string(name) + "广纳贤士，共图大业",
          .monarchServer = 1 + id % 4,
          .figureID = 1 + id % 6,
          .members = members,
          .wealth = 2000 * id + 500,
          .welfare = {{1, 1 + static_cast<int>(id % 3)},
                      {2, static_cast<int>(id % 3)},
                      {4, 1 + static_cast<int>(id % 2)}}};
}

}  // namespace

Realm& Realm::of(Call& call) {
  Realm& realm = call.account.of<Realm>();
  // A non-empty fief list marks the realm as made. Were the list ever emptied, the next call would
  // fill it again and append a second roster to the first.
  if (!realm.fiefs.empty()) return realm;
  const char* const names[] = {"大秦", "北燕", "南楚", "西凉", "东吴", "蜀汉", "大魏", "后唐"};
  for (int64_t id = 1; id <= std::ssize(names); ++id)
    realm.fiefs.push_back(madeFief(id, names[id - 1], 31 - id * 3));
  for (int64_t at = 0; at < rosterSize; ++at) {
    const int64_t userID = firstMember + at;
    // Contribution and power fall with the index, from 9000 and 120000 to 2130 and 28400, so the
    // roster starts out in order of rank.
    realm.roster.push_back({userID, 1 + at % 3, playerName(userID), 0, 9000 - at * 30, 120000 - at * 400});
  }
  return realm;
}

int64_t crown(Account& account, const std::string& fiefName) {
  Realm& realm = account.of<Realm>();
  if (realm.fiefs.empty()) {
    // Realm::of() reads nothing but the account from its call, so a bare one will do.
    Call call{.account = account};
    Realm::of(call);
  }
  const int64_t id = realm.fiefs.back().id + 1;
  realm.fiefs.push_back({.id = id,
                         .name = fiefName,
                         .monarch = account.nickName,
                         .monarchServer = 1,
                         .figureID = 3,
                         .members = std::ssize(realm.roster),
                         .wealth = 8000});
  realm.countryID = id;
  realm.isLeader = 1;
  realm.password = "123456";
  const int seated[] = {1, 3, 5, 5, 7};
  // Indexes 0, 7, 14, 21 and 28 get the posts 1, 3, 5, 5 and 7; the roster must reach at least
  // that far.
  for (size_t at = 0; at < std::size(seated); ++at) realm.roster[at * 7].post = seated[at];
  realm.notices.clear();
  for (int at = 0; at < 6; ++at) {
    const Member& who = realm.roster[static_cast<size_t>(40 + at * 3)];
    // The time is spliced from the counter: the first three rows fall on day 28, the last three on
    // day 27, and row 4 reads 14:24.
    realm.notices.push_back(
        Value::list({1 + at % 3, who.name, who.server, concat("2026-12-2", 8 - at / 3, " 1", at, ":2", at)}));
  }
  return id;
}

// The pointer holds until a fief is added or erased, so it must not be kept across either.
Fief* Realm::find(int64_t id) {
  const auto found = std::ranges::find(fiefs, id, &Fief::id);
  return found == fiefs.end() ? nullptr : &*found;
}

// Both the id and the server must match. A kicked member counts as absent although his entry stays
// in the roster.
Member* Realm::member(int64_t userID, int64_t server) {
  const auto found = std::ranges::find_if(roster, [&](const Member& each) {
    return each.userID == userID && each.server == server && !each.isKicked;
  });
  return found == roster.end() ? nullptr : &*found;
}

Value Realm::fiefRows() const {
  Value rows = Value::list();
  for (const Fief& fief : fiefs) {
    Value welfare = Value::list();
    // Goes by number and not over the map, so that kinds without an entry still get a row, at
    // level 0.
    for (int kind = 1; kind <= 5; ++kind) {
      const auto level = fief.welfare.find(kind);
      welfare.push(Value::list({kind, level == fief.welfare.end() ? 0 : level->second}));
    }
    rows.push(Value::list({fief.id, fief.name, 0, fief.monarch, fief.monarchServer,
                           Value::list({fief.figureID, 12}), fief.members, welfare, 0, 0, fief.wealth}));
  }
  return rows;
}

Value Realm::holderRows() const {
  Value rows = Value::list();
  for (const Member& each : roster) {
    if (each.post > 0 && !each.isKicked)
      rows.push(Value::list(
          {each.post, each.userID, each.server, each.name, Value::list({1 + each.userID % 6, 12, 0, 0})}));
  }
  return rows;
}

Value Realm::holderNames() const {
  Value rows = Value::list();
  for (const Member& each : roster) {
    if (each.post > 0 && !each.isKicked) rows.push(Value::list({each.post, each.name, 1 + each.userID % 6}));
  }
  return rows;
}

Value Realm::postNameRows() const {
  Value rows = Value::list();
  for (const auto& [post, name] : postNames) rows.push(Value::list({post, name}));
  return rows;
}

}  // namespace server::country
