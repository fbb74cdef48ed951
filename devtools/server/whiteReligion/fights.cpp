// Fights on hit points that every player of the route shares.
#include <algorithm>

#include "server/cards/players.hpp"
#include "server/tables.hpp"
#include "server/whiteReligion/handlers.hpp"
#include "util/tablelib.hpp"

namespace server::whiteReligion {
namespace {

// The boss has a key that no id built from non-negative parts can equal, so a campaign has one
// boss whichever route leads to it.
constexpr int64_t firstRival = 53000, bossKey = -1;
constexpr int rivalsAtEachEnemy = 6;

const char* npcTable(Call& call) { return isArea(call) ? "areaWhiteNpcConfig" : "whiteNpcConfig"; }

const Value& npcConfig(Call& call, int npcID) { return findRow(npcTable(call), "npcID", npcID); }

Npc makeNpc(const Spot& spot, int kind) {
  // Soldiers and guardians come in three variants, chosen by the point number: a guardian on point
  // 11 is 2001 + 11 % 3 = 2003.
  const int npcID = kind == boss ? 3001 : (kind == guardian ? 2001 : 1001) + spot.pointNo % 3;
  const int64_t full = kind == boss ? 80'000'000 : kind == guardian ? 6'000'000 : 2'000'000;
  Npc npc{.npcID = npcID, .hpFull = full, .hpLeft = full, .fighters = rivalsAtEachEnemy};
  for (int rival = 1; rival <= rivalsAtEachEnemy; ++rival) {
    const int64_t userID = firstRival + spot.level * 10 + rival;
    // Rival 1 does the most and rival 6 the least. For a soldier of 2,000,000 the shares fall from
    // 300,000 to 50,000, 1,050,000 together, which leaves 950,000. The total is 21/40 of the full
    // points whatever the kind.
    npc.damage[userID] = full / 40 * (rivalsAtEachEnemy + 1 - rival);
    npc.hpLeft -= npc.damage[userID];
  }
  // Every third soldier on a later plate has already fallen to another player.
  if (kind == soldier && spot.plate > 1 && spot.pointNo % 3 == 1) {
    const int64_t killer = firstRival + spot.level * 10 + 1;
    npc.damage[killer] += npc.hpLeft;
    npc.hpLeft = 0;
    npc.killerID = killer;
    // The same formula as in damageRows, so the killer shows the same area in both places.
    npc.killerArea = 1 + killer % 8;
    npc.killerName = playerName(killer);
  }
  return npc;
}

// Enemies are made on first contact and then kept, so damage lasts between requests. The reference
// stays valid while other enemies are added, because map entries don't move.
Npc& npcAt(Call& call, Campaign& campaign, int64_t point) {
  const Spot spot = Spot::of(point);
  const int kind = pointKind(spot);
  if (kind == boss) return bossOf(call);
  if (kind != soldier && kind != guardian) refuse("此处没有敌人");
  auto found = campaign.npcs.find(point);
  if (found == campaign.npcs.end()) found = campaign.npcs.emplace(point, makeNpc(spot, kind)).first;
  return found->second;
}

Value damageRows(Call& call, const Npc& npc) {
  std::vector<std::pair<int64_t, int64_t>> byDamage(npc.damage.begin(), npc.damage.end());
  tablelib::bubbleSort(byDamage, [](const auto& a, const auto& b) { return a.second > b.second; });
  Value rows = Value::list();
  for (const auto& [userID, damage] : byDamage) {
    // The player's row takes the current nickname and area; the rivals' are derived from their
    // ids.
    const bool isOwn = userID == call.account.userID;
    rows.push(Value::list({isOwn ? ownArea(call) : 1 + userID % 8,
                           isOwn ? call.account.nickName : playerName(userID), 0, damage, userID}));
  }
  return rows;
}

Value ownDamage(Call& call, const Npc& npc) {
  const Value rows = damageRows(call, npc);
  for (int place = 1; place <= rows.size(); ++place) {
    // Place 5 of a row is the user id and place 4 the damage, so a change to the layout in
    // damageRows must be followed here.
    if (rows[place][5] == call.account.userID) return Value::list({place, rows[place][4]});
  }
  return Value::list({"未上榜", 0});
}

Value fightAnswer(Call& call, const Npc& npc) {
  return {{"info", npcRow(call, npc)},
          {"damageinfo", damageRows(call, npc)},
          {"mydamagerank", ownDamage(call, npc)}};
}

void spend(Campaign& campaign, int servantID) {
  ServantDay& day = campaign.servants[servantID];
  // State 1 means the servant has fought and needs restore before the next fight; the fight count
  // keeps growing through restores.
  day = {1, day.fights + 1};
}

void refuseSpentServant(Campaign& campaign, int servantID) {
  const auto found = campaign.servants.find(servantID);
  if (found == campaign.servants.end() || found->second.state == 0) return;
  // Two fights, plus any the buffs add. The used-up case is tested first because restore could not
  // help there. Looking up a missing buff creates a neutral one.
  const int limit = 2 + campaign.buffs[servantID].extra;
  if (found->second.fights >= limit) refuse("该门客今日出战次数已用完");
  refuse("该门客已出战，请先恢复");
}

// Rewards the player's finishing blow. Its score comes on top of the points for damage, which
// startFight has already added. Marking the point as passed records that the player is done with
// it.
void kill(Call& call, Campaign& campaign, Npc& npc) {
  npc.killerID = call.account.userID;
  npc.killerArea = ownArea(call);
  npc.killerName = call.account.nickName;
  const Value& config = npcConfig(call, npc.npcID);
  call.account.grant(config["randomAward"]);
  campaign.score += config["killAward"].integer();
  campaign.points += config["killAward"].integer();
  campaign.state = 1;
  campaign.passed.insert(campaign.point);
  addNotice(call, npc.npcID == 3001 ? 2 : 1, Value::list({npc.npcID}));
}

}  // namespace

Npc& bossOf(Call& call) {
  Campaign& campaign = campaignOf(call);
  auto found = campaign.npcs.find(bossKey);
  // A fixed spot: plate 6, level 19, point 31. After the rivals' 42,000,000 the boss starts with
  // 38,000,000 of its 80,000,000.
  if (found == campaign.npcs.end())
    found = campaign.npcs.emplace(bossKey, makeNpc({0, 6, 19, 31}, boss)).first;
  return found->second;
}

Value npcRow(Call& call, const Npc& npc) {
  return Value::list({npc.npcID, npc.hpFull, std::max<int64_t>(0, npc.hpLeft),
                      npcConfig(call, npc.npcID)["randomAward"], npc.fighters, npc.killerName, npc.killerID,
                      npc.killerArea});
}

bool isEnemyDead(Campaign& campaign, int64_t point) {
  const auto found = campaign.npcs.find(point);
  // An enemy nobody has met yet has no entry and counts as alive.
  return found != campaign.npcs.end() && found->second.hpLeft <= 0;
}

Value readyFight(Call& call) {
  Campaign& campaign = arrive(call, {soldier, guardian, boss});
  Npc& npc = npcAt(call, campaign, campaign.point);
  Value answer{{"info", npcRow(call, npc)}};
  // The finishing reward is for reaching the boss, not for killing it, and is given once in a
  // campaign. The kind is tested first so that the flag is not set at other enemies.
  if (pointKind(Spot::of(campaign.point)) == boss && !std::exchange(campaign.isRouteCleared, true)) {
    answer.set("finishreward", call.account.grant(npcConfig(call, npc.npcID)["randomAward"]));
    addNotice(call, 3, Value::list({npc.npcID}));
  }
  return moved(call, campaign, answer);
}

Value fightView(Call& call) {
  Campaign& campaign = arrive(call, {soldier, guardian, boss});
  return fightAnswer(call, npcAt(call, campaign, campaign.point));
}

Value startFight(Call& call) {
  Campaign& campaign = arrive(call, {soldier, guardian, boss});
  Npc& npc = npcAt(call, campaign, campaign.point);
  const int servantID = call["servantID"].asInt();
  refuseSpentServant(campaign, servantID);
  const Buff& buff = campaign.buffs[servantID];
  // Both buffs are percentages and both are added, so 20 and -5 make 1.15 times the power. A
  // negative result becomes 0.
  const double power =
      std::max(0.0, call["power"].number() * (1 + buff.increase / 100 + buff.decrease / 100));
  // Three times the power, at least 1 and at most what the enemy has left; an enemy already dead
  // takes 0.
  const int64_t damage = npc.hpLeft > 0 ? std::min(npc.hpLeft, std::max<int64_t>(1, int64_t(power * 3))) : 0;
  // A fight against an enemy that someone has already killed does not use up the servant's turn.
  if (damage > 0 || npc.killerID == 0) spend(campaign, servantID);
  // One point for each full 1000 of damage, but at least one for a hit: 2500 gives 2 and 300 gives
  // 1.
  const int64_t points = damage > 0 ? std::max<int64_t>(1, damage / 1000) : 0;
  npc.hpLeft -= damage;
  // The emplace succeeds on the player's first fight here, so repeated fights raise the number of
  // fighters once.
  if (npc.damage.emplace(call.account.userID, 0).second) ++npc.fighters;
  npc.damage[call.account.userID] += damage;
  campaign.score += points;
  campaign.points += points;
  // Without the damage test, a fight against a dead enemy would run kill again and grant its award
  // a second time.
  if (damage > 0 && npc.hpLeft <= 0) kill(call, campaign, npc);
  return fightAnswer(call, npc).merge({{"score", Value::list({damage, points})}});
}

Value restore(Call& call) {
  Campaign& campaign = arrive(call, {soldier, guardian, boss});
  const int servantID = call["servantID"].asInt();
  ServantDay& day = campaign.servants[servantID];
  if (day.state != 1) refuse("该门客无需恢复");
  // Checked before the payment, so no token is spent on a servant who could not fight again today.
  if (day.fights >= 2 + campaign.buffs[servantID].extra) refuse("该门客今日出战次数已用完");
  call.account.pay(Award::prop(restoreToken));
  day.state = 0;
  return {};
}

}  // namespace server::whiteReligion
