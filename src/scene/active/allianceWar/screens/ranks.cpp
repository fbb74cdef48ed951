/*
 * Opens the popup that ranks the alliances and closes it with its own button. The list fills its
 * rows through a callback that looks up the row's alliance, binds its texts and makes a tap on the
 * row lead to that alliance. The order of `rows` is shown as it comes, since nothing here sorts
 * it. The own alliance's line is bound once to the panel itself, apart from the list.
 */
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

// The first three places show a medal, added by the row, in place of their number.
cui::Bindings rowBindings(const AllianceInfo& info, const RegionRow& region, int place) {
  // An alliance with no regions left counts as out, which changes its region text and is passed on
  // to its colour, but leaves its place as it is.
  const bool isOut = region.regions <= 0;
  const bool hasMedal = place <= 3;
  return {{"place", [place] { return place; }},
          {"hasNoMedal", [hasMedal] { return !hasMedal; }},
          {"name", [info] { return info.name; }},
          {"server", [region] { return gFunc::getPlatString(region.key.area); }},
          {"regions", [region, isOut] { return isOut ? std::string("已淘汰") : concat(region.regions); }},
          {"colour", [place, isOut] { return rankColour(place, isOut); }}};
}

void fillRow(Node root, const WarModel& model, Node row, const RegionRow& region, int place) {
  const Prefab item = row.add(createMapPiece("createPersonalItem")).as<Prefab>();
  const AllianceInfo info = model->getAlianceInfo(region.key);
  item.bind(rowBindings(info, region, place));
  // The limit of 3 must match `hasMedal` in rowBindings: place 3 gets a picture and no number,
  // place 4 a number and no picture. With unequal limits a row would show both or neither.
  if (place <= 3) item["_gRank"].add(newImage(mapFabs().picture(concat("medal", place))));
  gFunc::setTap(
      item["rect"],
      [root, model, region, info] {
        gMusic::playEffect("button");
        lookAtAlliance(root, model, {.alliance = region.key, .info = info});
      },
      0.9);
}

// The own alliance's line under the list.
cui::Bindings ownBindings(const AllianceWarData& data, bool hasNoRows) {
  return {
      {"nickName", [] { return userModel::data().nickName; }},
      {"rank",
       [&data] { return !data.isPlayer || data.alliRank.empty() ? std::string("暂无排名") : data.alliRank; }},
      {"regions",
       [&data] {
         // This test comes first, because without it a count of 0 would read as knocked out for
         // someone who is no player at all.
         if (!data.isPlayer) return std::string("暂无地区");
         return data.myAllianceAreaNum <= 0 ? std::string("已淘汰") : concat(data.myAllianceAreaNum);
       }},
      {"alliance",
       [&data] { return data.myAllianceName.empty() ? std::string("暂无联盟") : data.myAllianceName; }},
      {"hasNoRows", [hasNoRows] { return hasNoRows; }}};
}

}  // namespace

void openAllianceRanks(Node root, const WarModel& model, const std::vector<RegionRow>& rows) {
  const Popup popup = gUI::openPopup({.parent = root, .maskAlpha = 0.5});
  const Prefab panel = popup.add(createMapPiece("createRankPersonal"));
  popup.closeWith(panel["_btnClose"]);
  panel.bind(ownBindings(model->data, rows.empty()));
  panel.list("_tableView")
      .setItems(rows, {.rowHeight = mapFabs().number("rankRowHeight"), .delayRow = 15},
                [root, model](Node row, const RegionRow& region, int place) {
                  fillRow(root, model, row, region, place);
                });
}

}  // namespace allianceWar
