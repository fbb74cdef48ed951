/*
 * Opens the full rank list of one board as a pop-up, with the player's own standing beside the
 * rows. `showRankList` decides by status whether to refuse, to request the ranks first or to open
 * at once. `openList` then builds the pop-up and has `addRow` fill the slots. A tap on a row leads
 * on to the team or to the player, depending on the board.
 */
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

void addRow(const Model& model, Node view, Board board, Popup popup, Node slot, const RankRow& row,
            int place) {
  // Places 1 to 3 have badges of their own and later ones share the fourth: place 2 gives 2, place
  // 9 gives 4.
  const Prefab item = slot.add(createPiece("createRankRow", {{"place", place},
                                                             {"badge", std::min(place, medals + 1)},
                                                             {"isMedal", place <= medals},
                                                             {"name", row.name},
                                                             {"area", gFunc::getPlatString(row.key.area)},
                                                             {"hidesArea", board == Board::team},
                                                             {"score", numlib::Y(row.score)}}));
  // Settled when the row is made; on the team board both keys are the captain's, so members see
  // their team marked too.
  const bool isOwn = row.key == model->ownRow(board).key;
  item.bind({{"ink", [isOwn] { return isOwn ? "ownRow" : "otherRow"; }}});
  gFunc::setTap(item, [=] {
    gMusic::playEffect("button");
    // A team row's key is its captain's, which is what the team is looked up by. `teamHost` lets
    // the main screen hear of changes made from there.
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
  const Point box = fabs().point("listBox");
  popup.closeWith(gUI::createCommonBox(box.x, box.y, popup).btnClose());
  const Prefab root = popup.add(createPiece(board == Board::team ? "createTeamRankList" : "createRankList"));
  // Asks the model again at each update and holds a share in it, rather than keeping a reference
  // to the standing.
  const auto held = [model, board]() -> const Standing& { return model->standing(board); };
  root.bind({{"scoreKind", [model] { return model->scoreKind(); }},
             {"isEmpty", [held] { return held().all.empty(); }},
             {"ownName", [model, board] { return model->ownRow(board).name; }},
             {"ownArea", [] { return gFunc::getPlatString(team::PlayerKey::own().area); }},
             {"rank", [held] { return held().rank.text(); }},
             {"score", [held] { return numlib::Y(held().score); }}});
  // The rows are handed over once here, while the bound texts above are read again when the root
  // updates.
  root.list("_list").setItems(
      standing.all, {.rowHeight = fabs().number("rankRowHeight")},
      [=](Node slot, const RankRow& row, int place) { addRow(model, view, board, popup, slot, row, place); });
}

}  // namespace

void showRankList(const Model& model, Node view, Board board, Node parent, Callback onClose) {
  // Skips the opening if `parent` has gone by the time the ranks arrive.
  const Callback open = parent.whileAlive([=] { openList(model, view, board, parent, onClose); });
  // Must come before the test of `hasRanks`, which is also true during the settlement. A refusal
  // opens nothing, so `onClose` is not run.
  if (model->getStatus() == Status::settling) {
    gUI::toast("活动排名结算中，请稍后再试");
  } else if (model->hasRanks()) {
    model->reqRankList(board, open);
  } else {
    // Before the race has ranks, the list opens on what the model holds, without a request.
    open();
  }
}

}  // namespace battleRank
