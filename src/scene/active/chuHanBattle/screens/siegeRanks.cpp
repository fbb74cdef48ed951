/*
 * Shows the full general or personal ranking, with the player's own line beside the list. Rows of
 * both rankings are first brought to one common form, so that the table's callbacks need not ask
 * which ranking they draw. These rows are a copy made on opening, whereas the own line is bound to
 * the model. The ranking must have been loaded before the popup opens, since nothing here requests
 * it.
 */
#include "scene/active/chuHanBattle/screens/siegeRanks.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/screens/roundReport.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"

namespace chuHanBattle {
namespace {

constexpr int rowsPerStep = 10;

// A row of either ranking: who, his camp and his figure.
struct Line {
  PlayerKey key;
  std::string name;
  int campID = 0;
  int64_t figure = 0;
  // Set for generals alone; the row then shows a caption instead of its figure and turns grey.
  bool isOut = false;
};

std::vector<Line> linesOf(const SiegeData& siege, AwardKind kind) {
  std::vector<Line> lines;
  if (kind == AwardKind::general) {
    // Out as of the moment the popup opens.
    const int64_t now = timelib::getCurTime();
    // The comparison is strict: with a `failTime` of 100 a general is still in at 100 and out at
    // 101. One clock reading serves all rows, so they agree with each other.
    for (const GeneralRow& row : siege.tServantPank)
      lines.push_back({row.key(), row.name, row.campID, row.takeHurt, row.failTime < now});
  } else {
    for (const PersonalRow& row : siege.tPersonalRank)
      lines.push_back({row.key(), row.name, row.campID, row.causeHurt, false});
  }
  return lines;
}

rankPopup::Table tableOf(Node parent, const Model& model, AwardKind kind) {
  // The callbacks below outlive this function and share these rows through the pointer. As the
  // rows are a copy, a later answer that reorders `siege` cannot put another player under a tapped
  // place.
  const auto shared = std::make_shared<std::vector<Line>>(linesOf(model->siege, kind));
  rankPopup::Table table{.emptyTag = kind == AwardKind::general ? "_txtNoGeneralTip" : "_txtNoPlayerTip",
                         .rowBuilder = "createPersonalItem",
                         .count = static_cast<int>(shared->size()),
                         .rowsPerStep = rowsPerStep,
                         .valueTags = {"_txtName", "_txtFieldName", "_txtCauseHurt"}};
  table.with = [shared, model](int place) {
    // Places count from 1 and the vector from 0, so place 1 is row 0; the other callbacks subtract
    // in the same way.
    const Line& line = (*shared)[place - 1];
    return Value{{"name", line.name},
                 {"server", gFunc::getPlatString(line.key.areaType)},
                 {"camp", model->getFieldNameByFieldID(line.campID)},
                 {"figure", line.isOut ? std::string("已淘汰") : concat(line.figure)}};
  };
  // Grey over the medal's colours.
  table.fill = [shared](Prefab item, int place) {
    if (!(*shared)[place - 1].isOut) return;
    for (const char* tag : {"_txtName", "_txtFieldName", "_txtCauseHurt"})
      item[tag].setFillColor(gColor::gray);
  };
  table.onTap = [shared, parent](int place) {
    const PlayerKey& key = (*shared)[place - 1].key;
    gUI::playerInfo({.userID = key.userID, .area = key.areaType, .parent = parent});
  };
  return table;
}

}  // namespace

Popup showSiegeRank(Node parent, const Model& model, AwardKind kind, Callback onClose) {
  const bool isGeneral = kind == AwardKind::general;
  const auto fillOwn = [model, isGeneral](Prefab root) {
    // The return type is spelled out because the lambda would otherwise return a copy of the whole
    // `MyData` for each value read.
    const auto mine = [model]() -> const MyData& { return model->siege.tMyData; };
    // Name and server come from the player's own data, rank, camp and hurt from the contest's
    // model. For the generals the hurt is `takeHurt`, for the players `causeHurt`.
    root.bind(
        {{"title", [isGeneral] { return isGeneral ? "generalsTitle" : "playersTitle"; }},
         {"isGenerals", [isGeneral] { return isGeneral; }},
         {"isPlayers", [isGeneral] { return !isGeneral; }},
         {"nickName", [] { return userModel::data().nickName; }},
         {"server", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
         {"rank",
          [mine, isGeneral] { return shownRank(isGeneral ? mine().servantRank : mine().personalRank); }},
         {"camp", [model] { return model->ownFieldName(); }},
         {"hurt", [mine, isGeneral] { return numlib::Y(isGeneral ? mine().takeHurt : mine().causeHurt); }}});
  };
  return rankPopup::showRankPanel({.parent = parent,
                                   .module = "active.chuHanBattleView.OtherViewFabs",
                                   .builder = "createRankPersonal",
                                   .closeTag = "_commomBox/btnClose",
                                   .fillOwn = fillOwn,
                                   .tables = {tableOf(parent, model, kind)},
                                   .onClose = onClose});
}

}  // namespace chuHanBattle
