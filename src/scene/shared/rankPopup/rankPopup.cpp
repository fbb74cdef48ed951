/*
 * Turns a description of a rank page into an open pop-up. showPersonalRank reduces its options to
 * one table and the texts around it, then hands them to showRankPanel, which opens the pop-up,
 * lays out the page and passes its tables to the lists. A row is built from the table's layout,
 * given its place, then its values, then its tap. Places count from 1, so row data is read at
 * place - 1.
 */
#include "scene/shared/rankPopup/rankPopup.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace rankPopup {
namespace {

PrefabModule fabs() { return gFabsMgr("shared.rankPopupFabs"); }

// The build closure holds copies of the table and the module name, because the list may build rows
// in later steps, when the caller's table is gone.
void fillTable(Prefab root, const std::string& module, const Table& table) {
  if (!table.emptyTag.empty()) root[table.emptyTag].setVisible(table.count == 0);
  const auto build = [table, module](Node slot, int place) {
    const Prefab item =
        slot.add(gFabsMgr(module).create(table.rowBuilder, table.with ? table.with(place) : Value()));
    // The place comes before the fill, so a fill of the caller's can still change the colours and
    // texts set here.
    showPlace(item, place, table);
    if (table.fill) table.fill(item, place);
    if (!table.onTap) return;
    gFunc::setTap(
        item,
        [onTap = table.onTap, place] {
          gMusic::playEffect("button");
          onTap(place);
        },
        fabs().number("pressScale"));
  };
  root.list(table.tag).setFuncAndRow({.rowNum = table.count,
                                      .rowHeight = table.rowHeight,
                                      .createItemFunc = build,
                                      .delayRow = table.rowsPerStep});
}

}  // namespace

// Place 2 finds secondColor among the three medal colours, so it gets a medal and hides its
// number. Place 4 finds nothing, so it keeps the plate and shows "4", and its value texts take
// laterColor.
void showPlace(Prefab item, int place, const Table& table) {
  const std::array medalColors{gColor::red, table.secondColor, gColor::green};
  const Color* medalColor = tablelib::at(medalColors, place);
  // Stays empty when a later place has no laterColor, and then the value texts are not recoloured
  // at all.
  const std::optional<Color> color = medalColor ? std::optional(*medalColor) : table.laterColor;
  item["_txtIndex"].setText(place).setVisible(!medalColor).setFillColor(gColor::color1);
  item["_gRank"].setScale(medalColor ? table.medalScale : table.numberScale);
  for (const std::string& tag : table.valueTags) {
    if (color) item[tag].setFillColor(*color);
  }
  if (!medalColor) return;
  item["_imgBg"].hide();
  // The medal is added to the group, so it takes the medalScale set above. A second call on the
  // same item would add another, so call this once for a fresh row.
  item["_gRank"].add(newImage(fabs().picture("medal", {{"place", place}})));
}

Popup showRankPanel(const Panel& panel) {
  const Popup popup = gUI::openPopup({.parent = panel.parent,
                                      .maskAlpha = panel.maskAlpha,
                                      .backIndex = panel.backIndex,
                                      .onClose = panel.onClose});
  const Prefab root = popup.add(gFabsMgr(panel.module).create(panel.builder, panel.with));
  // Titles are written before fillOwn runs, so an activity's own filling has the last word on the
  // same tags.
  for (const auto& [tag, title] : panel.titles) root[tag].setText(title);
  if (panel.fillOwn) panel.fillOwn(root);
  for (const Table& table : panel.tables) fillTable(root, panel.module, table);
  return popup.closeWith(root[panel.closeTag]);
}

Table playerTable(std::string rowBuilder, std::vector<Row> rows, Node cardParent) {
  // The count is taken before the rows are moved away in the next statement.
  Table table{.rowBuilder = std::move(rowBuilder), .count = static_cast<int>(rows.size())};
  // Fill and tap share one vector, which lives as long as either closure, however often the table
  // is copied.
  const auto shared = std::make_shared<std::vector<Row>>(std::move(rows));
  table.fill = [shared](Prefab item, int place) {
    const Row& row = (*shared)[place - 1];
    item["_txtName"].setText(row.name);
    item["_txtArea"].setText(gFunc::getPlatString(row.area.value_or(runtimeData::data().areaType)));
    item["_txtScore"].setText(numlib::Y(row.score));
  };
  table.onTap = [shared, cardParent](int place) {
    const Row& row = (*shared)[place - 1];
    // The area is passed on as it stands, empty for the own server, while the text above puts the
    // own server's type in its place.
    gUI::playerInfo({.userID = row.userID, .area = row.area, .parent = cardParent});
  };
  return table;
}

// With showsAreas the default layouts are "createPersonalItemWithArea" and
// "createRankPersonalWithArea". For a list of servers showsAreas does not count, and
// "createAreaItem" goes with "createRankArea".
Popup showPersonalRank(const Options& options) {
  const char* area = options.showsAreas ? "WithArea" : "";
  Table table = options.isAreaList ? playerTable("createAreaItem", options.rows)
                                   : playerTable(concat("createPersonalItem", area), options.rows);
  // playerTable sets a tap that opens a player's card, which a row for a server has no use for. It
  // is cleared before the options are applied, so a tap given by the caller still works.
  if (options.isAreaList) table.onTap = {};
  table.emptyTag = options.emptyTag;
  table.rowsPerStep = options.rowsPerStep;
  table.rowHeight = options.rowHeight;
  table.laterColor = options.laterColor;
  if (!options.rowBuilder.empty()) table.rowBuilder = options.rowBuilder;
  if (!options.valueTags.empty()) table.valueTags = options.valueTags;
  if (options.fillRow) table.fill = options.fillRow;
  if (options.onTap) table.onTap = options.onTap;
  const std::string ownArea = gFunc::getPlatString(runtimeData::data().areaType);
  // Holds the options by reference, which is sound as showRankPanel calls it before returning. It
  // must not be kept for later.
  const auto usualOwn = [&options, ownArea](Prefab root) {
    root.fill("_txtName", options.isAreaList ? ownArea : userModel::data().nickName);
    root.fill("_txtRank", options.ownRank.text("暂无排名"));
    root.fill("_txtScore", options.scoreName, numlib::Y(options.ownScore));
    root.fill("_txtArea", ownArea);
  };
  // The score's title goes in first, so a caller's title for the same tag is written after it and
  // wins.
  std::vector<std::pair<std::string, std::string>> titles{{"_txtTopScore", options.scoreName}};
  titles.insert(titles.end(), options.titles.begin(), options.titles.end());
  const std::string builder = options.isAreaList ? "createRankArea" : concat("createRankPersonal", area);
  return showRankPanel({.parent = options.parent,
                        .module = options.module,
                        .builder = options.builder.empty() ? builder : options.builder,
                        .closeTag = options.closeTag,
                        .titles = titles,
                        .fillOwn = options.fillOwn ? options.fillOwn : Fn<void(Prefab)>(usualOwn),
                        .tables = {table},
                        .onClose = options.onClose,
                        .backIndex = options.backIndex});
}

}  // namespace rankPopup
