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

  // The battle information view of one alliance; `onClose` rebuilds the main screen. Until that view is
  // there, the war of the alliance's latest match is entered directly.
  Fn<void(const MatchSide& alliance, Callback onClose)> createBattleInfo;
  // The screens over the war that later views add.
  Fn<void(Node host)> openVisitRecords;
  Fn<void(Node host, Callback onClose)> openMorale;
  Fn<void(Node host)> openRankView;

  static void run(const Callback& hook) {
    if (hook) hook();
  }
};

using ScenePtr = std::shared_ptr<Screens>;

// The main screen, into `content`.
void createMainView(const ScenePtr& scene);
// The battle information of one alliance, from the fight buttons and the bracket's slots.
void openBattleInfo(const ScenePtr& scene, const MatchSide& alliance);
// Enters the war of one match: the war map while it runs, else the end of the war.
void enterMatch(const ScenePtr& scene, const AllianceMatch& match);

// The war map of a round, the current one by default.
void createWar(const ScenePtr& scene, std::optional<int> roundID = std::nullopt);
void createEndWar(const ScenePtr& scene, std::optional<int> roundID = std::nullopt);
// The title and count-down over a round's screens, drawn in `parent`; `noTimer` for a decided war. Removes
// `host` and says so while the round is being counted; a dead handle then.
Node createRoundHeader(const ScenePtr& scene, Node host, Node parent, int roundID, bool noTimer);

// Opens the shared pre-fight screen for the current visit.
void preFightView(const ScenePtr& scene, std::optional<bool> showAttrPanel);
// Re-enters the war from the server, while a war map is open.
void createScene(const ScenePtr& scene);

}  // namespace refute
