#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/allianceWar/model/screenPanels.hpp"
#include "scene/active/allianceWar/rules/panelRules.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/mapPieces.hpp"
#include "tools/gMusic.hpp"

namespace allianceWar {
namespace {

constexpr double rowHeight = 67;

void fillRow(Node root, const WarModel& model, Node row, const RegionRow& region, int place) {
  const Prefab item = row.add(createMapPiece("createPersonalItem")).as<Prefab>();
  const AllianceInfo info = model->getAlianceInfo(region.key);
  const bool isOut = region.regions <= 0;
  const bool hasMedal = place <= 3;
  item["_gRank/_imgBg"].setVisible(!hasMedal);
  item["_gRank/_txtIndex"].setVisible(!hasMedal);
  if (hasMedal) item["_gRank"].add(newImage(concat("assets/image/other/rank", place, ".png")));
  item.label("_gRank/_txtIndex").setText(concat(place));
  item.label("_txtName").setText(info.name);
  item.label("_txtArea").setText(gFunc::getPlatString(region.key.area));
  item.label("_txtScore").setText(isOut ? std::string("已淘汰") : concat(region.regions));
  for (const char* each : {"_txtName", "_txtArea", "_txtScore", "_gRank/_txtIndex"})
    gColor::setColor(item[each], rankColour(place, isOut));
  gFunc::setTap(
      item["rect"],
      [root, model, region, info] {
        gMusic::playEffect("button");
        lookAtAlliance(root, model, {.alliance = region.key, .info = info});
      },
      0.9);
}

}  // namespace

void openAllianceRanks(Node root, const WarModel& model, const std::vector<RegionRow>& rows) {
  const AllianceWarData& data = model->data;
  const Popup popup = gUI::openPopup({.parent = root, .maskAlpha = 0.5});
  const Prefab panel = popup.add(createMapPiece("createRankPersonal"));
  popup.closeWith(panel["_btnClose"]);
  std::string rank = data.alliRank.empty() ? "暂无排名" : data.alliRank,
              regions = concat(data.myAllianceAreaNum);
  if (!data.isPlayer) {
    rank = "暂无排名";
    regions = "暂无地区";
  } else if (data.myAllianceAreaNum <= 0) {
    regions = "已淘汰";
  }
  panel.fill("_txtName", userModel::data().nickName);
  panel.fill("_txtRank", rank);
  panel.fill("_txtScore", regions);
  panel.fill("_txtArea", data.myAllianceName.empty() ? std::string("暂无联盟") : data.myAllianceName);
  panel["_txtNoPlayerTip"].setVisible(rows.empty());
  panel.list("_tableView")
      .setItems(rows, {.rowHeight = rowHeight, .delayRow = 15},
                [root, model](Node row, const RegionRow& region, int place) {
                  fillRow(root, model, row, region, place);
                });
}

}  // namespace allianceWar
