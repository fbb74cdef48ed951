/*
 * Opens the shared rank popup in three forms: all players, all servers, and the players of one
 * server. Each form hands the popup plain rows and a fillRow that binds the drawn item, both made
 * from the same list in the same order, so a place in one is the same place in the other. The
 * lists are copied into shared vectors that the callbacks keep, while the player's own line reads
 * the live model. A tap on a server requests its players and opens the third form with the answer.
 */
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

// Keeps the order of the input, which fillRow relies on when it turns a place back into an index.
// The score handed to the popup is the unrounded power; the rounded text comes from
// playerBindings.
std::vector<rankPopup::Row> playerRows(const std::vector<PersonalRankRow>& rows) {
  std::vector<rankPopup::Row> shown;
  for (const PersonalRankRow& row : rows)
    shown.push_back({.name = row.name, .userID = row.key.userID, .score = row.power, .area = row.key.area});
  return shown;
}

// The full board names each player's server and rounds the power; one server's players show it whole.
cui::Bindings playerBindings(const PersonalRankRow& row, bool isFullBoard) {
  // Each value is captured by copy, so the bindings stay valid whatever becomes of the row they
  // were made from.
  cui::Bindings bindings{{"name", [name = row.name] { return name; }},
                         {"pay", [pay = row.pay] { return numlib::Y(double(pay)); }}};
  if (!isFullBoard) {
    bindings.emplace_back("power", [power = row.power] { return power; });
    return bindings;
  }
  bindings.emplace_back("power", [power = row.power] { return numlib::Y(double(power)); });
  bindings.emplace_back("area", [area = row.key.area] { return gFunc::getPlatString(area); });
  return bindings;
}

std::string ownArea() { return gFunc::getPlatString(runtimeData::data().areaType); }

void showPersonal(Node view, const RaiseArmyViewModel& model) {
  // fillRow is a callback that can run after this function has returned, so it needs a list of its
  // own. The shared copy also keeps places steady if the model's ranking is replaced while the
  // popup is open.
  const auto rows = std::make_shared<std::vector<PersonalRankRow>>(model.tRankPersonal);
  rankPopup::showPersonalRank(
      {.parent = view,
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
             // These read the model by reference at each evaluation, unlike the rows, which are a
             // snapshot. The model therefore has to outlive the popup.
             root.bind({{"ownName", [] { return userModel::data().nickName; }},
                        {"ownRank", [&model] { return model.ownRank.text(); }},
                        {"ownArea", ownArea},
                        {"ownPower", [&model] { return numlib::Y(double(model.iMyArmyPower)); }},
                        {"ownPay", [&model] { return numlib::Y(double(model.iCurRates)); }}});
           },
       .fillRow =
           [rows](Prefab item, int place) {
             // Places count from 1 and the vector from 0: place 1 reads element 0. The place is
             // not checked here, so it must lie between 1 and the number of rows.
             const PersonalRankRow& row = (*rows)[size_t(place - 1)];
             item.bind(playerBindings(row, true));
           },
       .backIndex = backIndex::next});
}

// Works like showPersonal, but the rows carry just a score and an area, with isAreaList set, and a
// tap leads on to a second popup. Power is shown whole here, for the rows and for the player's own
// server, where the player board passes it through numlib::Y.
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
                                     root.bind({{"ownRank", [&model] { return model.areaRank.text(); }},
                                                {"ownArea", ownArea},
                                                {"ownPower", [&model] { return model.iMyAreaPower; }}});
                                   },
                               .fillRow =
                                   [rows](Prefab item, int place) {
                                     // The same step from a 1-based place to a 0-based index as on
                                     // the player board; onTap repeats it.
                                     const AreaRankRow& row = (*rows)[size_t(place - 1)];
                                     item.bind(
                                         {{"area", [area = row.area] { return gFunc::getPlatString(area); }},
                                          {"power", [power = row.power] { return power; }}});
                                   },
                               .onTap =
                                   [rows, view, model = model.handle()](int place) {
                                     // The tapped row supplies the server to ask for, and the
                                     // players come back in the answer, so the next popup opens
                                     // then and not on the tap. The tap holds a model handle
                                     // instead of a reference, and the answer is tied to the view.
                                     // The server list is not closed here.
                                     model->reqEnterAreaRankDetail(
                                         (*rows)[size_t(place - 1)].area,
                                         view.whileAlive([view](const std::vector<PersonalRankRow>& players) {
                                           showAreaPlayerRank(view, players);
                                         }));
                                   },
                               .backIndex = backIndex::next});
}

}  // namespace

// Just 1 selects the players; any other value falls through to the servers.
void showRankListView(Node view, RaiseArmyViewModel& model, int tab) {
  if (tab == 1) return showPersonal(view, model);
  showAreas(view, model);
}

void showAreaPlayerRank(Node view, const std::vector<PersonalRankRow>& rows) {
  // The caller's list may be gone once this returns, as it is when it comes from a request's
  // answer, so fillRow keeps a shared copy of it.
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
                                     // False selects the one-server form: power unrounded and no
                                     // "area" binding, in line with valueTags, which leaves out
                                     // "_txtArea".
                                     item.bind(playerBindings(row, false));
                                   }});
}

}  // namespace raiseArmy
