/*
 * Gives the siege's screens their common pieces: the two prefab modules, the camp's chat box and
 * the dressing of the top bar, with the camp type read from the shared model.
 */
#include "scene/active/deadRising/screens/siege.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "platform/display/image.hpp"
#include "scene/shared/chat/embed.hpp"

namespace deadRising {
namespace {

constexpr int captionedRuleButton = 21;

}  // namespace

PrefabModule mainFabs() { return gFabsMgr("active.deadRisingView.deadRisingFabs"); }
PrefabModule mapFabs() { return gFabsMgr("active.deadRisingView.defendMapViewFabs"); }

// Servers talk by area and alliances by alliance ID, so the team ID follows the camp type. The
// drop is added to the place the chat box already has, and 0 leaves it there.
Node campChat(const Siege& siege, Node g, double drop) {
  const DeadRisingViewModel& model = *siege.model;
  return chat::chat({.g = g,
                     .cType = 1,
                     .activityType = crossServerBigID,
                     .activeType = model.activeType,
                     .teamID = model.isServerCamps ? runtimeData::data().areaType : model.allianceID,
                     .areaID = model.areaID})
      .moveBy(0, drop);
}

// Adds children at each call, so a bar should be dressed once.
void dressTopBar(const Siege& siege, Node bar) {
  const bool isServers = siege.model->isServerCamps;
  bar.add(newImage(isServers ? "assets/newImage/scene/deadRising/title/imgTitle2.png"
                             : "assets/newImage/scene/deadRising/title/imgTitle1.png"));
  bar.add(gUI::createRuleBtn(captionedRuleButton, siege.model->ruleExtract()))
      .at(mainFabs().number("ruleButtonX"), 0);
}

}  // namespace deadRising
