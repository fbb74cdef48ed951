#include "scene/active/chuHanBattle/screens/siegeRanks.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/screens/roundReport.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace chuHanBattle {
namespace {

constexpr int rowsPerStep = 10;

struct Look {
  const char* title;
  const char* nameColumn;
  const char* scoreColumn;
  const char* empty;
};

constexpr Look generalLook{"assets/newImage/common/title/cn_title44.png", "将军昵称", "承受伤害",
                           "暂无将军排名信息"};
constexpr Look personalLook{"assets/newImage/common/title/cn_title27.png", "玩家昵称", "造成伤害",
                            "暂无玩家排名信息"};

// A row of either ranking: who, his camp and his figure.
struct Line {
  PlayerKey key;
  std::string name;
  int campID = 0;
  int64_t figure = 0;
  bool isOut = false;
};

std::vector<Line> linesOf(const SiegeData& siege, AwardKind kind) {
  std::vector<Line> lines;
  if (kind == AwardKind::general) {
    // Out as of the moment the popup opens.
    const int64_t now = timelib::getCurTime();
    for (const GeneralRow& row : siege.tServantPank)
      lines.push_back({row.key(), row.name, row.campID, row.takeHurt, row.failTime < now});
  } else {
    for (const PersonalRow& row : siege.tPersonalRank)
      lines.push_back({row.key(), row.name, row.campID, row.causeHurt, false});
  }
  return lines;
}

rankPopup::Table tableOf(Node parent, const Model& model, std::vector<Line> lines) {
  const auto shared = std::make_shared<std::vector<Line>>(std::move(lines));
  rankPopup::Table table{.emptyTag = "_txtNoPlayerTip",
                         .rowBuilder = "createPersonalItem",
                         .count = static_cast<int>(shared->size()),
                         .rowsPerStep = rowsPerStep,
                         .valueTags = {"_txtName", "_txtFieldName", "_txtCauseHurt"}};
  table.fill = [shared, model](Prefab item, int place) {
    const Line& line = (*shared)[place - 1];
    item["_txtName"].setText(
        stringUtil::format("{1}({2})", line.name, gFunc::getPlatString(line.key.areaType)));
    item["_txtFieldName"].setText(model->getFieldNameByFieldID(line.campID));
    item["_txtCauseHurt"].setText(line.isOut ? std::string("已淘汰") : concat(line.figure));
    if (!line.isOut) return;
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
  const Look& look = isGeneral ? generalLook : personalLook;
  const MyData& mine = model->siege.tMyData;
  const auto fillOwn = [model, isGeneral, &mine](Prefab root) {
    root["gTop"].add(newImage(isGeneral ? generalLook.title : personalLook.title));
    root.fill("_txtName", userModel::data().nickName, gFunc::getPlatString(runtimeData::data().areaType));
    root.fill("_txtRank", shownRank(isGeneral ? mine.servantRank : mine.personalRank));
    root.fill("_txtFieldName", model->ownFieldName());
    root.rich("_txtCauseHurt")
        .setText(stringUtil::format(isGeneral ? "承受伤害：{1}" : "造成伤害：{1}",
                                    numlib::Y(isGeneral ? mine.takeHurt : mine.causeHurt)));
    root["_txtNoPlayerTip"].setText(isGeneral ? generalLook.empty : personalLook.empty);
  };
  return rankPopup::showRankPanel({.parent = parent,
                                   .module = "active.chuHanBattleView.OtherViewFabs",
                                   .builder = "createRankPersonal",
                                   .closeTag = "_commomBox/btnClose",
                                   .titles = {{"_txtColRank", "排名"},
                                              {"_txtColName", look.nameColumn},
                                              {"_txtColFieldName", "阵营"},
                                              {"_txtColCauseHurt", look.scoreColumn}},
                                   .fillOwn = fillOwn,
                                   .tables = {tableOf(parent, model, linesOf(model->siege, kind))},
                                   .onClose = onClose});
}

}  // namespace chuHanBattle
