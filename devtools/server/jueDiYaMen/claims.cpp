/*
 * Pays the two awards of a contest, one for the player's own place and one for his alliance's.
 * Each claim brings the stand up to date through standOf, checks the voucher, turns a place into
 * an award tier and pays through payOnce with the stand's claimed flag. The claim is then noted in
 * the contest entry as well.
 */
#include "server/calendar.hpp"
#include "server/jueDiYaMen/stand.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"

namespace server::jueDiYaMen {
namespace {

void checkVoucher(Call& call, const Edition& edition) {
  if (!contest::holdsVoucher(call.account, edition.activeType)) refuse("大人未拥有参赛凭证");
}

int64_t alliancePlace(const Stand& stand, const Alliance& alliance) {
  if (alliance.outRank != 0) return alliance.outRank;
  const std::vector<const Alliance*> alive = livingAlliances(stand);
  return std::ranges::find(alive, &alliance) - alive.begin() + 1;
}

}  // namespace

// Eliminated members keep their stored place, while survivors are ranked afresh by score. The
// search goes by address, so `member` must be an element of stand.members; a copy would not be
// found and would get the number of survivors plus one.
int64_t placeOf(const Stand& stand, const Member& member) {
  if (!member.survives()) return member.outRank;
  const std::vector<const Member*> alive = survivors(stand);
  return std::ranges::find(alive, &member) - alive.begin() + 1;
}

Value claimPerson(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  checkVoucher(call, edition);
  const Value& group = contest::configOf(edition.activeType)["areaID"];
  const Value& tiers = findRow("multiPerRankAward", "areaID", group)["rankDetail"];
  const Value reward = tierAt(tiers, int(placeOf(stand, ownMember(call, stand))))["rewardFormat"];
  Value paid = payOnce(call.account, times(edition.calendar), stand.isPersonClaimed, reward);
  contest::entryOf(call.account, edition.activeType).claimed.insert(contest::personalAward);
  return {{"reward", paid}};
}

Value claimAlliance(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  checkVoucher(call, edition);
  const int64_t place = alliancePlace(stand, stand.alliances.front());
  Value reward;
  // A tier pays by post, so the row with the player's own post decides the reward.
  for (const Value& entry : tierAt(table(edition.allianceAward), int(place))["getAllianceRankreward"]) {
    if (entry["position"] == ownMember(call, stand).post) reward = entry["rewardFormat"];
  }
  Value paid = payOnce(call.account, times(edition.calendar), stand.isAllianceClaimed, reward);
  contest::entryOf(call.account, edition.activeType).claimed.insert(contest::areaAward);
  return {{"reward", paid}};
}

}  // namespace server::jueDiYaMen
