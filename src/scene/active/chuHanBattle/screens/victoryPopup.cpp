/*
 * Opens the popup that announces the winning camp, styled by whether that is the player's own. It
 * notes the announcement as shown, takes the texts from the winner's data and adds a figure from
 * the first row of the general ranking. A tap on the mask closes it.
 */
#include "scene/active/chuHanBattle/screens/victoryPopup.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace chuHanBattle {
namespace {

// The numbers of the layout's backdrop and title, and the look of the lines.
struct Outcome {
  int background, title;
  const char* style;
};
constexpr Outcome won{2, 4, "gain"}, lost{3, 5, "loss"};

}  // namespace

Popup showVictoryPopup(Node parent, ChuHanBattleViewModel& model) {
  // Noted before anything is drawn, so the mark does not depend on how or when the popup is
  // closed.
  model.noteVictoryShown();
  const Winner& winner = model.siege.tWinFieldData;
  // The own camp's win gives background 2, title 4 and "gain"; a loss gives 3, 5 and "loss".
  const Outcome& outcome = winner.campID == model.siege.tMyData.campID ? won : lost;
  const Popup popup = gUI::openPopup({.parent = parent, .maskAlpha = 0.7});
  const int fashion = model.getFashionID();
  const PrefabModule layout = gFabsMgr("active.chuHanBattleView.MainViewFabs");
  const Prefab root =
      popup.add(layout.create("createSuccessView", {{"background", outcome.background},
                                                    {"title", outcome.title},
                                                    {"figure", fashion == victoryFashion ? 1 : 2},
                                                    {"style", outcome.style},
                                                    {"name", winner.generalName},
                                                    {"area", gFunc::getPlatString(winner.generalArea)},
                                                    {"camp", model.getFieldNameByFieldID(winner.campID)}}));
  // No figure while the list is empty.
  if (!model.siege.tServantPank.empty()) {
    // A copy, because the fashion is replaced for this popup alone and the ranking's row must keep
    // its own.
    PlayerLook look = model.siege.tServantPank.front().look;
    look.fashionID = fashion;
    root["_gRole"].add(userModel::createBody(look));
    root["_gRole"].setMask(layout.picture("victoryMask"));
  }
  popup.onMaskTap([popup] { popup.close(); });
  return popup;
}

}  // namespace chuHanBattle
