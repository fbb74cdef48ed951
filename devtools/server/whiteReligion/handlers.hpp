#pragma once

#include "server/whiteReligion/campaign.hpp"

namespace server::whiteReligion {

bool holdsVoucher(Call& call);
// The point named by `nodeID`, if another, becomes the player's: only once the one left is done with, and
// only where its kind is among `kinds` (none: any).
Campaign& arrive(Call& call, std::initializer_list<int> kinds = {});
// With the rows revealed around the point the player now stands on, the march ranking and the notices.
Value moved(Call& call, const Campaign& campaign, Value answer);
Value speedRank(Call& call, const Campaign& campaign);
int ownPlace(const Campaign& campaign);
// [place, score]; outside the places the place reads "10000+".
Value ownRank(const Campaign& campaign);

Npc& bossOf(Call& call);
Value npcRow(Call& call, const Npc& npc);
bool isEnemyDead(Campaign& campaign, int64_t point);
void addNotice(Call& call, int kind, const Value& data);

Value enter(Call& call);
Value chooseRoute(Call& call);
Value routeMap(Call& call);
Value go(Call& call);
Value readyFight(Call& call);
Value fightView(Call& call);
Value startFight(Call& call);
Value restore(Call& call);
Value chestPoint(Call& call);
Value openChest(Call& call);
Value buyKey(Call& call);
Value cellarPoint(Call& call);
Value dig(Call& call);
Value gainPoint(Call& call);
Value plotPoint(Call& call);
Value provide(Call& call);
Value mysteryShop(Call& call);
Value mysteryBuy(Call& call);
Value rmbShop(Call& call);

}  // namespace server::whiteReligion
