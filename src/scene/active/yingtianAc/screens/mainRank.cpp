/*
 * Fills the rank strip of the main view and decides when the player's own bar stands in for a row
 * that has scrolled away. `fillRankStrip` rebuilds all rows from the model on each call, so it can
 * be called again whenever prestige or ranks change. From settlement on, the strip and the bar are
 * hidden instead.
 */
#include "scene/active/yingtianAc/screens/mainRank.hpp"

#include <algorithm>

#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "tools/layout.hpp"

namespace yingtianAc {
namespace {

// A place is a row and its gap.
constexpr double placeHeight = 40;

double number(std::string_view name) {
  return gFabsMgr("active.yingtianAcView.academyMainFabs").number(name);
}

void fillOwnBar(Prefab root, const YingtianAcViewModel& model) {
  if (model.myRank.isNumber()) {
    root.fill("_textMyIndex", model.myRank.place());
  } else {
    root["_textMyIndex"].setText(model.myRank.text("--"));
  }
  root["_textMyName"].setText(userModel::data().nickName);
  root["_textMyEvaluate"].setText(model.getEvaluaName(model.curPrestige));
  root.fill("_textMyScore", model.curPrestige);
  // Comes after the texts are set, because the name is placed by the width of the place before it.
  layout::rightInX(root["_textMyIndex"].x(), number("ownBarGap"),
                   {root["_textMyIndex"], root["_textMyName"]});
  root["_gMyInfo"].show();
}

// `y` is the top edge of the row; the item is placed by its centre, hence the half height.
Node addRow(ScrollView list, const YingtianAcViewModel& model, const MainRankRow& row, int place, double y) {
  const bool isOwn = row.userID == userModel::data().userID;
  const Prefab item = list.add(createPiece("academyMain", "createRankRow",
                                           {{"look", isOwn ? "ownCell" : "cell"},
                                            {"place", place},
                                            {"name", row.name},
                                            {"evaluation", model.getEvaluaName(row.prestige)},
                                            {"score", row.prestige}}))
                          .as<Prefab>();
  item.at(list.width() / 2, y + item.height() / 2);
  return item;
}

}  // namespace

// The content's y falls below zero as the list scrolls down. With a window of 200 and place 7 the
// threshold is 280: the bar shows from 0 down to -80, hides from -81 to -280 while the row is in
// view, and shows again below that. This holds only while a row's height plus `rankRowGap` equals
// `placeHeight`.
bool showsOwnBar(int place, double windowHeight, double contentY) {
  const double threshold = place * placeHeight;
  return windowHeight - threshold <= contentY || contentY < -threshold;
}

void fillRankStrip(const Academy& academy) {
  YingtianAcViewModel& model = *academy.model;
  const Prefab root = academy.main;
  const ScrollView list = root.scroll("_scrollView");
  const Node ownBar = root["_gMyInfo"];
  if (model.getActiveState().code >= Phase::settling) {
    list.hide();
    ownBar.hide();
    return;
  }
  // With nothing to show yet, the strip is left as it is, before any row is removed.
  if (model.rankInfo.empty() && model.mainRankNum == 0) return;
  list.removeChildren();
  fillOwnBar(root, model);
  model.placeOwnRow();
  const PlayerData& player = userModel::data();
  root["_txtNoRank"].setVisible(model.rankInfo.empty());
  int ownPlace = 0;
  double y = number("rankRowTop");
  // The smaller number keeps the index inside `rankInfo`: 10 places with 4 rows show 4.
  const int shown = std::min(model.mainRankNum, static_cast<int>(model.rankInfo.size()));
  for (int place = 1; place <= shown; ++place) {
    const MainRankRow& row = model.rankInfo[static_cast<size_t>(place - 1)];
    y += addRow(list, model, row, place, y).height() + number("rankRowGap");
    if (row.userID == player.userID) {
      ownPlace = place;
      // The place found in the strip replaces the one `fillOwnBar` wrote from `myRank`, so bar and
      // row agree.
      root.fill("_textMyIndex", place);
    }
  }
  const Point spacer = gFabsMgr("active.yingtianAcView.academyMainFabs").point("rankSpacer");
  // An invisible block below the last row, counted in the scroll height, so that the last row can
  // be scrolled clear of the strip's lower end.
  list.add(newRect(spacer.x, spacer.y)).setAlpha(0).at(list.width() / 2, y + spacer.y / 2);
  list.setScrollHeight(y + spacer.y);
  // The player has no row among those shown, so the bar stays visible as `fillOwnBar` left it.
  if (ownPlace == 0) return;
  const auto place = [=] {
    ownBar.setVisible(showsOwnBar(ownPlace, list.height(), list.getContentPosition().y));
  };
  // Set once by hand, as no scroll event has come yet.
  place();
  list.onScroll([place](ScrollView::Event) { place(); });
}

}  // namespace yingtianAc
