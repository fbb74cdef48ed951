/*
 * Reads the positional rows of an alliance battle back into the records that the fight works with.
 * `sideHead` and `memberHead` read what both battle kinds share; the two public functions differ
 * in how a member's servants are laid out. Positions count from 1, so a change to the rows sent
 * must be matched here by number.
 */
#include "server/shared/fightSides.hpp"

namespace server {
namespace {

using allianceFight::Member;
using allianceFight::MemberServant;
using allianceFight::Side;

// A card list: {card, (unread), ambush servant, its power, its skin}.
allianceFight::Plan planOf(const Value& card) {
  return {.id = card[1].asInt(),
          .ambushServantID = card[3].asInt(),
          .ambushPower = card[4].integer(),
          .ambushSkinID = card[5].asInt()};
}

MemberServant servantOf(const Value& servant, const Value& power, const Value& skin, const Value& card) {
  return {
      .servantID = servant.asInt(), .power = power.integer(), .skinID = skin.asInt(), .plan = planOf(card)};
}

Member memberHead(const Value& row) {
  // A row without a position reads as position 4.
  return {.userID = row[1].integer(), .positionID = row[2].asInt(4), .nickName = row[3].text()};
}

Side sideHead(const Value& side) {
  return {.area = side[1].integer(),
          .allianceID = side[2].integer(),
          .name = side[3].text(),
          .allianceLV = side[4].asInt()};
}

}  // namespace

Side tournamentSide(const Value& side) {
  Side read = sideHead(side);
  for (const Value& row : side[5]) {
    Member member = memberHead(row);
    // One servant per member, spread over the row itself. The skin comes last in the row, at 7,
    // but before the card list in the arguments.
    member.servants.push_back(servantOf(row[4], row[5], row[7], row[6]));
    read.members.push_back(member);
  }
  return read;
}

Side territorySide(const Value& side, double moraleAdd) {
  Side read = sideHead(side);
  read.moraleAdd = moraleAdd;
  for (const Value& row : side[5]) {
    Member member = memberHead(row);
    // Here field 4 is a list, so a member may bring several servants, each with its own power,
    // skin and card.
    for (const Value& servant : row[4])
      member.servants.push_back(servantOf(servant[1], servant[2], servant[3], servant[4]));
    read.members.push_back(member);
  }
  return read;
}

}  // namespace server
