#include "scene/active/yingtianAc/screens/mainRank.hpp"

#include <algorithm>

#include "cUI/gColor.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "tools/layout.hpp"

namespace yingtianAc {
namespace {

constexpr double rowTop = 20, rowGap = 10, placeHeight = 40, spacerWidth = 708, spacerHeight = 30;

void fillOwnBar(Prefab root, const YingtianAcViewModel& model) {
  if (model.myRank.isNumber()) {
    root.fill("_textMyIndex", model.myRank.place());
  } else {
    root["_textMyIndex"].setText(model.myRank.text("--"));
  }
  root["_textMyName"].setText(userModel::data().nickName);
  root["_textMyEvaluate"].setText(model.getEvaluaName(model.curPrestige));
  root.fill("_textMyScore", model.curPrestige);
  layout::rightInX(root["_textMyIndex"].x(), 10, {root["_textMyIndex"], root["_textMyName"]});
  root["_gMyInfo"].show();
}

Node addRow(ScrollView list, const YingtianAcViewModel& model, const MainRankRow& row, int place, double y) {
  const Prefab item = list.add(createPiece("academyMain", "createRankRow")).as<Prefab>();
  item.at(list.width() / 2, y + item.height() / 2);
  item.fill("_txtIndex", place);
  item["_txtName"].setText(row.name);
  item["_txtEvaluate"].setText(model.getEvaluaName(row.prestige));
  item.fill("_txtScore", row.prestige);
  if (row.userID == userModel::data().userID)
    for (const char* tag : {"_txtIndex", "_txtName", "_txtEvaluate", "_txtScore"})
      item[tag].setFillColor(gColor::green);
  return item;
}

}  // namespace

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
  if (model.rankInfo.empty() && model.mainRankNum == 0) return;
  list.removeChildren();
  fillOwnBar(root, model);
  model.placeOwnRow();
  const PlayerData& player = userModel::data();
  root["_txtNoRank"].setVisible(model.rankInfo.empty());
  int ownPlace = 0;
  double y = rowTop;
  const int shown = std::min(model.mainRankNum, static_cast<int>(model.rankInfo.size()));
  for (int place = 1; place <= shown; ++place) {
    const MainRankRow& row = model.rankInfo[static_cast<size_t>(place - 1)];
    y += addRow(list, model, row, place, y).height() + rowGap;
    if (row.userID == player.userID) {
      ownPlace = place;
      root.fill("_textMyIndex", place);
    }
  }
  list.add(newRect(spacerWidth, spacerHeight)).setAlpha(0).at(list.width() / 2, y + spacerHeight / 2);
  list.setScrollHeight(y + spacerHeight);
  if (ownPlace == 0) return;
  const auto place = [=] {
    ownBar.setVisible(showsOwnBar(ownPlace, list.height(), list.getContentPosition().y));
  };
  place();
  list.onScroll([place](ScrollView::Event) { place(); });
}

}  // namespace yingtianAc
