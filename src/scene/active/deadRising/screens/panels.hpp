#pragma once

#include "platform/scroll/scrollView.hpp"
#include "scene/active/deadRising/screens/siege.hpp"

// The screens that open on the main screen and the maps. Each answers its own request first where the
// Parts say so; the caller has sent the one that opens it.
namespace deadRising {

// Sends "201701" and opens on its answer, whoever opens it. `closed` runs when the shop goes.
void openShop(Siege& siege, Node parent, Callback closed);
// Sends "330004_GC" and opens the list on its answer, over `parent` or the scene's view: 1 players, 2 camps.
// `onClose` gets the type.
void openRankList(Siege& siege, int rankType, Fn<void(int)> onClose, Node parent = {});
// After "330001_GC".
void openRankView(Siege& siege, Callback closed);
// After "330010_GC", over the defend map.
void openCampList(Siege& siege);
void openZombieList(Siege& siege);
// After "330013_GC"; `done` once the fight view has gone.
void openFightView(Siege& siege, const Zombie& zombie, Callback done);
// The rank strip of the defend map, in its host.
void buildRankStrip(Siege& siege, Node host);
// Who sent zombies while the player was away.
void showOfflineSummary(Siege& siege);
// A card for each zombie kind, the last configured first, down `view` 10 points apart.
void listKindCards(ScrollView view, const DeadRisingViewModel& model);
void addZombiePicture(Node host, int kind, bool isArea, Point at);

}  // namespace deadRising
