#include "scene/active/navigateTrade/screens/rankLists.hpp"

#include <cmath>

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/numlib.hpp"

namespace navigateTrade {
namespace {

constexpr const char* layout = "active.tradeView.tradeRankFabs";

int rowsPerStep(const char* name) { return static_cast<int>(gFabsMgr(layout).number(name)); }

std::string funds(double value) { return numlib::Y(std::ceil(value)); }

rankPopup::Table personalTable(Node view, const std::vector<PersonalRankRow>& rows) {
  rankPopup::Table table{.emptyTag = "_txtNoPlayerTip",
                         .rowBuilder = "createPersonalItem",
                         .count = static_cast<int>(rows.size()),
                         .rowsPerStep = rowsPerStep("personalStep")};
  table.fill = [rows](Prefab item, int place) {
    const PersonalRankRow& row = rows[place - 1];
    item.bind({{"name", [name = row.nickName] { return name; }},
               {"area", [area = row.player.areaType] { return gFunc::getPlatString(area); }},
               {"funds", [funds = row.totalFunds] { return numlib::Y(funds); }}});
  };
  table.onTap = [view, rows](int place) {
    const PlayerKey& player = rows[place - 1].player;
    gUI::playerInfo({.userID = player.userID, .area = player.areaType, .parent = view});
  };
  return table;
}

Popup openPersonal(Node view, const NavigateTradeViewModel& model, const Value& reply) {
  return rankPopup::showRankPanel(
      {.parent = view,
       .module = layout,
       .builder = "createRankPersonal",
       .closeTag = "_btnClose",
       .fillOwn =
           [&model, &reply](Prefab root) {
             root.bind({{"ownName", [] { return userModel::data().nickName; }},
                        {"ownPlace", [place = model.perRank.place.text("暂无排名")] { return place; }},
                        {"ownFunds", [funds = numlib::Y(reply["info"][2].number())] { return funds; }},
                        {"ownArea", [] { return gFunc::getPlatString(runtimeData::data().areaType); }}});
           },
       .tables = {personalTable(view, model.tPerRank)}});
}

rankPopup::Table allianceTable(const std::vector<AllianceRankRow>& rows) {
  rankPopup::Table table{.emptyTag = "_txtNoAreaTip",
                         .rowBuilder = "createAreaItem",
                         .count = static_cast<int>(rows.size()),
                         .rowsPerStep = rowsPerStep("allianceStep")};
  table.fill = [rows](Prefab item, int place) {
    const AllianceRankRow& row = rows[place - 1];
    item.bind({{"name", [name = row.name] { return name; }},
               {"area", [area = row.areaType] { return gFunc::getPlatString(area); }},
               {"funds", [funds = row.totalFunds] { return numlib::Y(funds); }}});
  };
  return table;
}

rankPopup::Table memberTable(const std::vector<MemberRankRow>& rows) {
  rankPopup::Table table{.tag = "_tableBottomView",
                         .emptyTag = "_txtNoMyAlliTip",
                         .rowBuilder = "createAreaBottomItem",
                         .count = static_cast<int>(rows.size()),
                         .rowHeight = gFabsMgr(layout).number("memberHeight"),
                         .rowsPerStep = rowsPerStep("allianceStep"),
                         .medalScale = gFabsMgr(layout).number("memberMedalScale"),
                         .numberScale = gFabsMgr(layout).number("memberNumberScale"),
                         .valueTags = {"_txtName", "_txtScore"}};
  table.fill = [rows](Prefab item, int place) {
    const MemberRankRow& row = rows[place - 1];
    item.bind({{"name", [name = row.nickName] { return name; }},
               {"funds", [total = row.totalFunds] { return funds(total); }}});
  };
  return table;
}

Popup openAlliance(Node view, const NavigateTradeViewModel& model, const Value& reply) {
  return rankPopup::showRankPanel(
      {.parent = view,
       .module = layout,
       .builder = "createRankArea",
       .closeTag = "_btnClose",
       .fillOwn =
           [&model, &reply](Prefab root) {
             const Value& place = reply["info"][1];
             root.bind({{"ownPlace", [text = place.isPresent() ? Rank::from(place).text("暂无排名")
                                                               : std::string("暂无排名")] { return text; }},
                        {"ownAlliance",
                         [name = model.alliRank.name.empty() ? std::string("联盟暂无资格")
                                                             : model.alliRank.name] { return name; }}});
           },
       .tables = {allianceTable(model.tAlliRank), memberTable(model.tMyAllianRank)}});
}

}  // namespace

Popup openRankList(Node view, const NavigateTradeViewModel& model, RankKind kind, const Value& reply) {
  return kind == RankKind::personal ? openPersonal(view, model, reply) : openAlliance(view, model, reply);
}

}  // namespace navigateTrade
