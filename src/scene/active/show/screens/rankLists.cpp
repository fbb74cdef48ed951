// The chance rank of the whole event, and the full rank list of one place.
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/show/model/showViewModel.hpp"
#include "scene/active/show/screens/resultPanels.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "util/numlib.hpp"

namespace show {
namespace {

constexpr const char* layout = "active.showView.showAwardFabs";

// The rank tables' rows, as the layout sizes them.
rankPopup::Table rankTable(std::string rowBuilder, size_t count) {
  // The sizes come from the layout module, so both tables keep the same row height and step. The
  // row count is fixed here, as the table is made; the callers add the filling and the tap.
  const PrefabModule fabs = gFabsMgr(layout);
  return {.emptyTag = "_txtEmpty",
          .rowBuilder = std::move(rowBuilder),
          .count = static_cast<int>(count),
          .rowHeight = fabs.number("rankRowHeight"),
          .rowsPerStep = static_cast<int>(fabs.number("rankRowsPerStep"))};
}

// Gives an empty name when the selected child is not among the user's children, so the own block
// still draws.
std::string ownChildName(const ShowViewModel& model) {
  const Child* child = userModel::child(model.selectedInfo.childID);
  return child == nullptr ? "" : child->nickName;
}

// Places count from 1 and the list from 0, so place 1 reads index 0, in the filling and in the tap
// alike. The model is held by reference and must outlive the panel.
rankPopup::Table chanceTable(Node parent, ShowViewModel& model) {
  rankPopup::Table table = rankTable("createChanceRow", model.rankListInfo.size());
  table.fill = [&model](Prefab item, int place) {
    // The bindings below copy the row, so they stay valid and keep their values even if the model
    // replaces its list later.
    const ChanceRankRow& row = model.rankListInfo[place - 1];
    item.bind({{"name", [row] { return row.nickname; }},
               {"server", [row] { return gFunc::getPlatString(row.key.server); }},
               {"chance", [row] { return chanceRankText(row.chance); }}});
    // The model is told of each row as it is filled, by its place counted from 1.
    model.seeChanceRow(place);
  };
  table.onTap = [parent, &model](int place) {
    // The tap reads the list afresh instead of the copied row, so it opens whoever holds the place
    // at that moment.
    const PlayerKey key = model.rankListInfo[place - 1].key;
    gUI::playerInfo({.userID = key.userID, .area = key.server, .parent = parent});
  };
  return table;
}

rankPopup::Table placeTable(Node parent, const ShowViewModel& model) {
  rankPopup::Table table = rankTable("createPlaceRankRow", model.showRankList.size());
  table.valueTags = {"_txtName", "_txtArea", "_txtAttr", "_txtSupport", "_txtChance"};
  const PlaceSummary& totals = model.myShowRankInfo;
  // The totals are captured by value, so every row's chance is measured against the same sums,
  // those of the moment the table was made. The rows are still read from the model when filled.
  table.fill = [&model, totals](Prefab item, int place) {
    const EntrantRow& row = model.showRankList[place - 1];
    item.bind(
        {{"name", [row] { return row.nickname; }},
         {"server", [row] { return gFunc::getPlatString(row.server); }},
         {"attribute", [row] { return numlib::YW(static_cast<double>(row.attribute), 2); }},
         {"support", [row] { return row.support; }},
         {"chance", [row, totals] {
            // The chance needs both shares: the entrant's attribute against the place's total, and
            // its support against the total support.
            return chanceOf(row.attribute, totals.totalAttribute, row.support, totals.totalSupport).text;
          }}});
  };
  table.onTap = [parent, &model](int place) {
    const EntrantRow& row = model.showRankList[place - 1];
    gUI::playerInfo({.userID = row.userID, .area = row.server, .parent = parent});
  };
  return table;
}

// Before a dispatch the block says so; the own chance and rank show only on the own place's list.
cui::Bindings ownPlaceBindings(const ShowViewModel& model, int placeID) {
  // A place of 0 means nobody has been dispatched. It is read at each update, so the block follows
  // a change. With own place 3, the list of place 5 hides the own figures and the list of place 3
  // shows them; with 0 they show on any list, as "0.00%" and "暂无排名".
  const auto ownPlace = [&model] { return model.selectedInfo.placeID; };
  // This names the model's own summary, not a local copy, so the lambdas that capture it by
  // reference stay valid after the return for as long as the model lives.
  const PlaceSummary& info = model.myShowRankInfo;
  return {{"placeID", [placeID] { return placeID; }},
          {"rankType", [&model] { return model.rankType; }},
          {"princeName", [&model, placeID] { return model.princeName(placeID); }},
          {"titleLabel", [&model] { return model.rankType == sons.code() ? "驸马称谓：" : "参选妃位："; }},
          {"ownChild", [&model, ownPlace] { return ownPlace() == 0 ? "未参选" : ownChildName(model); }},
          {"ownChance",
           [ownPlace, &info] {
             // With both totals at 0 there is nothing to take a share of, so the text is fixed at
             // "0.00%". One total above 0 is enough to go on to `chanceOf`.
             const bool isBothZero = info.totalAttribute == 0 && info.totalSupport == 0;
             return ownPlace() == 0 || isBothZero
                        ? std::string("0.00%")
                        : chanceOf(info.attribute, info.totalAttribute, info.support, info.totalSupport).text;
           }},
          {"ownRank",
           [ownPlace, &info] {
             // A rank of 0 or less means not ranked, and so does having no own place, whatever
             // rank the summary holds.
             return ownPlace() != 0 && info.ownRank > 0 ? Value(info.ownRank) : Value("暂无排名");
           }},
          {"ownTitle", [&model, ownPlace] { return ownPlace() == 0 ? "无" : model.princeName(ownPlace()); }},
          {"showsOwnPlace", [ownPlace, placeID] { return ownPlace() == 0 || ownPlace() == placeID; }}};
}

}  // namespace

// The own block reads the user and model at each update, while the table is built from the rank
// list as it stands now, so the list must be filled before the call.
Popup showChanceRankList(Node parent, ShowViewModel& model, Callback onClose) {
  const auto fillOwn = [&model](Prefab root) {
    root.bind({{"ownServer", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
               {"ownName", [] { return userModel::data().nickName; }},
               {"ownRank",
                [&model] { return model.myChanceRank > 0 ? Value(model.myChanceRank) : Value("暂无排名"); }},
               {"ownChance", [&model] {
                  // Without a dispatch the model's chance is not read at all.
                  return model.selectedInfo.placeID == 0 ? "0.00%" : chanceRankText(model.myChance);
                }}});
  };
  const Popup popup = rankPopup::showRankPanel({.parent = parent,
                                                .module = layout,
                                                .builder = "createChanceRankList",
                                                .closeTag = "_btnClose",
                                                .fillOwn = fillOwn,
                                                .tables = {chanceTable(parent, model)}});
  // The callback hangs on the removal of the pop-up, not on the button, and an empty one is not
  // attached.
  if (onClose) popup.onRemove(onClose);
  return popup;
}

// `placeID` feeds only the own block. The rows come from whatever `showRankList` holds, so the
// caller must have loaded the list of this same place.
Popup showPlaceRankList(Node parent, const ShowViewModel& model, int placeID) {
  const auto fillOwn = [&model, placeID](Prefab root) { root.bind(ownPlaceBindings(model, placeID)); };
  const Popup popup = rankPopup::showRankPanel({.parent = parent,
                                                .module = layout,
                                                .builder = "createPlaceRankList",
                                                .closeTag = "_btnClose",
                                                .fillOwn = fillOwn,
                                                .tables = {placeTable(parent, model)}});
  popup.mask().setAlpha(0.7);
  return popup;
}

}  // namespace show
