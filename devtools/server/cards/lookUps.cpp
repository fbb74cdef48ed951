/*
 * Answers look-ups about other players without keeping anything of its own. Each handler picks an
 * id, from the request or computed from `firstHolder`, and derives what it sends from that
 * player's card. The client reads the rows by position, so the order of the pushes is part of the
 * answer.
 */
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

// What can be seen of other players, made up from their cards.
namespace server {
namespace {

constexpr int64_t firstHolder = 20101, week = 7 * 86400;

Value servantDetail(Call& call) {
  const Value& servant = findRow("servants", "servantID", call["servantID"]);
  if (servant.isAbsent()) refuse("门客不存在");
  const Value card = playerCard(call["userID"].integer());
  // Most of the made-up numbers grow with this one field, so they stay in proportion to each
  // other.
  const int64_t office = card[3].integer();
  Value info, books = Value::list();
  for (int attribute = 6; attribute <= 9; ++attribute) info.push(card[attribute].integer() / 12);
  for (const Value& group : servant["books"]) {
    // Books in larger groups stand higher: with an office of 5, a group of three gives 14.
    for (const Value& bookID : group) books.push(Value::list({bookID, office + 3 * group.size()}));
  }
  info.push(office * 12).push(books).push(0).push(0).push(0);
  return {{"info", info.push(Value::list({office * 2, office}))}};
}

Value allianceLord(Call& call) { return {{"info", playerCard(firstHolder + call["allianceID"].asInt())}}; }

// Servants, wives, children, and the owner; the client adds his id.
Value otherHome(Call& call) {
  const Value card = playerCard(call["goalUserID"].integer());
  const int64_t office = card[3].integer();
  const Value owner = Value::list({card[2], office, card[4], card[13], card[26]});
  // An office of 9 gives 21 servants, 7 wives and 3 children; the divisions round down.
  return {{"info", Value::list({office + 12, office / 2 + 3, office / 3, owner})}};
}

Value badgeDigests(Call&) {
  Value digests = Value::list();
  // The digest joins the type and the shared start date, so it changes only when one of them does.
  for (const Value& type : table("brageTypeConfig"))
    digests.push(Value::list({type["iType"], concat(type["iType"], "-", times().aStart)}));
  return {{"badgeInfo", digests}};
}

// Each badge has been won in each of the last three weeks.
Value badgeRanks(Call& call) {
  Value rows = Value::list();
  // Counts down, so the oldest week comes first.
  for (int weeksAgo = 3; weeksAgo > 0; --weeksAgo) {
    for (const Value& badge : table("brageConfig")) {
      if (badge["iType"] != call["rankType"]) continue;
      // Three ids per badge, so no two wins share a holder: badge 4 takes offsets 13 to 15, and
      // badge 5 starts at 16.
      const Value card = playerCard(firstHolder + 3 * badge["brageID"].integer() + weeksAgo);
      rows.push(Value::list({badge["brageID"], times().aStart - weeksAgo * week, "", call["fromArea"],
                             card[2], card[1], card[3], card[13], card[14], badge["defaultText"], card[26]}));
    }
  }
  return {{"info", rows}};
}

const Registered<Handler> handlers[] = {{"0030_CT", {servantDetail}},
                                        {"0601_CT", {allianceLord}},
                                        {"030103", {otherHome}},
                                        {"200103", {badgeDigests}},
                                        {"200105", {badgeRanks}}};

}  // namespace
}  // namespace server
