#include "scene/shared/rankPopup/rankPopup.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace rankPopup {
namespace {

constexpr double rowHeight = 67, pressedScale = 0.9;
constexpr std::array medalColors{gColor::red, gColor::deepYellow, gColor::green};

Prefab create(std::string_view builder, bool showsAreas) {
  return gFabsMgr("shared.rankPopupFabs").create(concat(builder, showsAreas ? "WithArea" : ""));
}

void showPlace(Prefab item, int place) {
  const Color* medalColor = tablelib::at(medalColors, place);
  item["_txtIndex"].setText(place).setVisible(!medalColor);
  if (!medalColor) return;
  item["_imgBg"].hide();
  item["_gRank"].add(newImage(concat("assets/image/other/rank", place, ".png")));
  for (const char* tag : {"_txtName", "_txtArea", "_txtScore"}) item[tag].setFillColor(*medalColor);
}

void fillRow(Prefab item, const Row& row, int place) {
  const int64_t area = row.area.value_or(runtimeData::data().areaType);
  item["_txtName"].setText(row.name);
  item["_txtArea"].setText(gFunc::getPlatString(area));
  item["_txtScore"].setText(numlib::Y(row.score));
  showPlace(item, place);
  const auto showCard = [userID = row.userID, area] {
    gMusic::playEffect("button");
    gUI::playerInfo({.userID = userID, .area = area});
  };
  gFunc::setTap(item, showCard, pressedScale);
}

}  // namespace

Popup showPersonalRank(const Options& options) {
  const Popup popup =
      gUI::openPopup({.parent = options.parent, .maskAlpha = 0.5, .backIndex = backIndex::none});
  const Prefab root = popup.add(create("createRankPersonal", options.showsAreas));
  root["_txtTopScore"].setText(options.scoreName);
  root.fill("_txtName", userModel::data().nickName);
  root.fill("_txtRank", options.ownRank.text("暂无排名"));
  root.fill("_txtScore", options.scoreName, numlib::Y(options.ownScore));
  root.fill("_txtArea", gFunc::getPlatString(runtimeData::data().areaType));
  root["_txtNoPlayerTip"].setVisible(options.rows.empty());
  root.list("_tableView")
      .setItems(options.rows, {.rowHeight = rowHeight, .delayRow = 15},
                [showsAreas = options.showsAreas](Node slot, const Row& row, int place) {
                  fillRow(slot.add(create("createPersonalItem", showsAreas)), row, place);
                });
  return popup.closeWith(root["_commomBox/btnClose"]);
}

}  // namespace rankPopup
