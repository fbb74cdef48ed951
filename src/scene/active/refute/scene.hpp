#pragma once

#include <memory>
#include <optional>

#include "platform/display/node.hpp"
#include "scene/active/refute/refuteViewModel.hpp"

// What the knockout's screens reach of each other. Every screen is drawn in `view`; a hook that is not set
// does nothing, and a hook of a closed screen finds its group gone.
namespace refute {

struct Screens {
  std::shared_ptr<RefuteViewModel> model;
  Node view;     // the scene's own view
  Node content;  // holds the main screen
  Node chat;     // the main screen's chat strip
  Node war;      // the war map, while one is open
  Node mapContent;
  Node preFight;

  // Published by the screens that are open.
  Callback refreshRed, refreshChat1, refreshInfo, refreshChat2;
  Callback refreshMap, refreshMapNotice, refreshBtnState;

  static void run(const Callback& hook) {
    if (hook) hook();
  }
};

using ScenePtr = std::shared_ptr<Screens>;

// The main screen, into `content`.
void createMainView(const ScenePtr& scene);
// The battle information of one alliance, from the fight buttons and the bracket's slots.
void openBattleInfo(const ScenePtr& scene, const MatchSide& alliance);
// The knockout road of the alliance in `allianceList[0]`; `onClose` rebuilds the main screen beneath.
void createBattleInfo(const ScenePtr& scene, Callback onClose);
// The preparation of a round, the current one by default.
void createPrepare(const ScenePtr& scene, std::optional<int> roundID = std::nullopt);
// The alliance's members by the damage they dealt.
void openDamageRank(Node host, const DamageRank& rank);
// The alliance's morale kinds, with the upgrade; `onClose` once it has closed.
void openMorale(const ScenePtr& scene, Node host, Callback onClose);
// What each placing is worth, with the claim, the MVP vote and the alliance list; after "190101_GC".
void openRankView(const ScenePtr& scene, Callback onClose);
// Enters the war of one match: the war map while it runs, else the end of the war.
void enterMatch(const ScenePtr& scene, const AllianceMatch& match);

// The war map of a round, the current one by default.
void createWar(const ScenePtr& scene, std::optional<int> roundID = std::nullopt);
void createEndWar(const ScenePtr& scene, std::optional<int> roundID = std::nullopt);
// The title and count-down over a round's screens, drawn in `parent`; `noTimer` for a decided war. Removes
// `host` and says so while the round is being counted; a dead handle then.
Node createRoundHeader(const ScenePtr& scene, Node host, Node parent, int roundID, bool noTimer);

// The chat strip along the foot of the main screen and the battle information, built again in `host`.
void refillChat(Node host);

// Opens the shared pre-fight screen for the current visit.
void preFightView(const ScenePtr& scene, std::optional<bool> showAttrPanel);
// Re-enters the war from the server, while a war map is open.
void createScene(const ScenePtr& scene);

}  // namespace refute
