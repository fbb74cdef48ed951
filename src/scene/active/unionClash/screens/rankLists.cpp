/*
 * Shows the war's three rankings in one shared popup: players, coalitions, and players within a
 * coalition. openRankList requests a list, and the answer goes to showList, which picks the
 * titles, words the player's own block and builds one table of player or coalition rows. The own
 * block goes through ownOf and ownCells, so its labels, values and binding names must keep one
 * common order. The tables work on their own copies of the rows, because their callbacks run after
 * the answer has been handled.
 */
#include "scene/active/unionClash/screens/rankLists.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityPopups.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

// rowsPerStep is used twice: as the table's step and as the number of leading rows in which ownOf
// looks for the player.
constexpr int rowsPerStep = 10, listIndex = 6;
constexpr const char* module = "active.unionClashView.rankFabs";

// The own block's cells, in reading order.
constexpr std::array<const char*, 4> ownNames{"ownName", "ownSide", "ownScore", "ownRank"};

struct Look {
  const char* title;
  std::vector<std::pair<std::string, std::string>> columns;
  // The own block's four cells, in reading order: labels, and which value each shows.
  std::array<const char*, 4> labels;
};

// The tables are static, so the returned reference stays valid. An empty label marks a cell that
// this ranking leaves blank.
const Look& lookOf(RankType type) {
  static const Look personal{"个人榜单",
                             {{"_txtColRank", "排名"},
                              {"_txtColName", "玩家昵称"},
                              {"_txtColSide", "联军"},
                              {"_txtColScore", "输出伤害"}},
                             {"我的昵称", "联军", "输出伤害", "排名"}};
  static const Look coalition{"联军榜单",
                              {{"_txtColRank", "排名"},
                               {"_txtColName", "联军名称"},
                               {"_txtColSide", ""},
                               {"_txtColScore", "联军剩余血量"}},
                              {"我的联军", "", "联军剩余血量", "排名"}};
  static const Look inCoalition{"联军个人榜",
                                {{"_txtColRank", "排名"},
                                 {"_txtColName", "玩家昵称"},
                                 {"_txtColSide", "城池"},
                                 {"_txtColScore", "输出伤害"}},
                                {"玩家昵称", "城池", "输出伤害", "排名"}};
  switch (type) {
    case RankType::personal: return personal;
    case RankType::coalition: return coalition;
    // Every type other than the two above gets the look of the ranking within a coalition.
    default: return inCoalition;
  }
}

// An empty label drops the value too, so no lone colon appears; the coalition ranking relies on
// this for its second cell.
std::string cell(const char* label, const std::string& value) {
  return *label == 0 ? std::string() : concat(label, "：", value);
}

struct Own {
  std::string name, side, score, rank;
};

// Starts from the own entry sent with the list and replaces score and rank if the player is found
// among the leading rows, so that the block agrees with the row seen in the table.
Own ownOf(const UnionClashViewModel& model, RankType type, const RankList& list) {
  // A server without a city reads the model's default name.
  const yamen::CityName city =
      model.getCityName(static_cast<int>(model.clash.myCity.unionID), model.clash.myCity.cityID);
  // The side is the city within a coalition, where the coalition would be the same for all, and
  // the coalition otherwise.
  Own own{userModel::data().nickName, type == RankType::inCoalition ? city.city : city.coalition,
          concat(list.own.score), list.own.rank};
  // The coalition ranking's rows are coalitions: its own entry stands.
  if (type == RankType::coalition) return {city.coalition, "", concat(list.own.score), list.own.rank};
  // The own row among the first made wins over the own entry.
  for (size_t i = 0; i < list.rows.size() && i < rowsPerStep; ++i) {
    // Both server and number are compared.
    if (!model.isOwn(list.rows[i].areaType, list.rows[i].userID)) continue;
    own.score = concat(list.rows[i].damage);
    // Ranks count from 1: a match at index 3 shows rank 4. From the eleventh row on, the rank of
    // the own entry stands.
    own.rank = concat(i + 1);
  }
  return own;
}

rankPopup::Table playerRows(Stage* stage, const Model& model, RankType type, const RankList& list) {
  // Shared by fill and onTap, which would otherwise hold a reference to a list that may be gone by
  // the time they run.
  const auto rows = std::make_shared<std::vector<RankRow>>(list.rows);
  rankPopup::Table table{.emptyTag = "_txtEmpty",
                         .rowBuilder = "createRankRow",
                         .count = static_cast<int>(rows->size()),
                         .rowHeight = gFabsMgr(module).number("rowHeight"),
                         .rowsPerStep = rowsPerStep,
                         .valueTags = {"_txtName", "_txtSide", "_txtScore"}};
  table.fill = [rows, model, type](Prefab item, int place) {
    // Places start at 1 and the vector at 0. The count comes from this same vector, so places from
    // 1 to count are in range.
    const RankRow& row = (*rows)[place - 1];
    const yamen::CityName city = model->getCityName(static_cast<int>(row.unionID), row.cityID);
    item.bind({{"name", [name = row.name] { return name; }},
               {"side", [side = type == RankType::inCoalition ? city.city : city.coalition] { return side; }},
               {"score", [score = row.damage] { return score; }}});
  };
  table.onTap = [rows, stage](int place) {
    const RankRow& row = (*rows)[place - 1];
    gUI::playerInfo({.userID = row.userID, .area = row.areaType, .parent = stage->view});
  };
  return table;
}

// Differs from playerRows in its source, in having no side column, and in the tap, which opens the
// coalition's cities instead of a player's card.
rankPopup::Table coalitionRows(Stage* stage, const Model& model, const RankList& list) {
  const auto rows = std::make_shared<std::vector<CoalitionRank>>(list.coalitions);
  rankPopup::Table table{.emptyTag = "_txtEmpty",
                         .rowBuilder = "createRankRow",
                         .count = static_cast<int>(rows->size()),
                         .rowHeight = gFabsMgr(module).number("rowHeight"),
                         .rowsPerStep = rowsPerStep,
                         .valueTags = {"_txtName", "_txtScore"}};
  table.fill = [rows, model](Prefab item, int place) {
    const CoalitionRank& row = (*rows)[place - 1];
    // The coalition's name is read through its imperial city, which also gives the server that
    // holds it.
    const yamen::CityName imperial = model->getCityName(static_cast<int>(row.unionID), imperialCity);
    std::string name = imperial.coalition;
    // An areaType of 0 means there is no server to name, so the bracket is left out.
    if (imperial.areaType != 0) name += concat("（皇城：", gFunc::getPlatString(imperial.areaType), "）");
    // The side is still bound, as an empty text, because both kinds of row use the same prefab.
    item.bind({{"name", [name] { return name; }}, {"side", [] { return ""; }}, {"score", [hp = row.hp] {
                                                                                  return hp;
                                                                                }}});
  };
  table.onTap = [rows, stage, model](int place) {
    createCoalitionCitiesView(stage, model, (*rows)[place - 1].unionID);
  };
  return table;
}

void showList(Stage* stage, const Model& model, RankType type, const RankList& list) {
  const Look& look = lookOf(type);
  const std::array<std::string, 4> cells = ownCells(*model, type, list);
  const bool isPlayer = model->clash.isPlayer;
  // Looked up for every type, but shown only in the line of the ranking within a coalition.
  const std::string unionName = model->getCityName(static_cast<int>(list.unionID), imperialCity).coalition;
  // Captures by value, so the block can be filled after showList has returned.
  const auto fillOwn = [look, cells, isPlayer, type, unionName](Prefab root) {
    cui::Bindings bindings{
        {"title", [title = look.title] { return title; }},
        {"unionLine",
         [type, unionName] { return type == RankType::inCoalition ? "联军：" + unionName : ""; }},
        {"isOnlooker", [isPlayer] { return !isPlayer; }}};
    // Index i joins a binding name to its cell, so ownNames and ownCells must keep the same order.
    // For an onlooker the cells are bound as empty texts, not left unbound.
    for (size_t i = 0; i < cells.size(); ++i)
      bindings.emplace_back(ownNames[i], [cell = isPlayer ? cells[i] : ""] { return cell; });
    root.bind(std::move(bindings));
  };
  const Popup popup = rankPopup::showRankPanel(
      {.parent = stage->view,
       .module = module,
       .builder = "createRankList",
       .closeTag = "_btnClose",
       .titles = look.columns,
       .fillOwn = fillOwn,
       .tables = {type == RankType::coalition ? coalitionRows(stage, model, list)
                                              : playerRows(stage, model, type, list)}});
  gUI::sceneJump(popup, listIndex, [popup] { popup.close(); });
}

}  // namespace

// The order is name, side, score, rank, which matches both the labels of Look and ownNames.
std::array<std::string, 4> ownCells(const UnionClashViewModel& model, RankType type, const RankList& list) {
  const Own own = ownOf(model, type, list);
  const std::array<std::string, 4> values{own.name, own.side, own.score, own.rank};
  std::array<std::string, 4> cells;
  for (size_t i = 0; i < values.size(); ++i) cells[i] = cell(lookOf(type).labels[i], values[i]);
  return cells;
}

void openRankList(Stage* stage, const Model& model, RankType type) {
  // The list arrives later, so the callback is wrapped by the view's whileAlive and keeps its own
  // copy of the model handle and the type.
  model->reqRankList(type, stage->view.whileAlive([stage, model, type](const RankList& list) {
    showList(stage, model, type, list);
  }));
}

}  // namespace unionClash
