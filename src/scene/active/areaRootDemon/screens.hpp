#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"

// The builders of the event's scene, over its one model.
namespace areaRootDemon {

using Model = std::shared_ptr<AreaRootDemonViewModel>;

PrefabModule fabs();
Prefab createPiece(std::string_view builder, const Value& with = {});

// Over the main screen; `onLeave` leaves the event.
Node createExploreView(Node root, Model model, Callback onLeave);

// The encounters, made in `host`.
struct FoundOptions {
  Node host;
  Model model;
  int npcID = 0, npcIndex = 0;  // a chest's are its `boxID` and `boxIndex`
  Callback onDone;              // after a fight, or however a chest's popup closes
};
void createEnemyFoundView(const FoundOptions& options);
void createChestFoundView(const FoundOptions& options);
void createSharedEnemyView(Node host, Model model, Callback onRefresh);

// The fight panel over `host`; `onComplete` once it has been left.
void createBossFightView(Node host, Model model, Callback onComplete);
// "活动时间已结束": its OK takes `host` away.
void showTimeOver(Node host);
// The daily hours are open, or the dialog has been shown.
bool checkTime(Node host, const AreaRootDemonViewModel& model);

}  // namespace areaRootDemon
