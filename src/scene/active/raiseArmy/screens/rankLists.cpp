#include "scene/active/raiseArmy/screens/rankLists.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/numlib.hpp"

namespace raiseArmy {
namespace {

const char* const module = "active.raiseArmyView.raiseArmyViewFabs";
const std::vector<std::string> playerValues{"_txtName", "_txtArea", "_txtRates", "_txtScore"};
const std::vector<std::pair<std::string, std::string>> playerTitles{
    {"_txtTopRank", "排名"}, {"_txtTopName", "玩家昵称"}, {"_txtTopRates", "剩余军饷"}};

std::vector<rankPopup::Row> playerRows(const std::vector<PersonalRankRow>& rows) {
  std::vector<rankPopup::Row> shown;
  for (const PersonalRankRow& row : rows)
    shown.push_back({.name = row.name, .userID = row.key.userID, .score = row.power, .area = row.key.area});
  return shown;
}

std::string ownArea() { return gFunc::getPlatString(runtimeData::data().areaType); }

void showPersonal(Node view, const RaiseArmyViewModel& model) {
  const auto rows = std::make_shared<std::vector<PersonalRankRow>>(model.tRankPersonal);
  rankPopup::showPersonalRank({.parent = view,
                               .scoreName = "军力",
                               .rows = playerRows(*rows),
                               .module = module,
                               .builder = "createRankPersonal",
                               .rowBuilder = "createPersonalItem",
                               .closeTag = "_btnClose",
                               .titles = playerTitles,
                               .valueTags = playerValues,
                               .fillOwn =
                                   [&model](Prefab root) {
                                     root.fill("_txtName", userModel::data().nickName);
                                     root.fill("_txtRank", model.ownRank.text());
                                     root.fill("_txtArea", ownArea());
                                     root.fill("_txtScore", numlib::Y(double(model.iMyArmyPower)));
                                     root.fill("_txtRates", numlib::Y(double(model.iCurRates)));
                                   },
                               .fillRow =
                                   [rows](Prefab item, int place) {
                                     const PersonalRankRow& row = (*rows)[size_t(place - 1)];
                                     item["_txtName"].setText(row.name);
                                     item["_txtArea"].setText(
                                         concat("(", gFunc::getPlatString(row.key.area), ")"));
                                     item["_txtScore"].setText(numlib::Y(double(row.power)));
                                     item["_txtRates"].setText(numlib::Y(double(row.pay)));
                                   },
                               .backIndex = backIndex::next});
}

void showAreas(Node view, RaiseArmyViewModel& model) {
  const auto rows = std::make_shared<std::vector<AreaRankRow>>(model.tRankArea);
  std::vector<rankPopup::Row> shown;
  for (const AreaRankRow& row : *rows) shown.push_back({.score = row.power, .area = row.area});
  rankPopup::showPersonalRank({.parent = view,
                               .scoreName = "军力",
                               .rows = shown,
                               .isAreaList = true,
                               .module = module,
                               .builder = "createRankArea",
                               .rowBuilder = "createAreaItem",
                               .emptyTag = "_txtNoAreaTip",
                               .closeTag = "_btnClose",
                               .titles = {{"_txtTopRank", "排名"}, {"_txtTopArea", "区服"}},
                               .valueTags = {"_txtArea", "_txtScore"},
                               .rowsPerStep = 16,
                               // The rank line lies in the score's slot and the power in the rank's.
                               .fillOwn =
                                   [&model](Prefab root) {
                                     root.fill("_txtScore", model.areaRank.text());
                                     root.fill("_txtArea", ownArea());
                                     root.fill("_txtRank", model.iMyAreaPower);
                                   },
                               .fillRow =
                                   [rows](Prefab item, int place) {
                                     const AreaRankRow& row = (*rows)[size_t(place - 1)];
                                     item["_txtArea"].setText(gFunc::getPlatString(row.area));
                                     item["_txtScore"].setText(row.power);
                                   },
                               .onTap =
                                   [rows, view, model = model.handle()](int place) {
                                     model->reqEnterAreaRankDetail(
                                         (*rows)[size_t(place - 1)].area,
                                         view.whileAlive([view](const std::vector<PersonalRankRow>& players) {
                                           showAreaPlayerRank(view, players);
                                         }));
                                   },
                               .backIndex = backIndex::next});
}

}  // namespace

void showRankListView(Node view, RaiseArmyViewModel& model, int tab) {
  if (tab == 1) return showPersonal(view, model);
  showAreas(view, model);
}

void showAreaPlayerRank(Node view, const std::vector<PersonalRankRow>& rows) {
  const auto shared = std::make_shared<std::vector<PersonalRankRow>>(rows);
  rankPopup::showPersonalRank({.parent = view,
                               .scoreName = "军力",
                               .rows = playerRows(rows),
                               .module = module,
                               .builder = "createRankPersonal2",
                               .rowBuilder = "createPersonalItem2",
                               .closeTag = "_btnClose",
                               .titles = playerTitles,
                               .valueTags = {"_txtName", "_txtRates", "_txtScore"},
                               .fillOwn = [](Prefab) {},
                               .fillRow =
                                   [shared](Prefab item, int place) {
                                     const PersonalRankRow& row = (*shared)[size_t(place - 1)];
                                     item["_txtName"].setText(row.name);
                                     item["_txtScore"].setText(row.power);
                                     item["_txtRates"].setText(numlib::Y(double(row.pay)));
                                   }});
}

}  // namespace raiseArmy
