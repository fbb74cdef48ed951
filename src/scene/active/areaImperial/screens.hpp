#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/active/areaImperial/config.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "scene/shared/boss/shopPanel.hpp"

// The builders of the dig's scene, over its one model.
namespace areaImperial {

using Model = std::shared_ptr<AreaImperialViewModel>;

// The look of the rule button, on the main screen and the field alike.
inline constexpr int ruleStyle = 19;

// The dig's layout module, for the numbers that code computes places from.
PrefabModule fabs();
// The frame of the dig's rank and shop panels.
Size frameSize();
Prefab createPiece(std::string_view builder, const Value& with = {});

// The shared field over the main screen, for participants and spectators alike; `onClose` once it has gone,
// by whatever road.
Node createGridView(Node screen, Model model, Callback onClose);
// Right and down, then back, every 50 ms until cancelled: the ground shaking under a dig or a cave-in.
Task jitter(Node target);
// The first visit's cave-in over everything; `onDone` once it has faded.
Node createCollapseView(Node screen, Callback onDone);
// A layer from 1 to `layers`; `onChosen` once confirmed.
Node createJumpView(Node screen, int layers, Fn<void(int layer)> onChosen);

// What a dug chest offers, or who took it. `onComplete` runs at each close, and once more when it opens.
struct ChestOptions {
  Node screen;
  Model model;
  GridRow block;
  Callback onComplete;
};
Node openChestPopup(const ChestOptions& options);

// The guardian's fight panel over `host`; `onComplete` once it has been left.
void createBossFightView(Node host, Model model, Callback onComplete);
// A reward tier on the dig's card, 265 high and 142 higher for each further line of five, labelled by its
// first place.
boss::TierCardOptions tierCard(const AwardTier& tier);
boss::TierCards tierCards(const boss::RankModel& model, boss::RankKind kind);
// The dig's shop of packs and exchange over `screen`; `closed` runs once it has gone.
boss::ShopOptions shopOptions(Node screen, std::shared_ptr<boss::ShopModel> model, Callback closed);
// What a guardian or chest pays for its kill: the score and points, then its own awards.
boss::TierCardOptions killCard(int id, const Content& content);
boss::RewardsTab killPreviewTab();
boss::RankLook rankLook(Model model);

}  // namespace areaImperial
