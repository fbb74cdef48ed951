/*
 * Draws the popup with the alliance ranking: the user's own standing, taken from the model, and a
 * list with one row per alliance. Rows are shown in the order given, and a row's position is its
 * place. No request is sent here, so reqGetAlliRankList must have answered first: it supplies the
 * rows as well as the rank and region count. Tapping a row passes its alliance on to
 * lookAtAlliance.
 */
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/allianceWar/commandPanels.hpp"
#include "scene/active/allianceWar/mapPieces.hpp"
#include "scene/active/allianceWar/panelRules.hpp"
#include "scene/active/allianceWar/screenPanels.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

constexpr double rowHeight = 67;

void fillRow(Screen& screen, Node row, const RegionRow& region, int place) {
  const Prefab item = row.add(createMapPiece("createPersonalItem")).as<Prefab>();
  const AllianceInfo info = screen.model->getAlianceInfo(region.key);
  // An alliance without regions is out: it shows a text instead of its count and takes another
  // colour.
  const bool isOut = region.regions <= 0;
  const bool hasMedal = place <= 3;
  item["_gRank/_imgBg"].setVisible(!hasMedal);
  item["_gRank/_txtIndex"].setVisible(!hasMedal);
  // Places 1 to 3 show a picture instead of the number.
  if (hasMedal) item["_gRank"].add(newImage(concat("assets/image/other/rank", place, ".png")));
  item.label("_gRank/_txtIndex").setText(concat(place));
  item.label("_txtName").setText(info.name);
  item.label("_txtArea").setText(gFunc::getPlatString(region.key.area));
  item.label("_txtScore").setText(isOut ? std::string("已淘汰") : concat(region.regions));
  for (const char* each : {"_txtName", "_txtArea", "_txtScore", "_gRank/_txtIndex"})
    gColor::setColor(item[each], rankColour(place, isOut));
  // Region and info are captured by copy because the tap comes long after this call; `screen` is
  // held by reference and must outlive the row.
  gFunc::setTap(
      item["rect"],
      [&screen, region, info] {
        gMusic::playEffect("button");
        lookAtAlliance(screen, {.alliance = region.key, .info = info});
      },
      0.9);
}

}  // namespace

void openAllianceRanks(Screen& screen, const std::vector<RegionRow>& rows) {
  const AllianceWarData& data = screen.model->data;
  const Popup popup = gUI::openPopup({.parent = screen.root, .maskAlpha = 0.5});
  const Prefab root = popup.add(createMapPiece("createRankPersonal"));
  popup.closeWith(root["_btnClose"]);
  std::string rank = data.alliRank.empty() ? "暂无排名" : data.alliRank,
              regions = concat(data.myAllianceAreaNum);
  // Not being a player outweighs any stored rank or count, so it is tested before the count of 0
  // that means eliminated.
  if (!data.isPlayer) {
    rank = "暂无排名";
    regions = "暂无地区";
  } else if (data.myAllianceAreaNum <= 0) {
    regions = "已淘汰";
  }
  root.fill("_txtName", userModel::data().nickName);
  root.fill("_txtRank", rank);
  root.fill("_txtScore", regions);
  root.fill("_txtArea", data.myAllianceName.empty() ? std::string("暂无联盟") : data.myAllianceName);
  root["_txtNoPlayerTip"].setVisible(rows.empty());
  root.list("_tableView")
      .setItems(
          rows, {.rowHeight = rowHeight, .delayRow = 15},
          [&screen](Node row, const RegionRow& region, int place) { fillRow(screen, row, region, place); });
}

}  // namespace allianceWar
