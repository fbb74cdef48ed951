// The chance rank of the whole event, and the full rank list of one place.
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/resultPanels.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/numlib.hpp"

namespace show {
namespace {

constexpr const char* layout = "active.showView.showAwardFabs";
constexpr int rowsPerStep = 10;
constexpr double rowHeight = 70;

std::string ownChildName(const ShowViewModel& model) {
  const Child* child = userModel::child(model.selectedInfo.childID);
  return child == nullptr ? "" : child->nickName;
}

rankPopup::Table chanceTable(Node parent, ShowViewModel& model) {
  rankPopup::Table table{.emptyTag = "_txtEmpty",
                         .rowBuilder = "createChanceRow",
                         .count = static_cast<int>(model.rankListInfo.size()),
                         .rowHeight = rowHeight,
                         .rowsPerStep = rowsPerStep};
  table.fill = [&model](Prefab item, int place) {
    const ChanceRankRow& row = model.rankListInfo[place - 1];
    item["_txtName"].setText(row.nickname);
    item["_txtArea"].setText(gFunc::getPlatString(row.key.server));
    item["_txtScore"].setText(chanceRankText(row.chance));
    model.seeChanceRow(place);
  };
  table.onTap = [parent, &model](int place) {
    const PlayerKey key = model.rankListInfo[place - 1].key;
    gUI::playerInfo({.userID = key.userID, .area = key.server, .parent = parent});
  };
  return table;
}

rankPopup::Table placeTable(Node parent, const ShowViewModel& model) {
  rankPopup::Table table{.emptyTag = "_txtEmpty",
                         .rowBuilder = "createPlaceRankRow",
                         .count = static_cast<int>(model.showRankList.size()),
                         .rowHeight = rowHeight,
                         .rowsPerStep = rowsPerStep,
                         .valueTags = {"_txtName", "_txtArea", "_txtAttr", "_txtSupport", "_txtChance"}};
  const PlaceSummary& totals = model.myShowRankInfo;
  table.fill = [&model, totals](Prefab item, int place) {
    const EntrantRow& row = model.showRankList[place - 1];
    item["_txtName"].setText(row.nickname);
    item.fill("_txtArea", gFunc::getPlatString(row.server));
    item["_txtAttr"].setText(numlib::YW(static_cast<double>(row.attribute), 2));
    item["_txtSupport"].setText(row.support);
    item["_txtChance"].setText(
        chanceOf(row.attribute, totals.totalAttribute, row.support, totals.totalSupport).text);
  };
  table.onTap = [parent, &model](int place) {
    const EntrantRow& row = model.showRankList[place - 1];
    gUI::playerInfo({.userID = row.userID, .area = row.server, .parent = parent});
  };
  return table;
}

void fillOwnPlaceBlock(Prefab root, const ShowViewModel& model, int placeID) {
  const PlaceSummary& info = model.myShowRankInfo;
  const int ownPlace = model.selectedInfo.placeID;
  root.fill("_txtTitleLabel", model.rankType == sons.rankType ? "驸马称谓：" : "参选妃位：");
  if (ownPlace == 0) {
    root.fill("_txtChild", "未参选");
    root.fill("_txtChance", "0.00%");
    root.fill("_txtRank", "暂无排名");
    root.fill("_txtTitle", "无");
    return;
  }
  const bool isBothZero = info.totalAttribute == 0 && info.totalSupport == 0;
  root.fill("_txtChild", ownChildName(model));
  root.fill("_txtChance",
            isBothZero ? "0.00%"
                       : chanceOf(info.attribute, info.totalAttribute, info.support, info.totalSupport).text);
  root.fill("_txtRank", info.ownRank > 0 ? Shown(info.ownRank) : Shown("暂无排名"));
  root.fill("_txtTitle", model.princeName(ownPlace));
  root["_txtChance"].setVisible(ownPlace == placeID);
  root["_txtRank"].setVisible(ownPlace == placeID);
}

}  // namespace

Popup showChanceRankList(Node parent, ShowViewModel& model, Callback onClose) {
  const auto fillOwn = [&model](Prefab root) {
    root.fill("_txtArea", gFunc::getPlatString(runtimeData::data().areaType));
    root.fill("_txtName", userModel::data().nickName);
    root.fill("_txtRank", model.myChanceRank > 0 ? Shown(model.myChanceRank) : Shown("暂无排名"));
    root.fill("_txtChance", model.selectedInfo.placeID == 0 ? "0.00%" : chanceRankText(model.myChance));
  };
  const Popup popup = rankPopup::showRankPanel({.parent = parent,
                                                .module = layout,
                                                .builder = "createChanceRankList",
                                                .closeTag = "_btnClose",
                                                .fillOwn = fillOwn,
                                                .tables = {chanceTable(parent, model)}});
  if (onClose) popup.onRemove(onClose);
  return popup;
}

Popup showPlaceRankList(Node parent, const ShowViewModel& model, int placeID) {
  const auto fillOwn = [&model, placeID](Prefab root) {
    root["_gName"].add(
        newImage(concat("assets/image/scene2/show/type/name2/", placeID, "_", model.rankType, ".png")));
    root.fill("_txtEmpty", model.princeName(placeID));
    fillOwnPlaceBlock(root, model, placeID);
  };
  const Popup popup = rankPopup::showRankPanel({.parent = parent,
                                                .module = layout,
                                                .builder = "createPlaceRankList",
                                                .closeTag = "_btnClose",
                                                .fillOwn = fillOwn,
                                                .tables = {placeTable(parent, model)}});
  popup.mask().setAlpha(0.7);
  return popup;
}

}  // namespace show
