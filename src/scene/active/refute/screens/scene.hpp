#pragma once

#include <memory>
#include <optional>

#include "platform/display/node.hpp"
#include "scene/active/refute/model/refuteViewModel.hpp"
#include "scene/shared/yamen/court.hpp"

// The layers that the knockout's screens draw in, beside the model they read. Every screen is drawn in
// `view`; the war map and the pre-fight screen are replaced by the next one opened.
namespace refute {

struct Stage {
  std::shared_ptr<RefuteViewModel> model;
  yamen::Court court;  // the shared yamen screens', in the debate's wording
  Node view;           // the scene's own view
  Node content;        // holds the main screen
  Node chat;           // the main screen's chat strip
  Node war;            // the war map, while one is open
  Node mapContent;
  Node preFight;
};

using StagePtr = std::shared_ptr<Stage>;

// The main screen, into `content`.
void createMainView(const StagePtr& scene);
// The battle information of one alliance, from the fight buttons and the bracket's slots.
void openBattleInfo(const StagePtr& scene, const MatchSide& alliance);
// The knockout road of the alliance in `allianceList[0]`; `onClose` rebuilds the main screen beneath.
void createBattleInfo(const StagePtr& scene, Callback onClose);
// The preparation of a round, the current one by default.
void createPrepare(const StagePtr& scene, std::optional<int> roundID = std::nullopt);
// The alliance's members by the damage they dealt.
void openDamageRank(Node host, const DamageRank& rank);
// The alliance's morale kinds, with the upgrade; `onClose` once it has closed.
void openMorale(const StagePtr& scene, Node host, Callback onClose);
// What each placing is worth, with the claim, the MVP vote and the alliance list; after "190101_GC".
void openRankView(const StagePtr& scene, Callback onClose);
// Enters the war of one match: the war map while it runs, else the end of the war.
void enterMatch(const StagePtr& scene, const AllianceMatch& match);

// The war map of a round, the current one by default.
void createWar(const StagePtr& scene, std::optional<int> roundID = std::nullopt);
void createEndWar(const StagePtr& scene, std::optional<int> roundID = std::nullopt);
// The title and count-down over a round's screens, drawn in `parent`; `noTimer` for a decided war. Removes
// `host` and says so while the round is being counted; a dead handle then.
Node createRoundHeader(const StagePtr& scene, Node host, Node parent, int roundID, bool noTimer);

// The chat strip along the foot of the main screen and the battle information, built again in `host`.
void refillChat(Node host);

// Opens the shared pre-fight screen for the current visit.
void preFightView(const StagePtr& scene, std::optional<bool> showAttrPanel);
// Re-enters the war from the server, while a war map is open.
void createScene(const StagePtr& scene);

}  // namespace refute
