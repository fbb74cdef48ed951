#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "tools/gMusic.hpp"

namespace boss {
namespace {

constexpr double rowHeight = 70, baseHeight = 850, baseY = 70, areaShift = 110, scoreShift = 40;
constexpr int rowsAStep = 10, medals = 3;
constexpr std::array<std::string_view, 3> columnTags{"_txtFirst", "_txtSecond", "_txtThird"};

void showPlace(Node holder, int place) {
  if (place <= medals) return (void)holder.add(newImage(concat("assets/image/other/rank", place, ".png")));
  holder.add(createRankPiece("createPlacePlate"))["_txtPlace"].setText(place);
}

// A row's colour: the event's by place, else whether it is of the player's server.
struct RowLook {
  Fn<std::string(int place)> ink;
  bool namesServers = true;
};

void fillRow(Node slot, const RankRow& row, int place, RankKind kind, const RowLook& look) {
  const bool isOwnServer = row.key.area == runtimeData::data().areaType;
  const std::string ink = look.ink ? look.ink(place) : isOwnServer ? "7ebae8" : "df320a";
  const Prefab item = slot.add(createRankPiece("createRankRow", {{"ink", ink}}));
  showPlace(item["_gPlace"], place);
  item["_txtArea"].setText(gFunc::getPlatString(row.key.area)).setVisible(look.namesServers);
  item["_txtScore"].setText(row.score);
  item["_txtName"].setVisible(kind == RankKind::personal);
  if (kind == RankKind::server) return;
  item["_txtName"].setText(row.name);
  item["_txtArea"].moveBy(areaShift, 0);
  item["_txtScore"].moveBy(scoreShift, 0);
  gFunc::setTap(item["_sensor"], [key = row.key] {
    gMusic::playEffect("button");
    gUI::playerInfo({.userID = key.userID, .area = key.area});
  });
}

void fillColumnsRow(Node slot, const RankRow& row, int place, const RankColumns& columns) {
  const Prefab item = slot.add(createRankPiece("createColumnsRow", {{"ink", columns.ink(place)}}));
  showPlace(item["_gPlace"], place);
  const std::array<std::string, 3> cells = columns.cells(row);
  for (size_t column = 0; column < cells.size(); ++column) item[columnTags[column]].setText(cells[column]);
}

void showColumnsList(const Prefab& root, const RankList& list, const RankColumns& columns) {
  for (size_t column = 0; column < columns.titles.size(); ++column)
    root[columnTags[column]].setText(columns.titles[column]);
  root.list("_list").setItems(
      list.rows, {.rowHeight = rowHeight, .delayRow = rowsAStep},
      [columns](Node slot, const RankRow& row, int place) { fillColumnsRow(slot, row, place, columns); });
  const Prefab own = root["_gOwn"].add(createRankPiece("createOwnColumns")).as<Prefab>();
  own.fill("_rtxtFirst", columns.titles[0], columns.own[0]);
  own.fill("_rtxtSecond", columns.titles[1], columns.own[1]);
  own.fill("_rtxtRank", placeText(list.ownRank));
  own.fill("_rtxtThird", columns.titles[2], columns.own[2]);
}

}  // namespace

Popup showRankList(Node screen, RankKind kind, const RankList& list, const RankLook& look, Callback onClose) {
  const bool isServer = kind == RankKind::server;
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = isServer ? look.serverListTitle : look.personalListTitle,
                                            .popup = {.parent = screen,
                                                      .maskAlpha = look.list.maskAlpha,
                                                      .backIndex = look.listIndex,
                                                      .onClose = onClose}});
  dialog.box.imgBase().setY(baseY);
  dialog.box.setBaseHeight(baseHeight);
  if (look.list.frame) {
    dialog.box.imgBg().setSize(look.list.frame->width, look.list.frame->height);
    gUI::centreOnCanvas(dialog.box);
  }
  const Value sizes = Value::record().set("listHeight", look.list.listHeight);
  if (look.columns) {
    showColumnsList(dialog.box.add(createRankPiece("createColumnsList", sizes)), list, *look.columns);
    return dialog.popup;
  }
  const Prefab root = dialog.box.add(createRankPiece("createRankList", sizes));
  root["_txtName"].setVisible(!isServer);
  root.label("_txtName").setText(look.list.nameTitle);
  root["_txtArea"].setVisible(look.namesServers);
  if (!isServer) {
    root["_txtArea"].moveBy(areaShift, 0);
    root["_txtScore"].moveBy(scoreShift, 0);
  }
  root.list("_list").setItems(
      list.rows, {.rowHeight = rowHeight, .delayRow = rowsAStep},
      [kind, rowLook = RowLook{look.ink, look.namesServers}](Node slot, const RankRow& row, int place) {
        fillRow(slot, row, place, kind, rowLook);
      });
  if (isServer) {
    root.fill("_rtxtWho", "区服：", gFunc::getPlatString(runtimeData::data().areaType));
  } else {
    const std::string& name = userModel::data().nickName;
    root.fill("_rtxtWho", "昵称：", name.empty() ? look.noName : name);
  }
  const bool namesServer = look.list.namesOwnServer && !isServer;
  root["_rtxtArea"].setVisible(namesServer);
  if (namesServer) root.fill("_rtxtArea", gFunc::getPlatString(runtimeData::data().areaType));
  const bool isSpectator = look.list.isSpectator && look.list.isSpectator() && !isServer;
  root.fill("_rtxtRank", isSpectator ? std::string("未参与") : placeText(list.ownRank));
  root.fill("_rtxtScore", list.ownScore);
  root["_rtxtScore"].setVisible(!isSpectator);
  return dialog.popup;
}

}  // namespace boss
