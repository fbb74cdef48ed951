/*
 * Shows the result of one round on a black popup, with its own music while it is open.
 * `roundWords` picks the verdict and the texts from the line-ups and the caller's flags, and
 * `createRoundResult` binds them to the prefab and centres the two text pairs.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/allianceFight/matchCard.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace allianceFight {
namespace {

const PrefabModule fabs{"shared.allianceFight.cardFabs"};

struct RoundWords {
  bool isWon = false;
  std::string headline, enemy;
};

// The order of the tests decides. A bye comes first and counts as won whatever `isWon` says. Next
// come the rounds settled by an empty line-up, and the plain win or loss is left for last. The
// enemy's name is filled only for the plain win, where the headline ends in a blank to take it.
RoundWords roundWords(const Battle& battle, bool isWon, bool iByeDispatch) {
  const bool isOwnEmpty = battle.tFightList[0].members.empty();
  const bool isEnemyEmpty = battle.tFightList[1].members.empty();
  if (iByeDispatch) return {true, "本轮轮空", ""};
  if (!isWon && isOwnEmpty) return {false, "我方未派遣参战门客,本轮战败", ""};
  if (isWon && isEnemyEmpty) return {true, "对方未派遣参战门客,本轮获胜", ""};
  if (isWon) return {true, "恭喜本轮战斗战胜 ", battle.tFightList[1].name};
  return {false, "本轮战斗失败，请大人再接再厉！", ""};
}

}  // namespace

void createRoundResult(Node parent, const Battle& battle, bool isWon, bool iByeDispatch) {
  gMusic::rePlayBGM("raidFight");
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 1,
                                      .backIndex = 6,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .onClose = [] { gMusic::rePlayBGM("raid"); }});
  const Prefab root = popup.add(fabs.create("createRoundResult")).as<Prefab>();
  popup.closeWith(root["_btnClose"]);
  const RoundWords words = roundWords(battle, isWon, iByeDispatch);
  // Frame, points and ink follow `words.isWon`, not the parameter, so a bye shows "+1" even when
  // `isWon` came in false.
  root.bind({{"frame", [isWon = words.isWon] { return isWon ? "wonFrame" : "lostFrame"; }},
             {"headline", [words] { return words.headline; }},
             {"enemy", [words] { return words.enemy; }},
             {"added", [isWon = words.isWon] { return isWon ? "+1" : "+0"; }},
             {"addedInk", [isWon = words.isWon] { return isWon ? "green" : "red"; }}});
  layout::centerInX(0, 0, {root["_txtHead"], root["_txtEnemy"]});
  layout::centerInX(0, 0, {root["_txtTotal"], root["_txtAdd"]});
}

}  // namespace allianceFight
