#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/battleRank/panels.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"

namespace battleRank {
namespace {

constexpr int medals = 3;
constexpr double rowHeight = 70;

void addRow(const Model& model, Node view, Board board, Popup popup, Node slot, const RankRow& row,
            int place) {
  const bool isOwn = row.key == model->ownRow(board).key;
  const Prefab item = slot.add(createPiece(
      "createRankRow", {{"ink", isOwn ? "7ebae8" : "df320a"}, {"badge", std::min(place, medals + 1)}}));
  item["_txtPlace"].setText(place).setVisible(place > medals);
  item["_txtName"].setText(row.name);
  item["_txtArea"].setText(gFunc::getPlatString(row.key.area)).setVisible(board == Board::personal);
  item["_txtScore"].setText(numlib::Y(row.score));
  gFunc::setTap(item, [=] {
    gMusic::playEffect("button");
    if (board == Board::team) return team::showTeamInfo(teamHost(model, view), row.key, popup);
    gUI::playerInfo({.userID = row.key.userID, .area = row.key.area});
  });
}

void openList(const Model& model, Node view, Board board, Node parent, Callback onClose) {
  const Standing& standing = model->standing(board);
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 0.5,
                                      .backIndex = backIndex::none,
                                      .isCentred = false,
                                      .onClose = onClose});
  popup.closeWith(gUI::createCommonBox(710, 980, popup).btnClose());
  const Prefab root = popup.add(createPiece(board == Board::team ? "createTeamRankList" : "createRankList"));
  root["_txtKind"].setText(model->scoreKind());
  root["_txtNone"].setVisible(standing.all.empty());
  root.fill("_txtName", model->ownRow(board).name);
  root.fill("_txtArea", gFunc::getPlatString(team::PlayerKey::own().area));
  root.fill("_txtRank", standing.rank.text());
  root.fill("_txtScore", model->scoreKind(), numlib::Y(standing.score));
  root.list("_list").setItems(
      standing.all, {.rowHeight = rowHeight},
      [=](Node slot, const RankRow& row, int place) { addRow(model, view, board, popup, slot, row, place); });
}

}  // namespace

void showRankList(const Model& model, Node view, Board board, Node parent, Callback onClose) {
  const Callback open = parent.whileAlive([=] { openList(model, view, board, parent, onClose); });
  if (model->getStatus() == Status::settling) {
    gUI::toast("活动排名结算中，请稍后再试");
  } else if (model->hasRanks()) {
    model->reqRankList(board, open);
  } else {
    open();
  }
}

}  // namespace battleRank
