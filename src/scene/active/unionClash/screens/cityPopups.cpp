/*
 * Builds the war's pop-ups about cities: one city's details, the damage ranking of a fallen city
 * and the grid of a coalition's cities. openCityDetail gathers the model's data into one Detail
 * and hands it to the own-coalition page or to the box for other coalitions, which share the
 * helpers for header, defender list, rule lines and ranking button. Everything is read from the
 * model as it stands, so a city's details must have been loaded before openCityDetail, and the
 * damage rows before createHurtRankView. The button on a fallen city makes that second request
 * itself and opens the ranking when the answer comes.
 */
#include "scene/active/unionClash/screens/cityPopups.hpp"

#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityIcon.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

// Each pop-up here passes its own number as backIndex; no two of them share one.
constexpr int ownDetailIndex = 10, otherDetailIndex = 11, hurtIndex = 12, coalitionIndex = 7;

PrefabModule fabs() { return gFabsMgr("active.unionClashView.cityPopupFabs"); }

void openCard(Stage* stage, int64_t userID, int64_t area) {
  gMusic::playEffect("button");
  gUI::playerInfo({.userID = userID, .area = area, .parent = stage->view});
}

// Fills one defender row, both in the list and in the own player's row. The bound lambdas capture
// copies, because they may run after the defender reference is gone. A badge of 0 turns hasBadge
// off and gives an empty picture name, so no picture is looked up for a plain defender.
void fillDefender(const Prefab& row, const Defender& defender, int rank, bool isImperial, bool isGrey) {
  const int badge = badgeOf(defender.position, isImperial);
  row.bind({{"rank", [rank] { return concat(rank); }},
            {"name", [name = defender.name] { return name; }},
            {"suffered", [suffered = defender.suffered] { return concat(suffered); }},
            {"output", [output = defender.output] { return concat(output); }},
            {"hasBadge", [badge] { return badge != 0; }},
            {"badge", [badge] { return badge == 0 ? "" : fabs().picture("officeBadge", {{"id", badge}}); }}});
  if (isGrey) row["_gCells"].setFillColor(gColor::gray);
}

// What a city's pop-up shows, gathered once when it opens. The header, the list and the rules all
// work from this one copy, so they agree on whether the city has fallen.
struct Detail {
  CityPlace place;
  CityView city;
  std::vector<Defender> defenders;
  int standing = 0;
  bool isFallen = false, isImperial = false;
};

// Takes the names and the maximum from the place, but hit points and defenders from the details
// the model currently holds. The place must therefore be the city those details were loaded for.
Detail detailOf(const UnionClashViewModel& model, CityPlace place) {
  Detail detail{place, model.getUnionInfo(place.unionID, place.cityID)};
  std::tie(detail.defenders, detail.standing) = model.getDetailsList();
  const int64_t hp = model.clash.cityHP;
  // Either condition is enough: a city with hit points left still counts as fallen once no
  // defender stands, and that includes an empty defender list.
  detail.isFallen = hp <= 0 || detail.standing == 0;
  // With hit points gone, defenders may still be counted as standing; the header must show 0 for
  // them, for example 0 and not 3.
  if (detail.isFallen) detail.standing = 0;
  detail.isImperial = place.cityID == imperialCity;
  return detail;
}

// Binds copies of the values, so an open header keeps the numbers it was opened with. For a fallen
// city the owner binding yields "city" in place of the coalition's id.
void fillHeader(const Prefab& root, const UnionClashViewModel& model, const Detail& detail) {
  const Prefab box = root.piece("_gHeader");
  const int64_t hp = model.clash.cityHP, maxHP = detail.city.maxHP;
  const std::string owner = detail.isFallen ? std::string("city") : concat(detail.place.unionID);
  const std::string area = gFunc::getPlatString(detail.city.areaType.value_or(0));
  box.bind({{"build", [build = detail.isImperial ? 1 : 2] { return concat(build); }},
            {"owner", [owner] { return owner; }},
            {"coalition", [name = detail.city.unionName] { return name; }},
            {"city", [name = detail.city.cityName] { return name; }},
            {"area", [area] { return area; }},
            {"standing", [standing = detail.standing] { return concat(standing); }},
            {"defenders", [count = detail.defenders.size()] { return concat(count); }},
            {"hp", [hp] { return concat(hp); }},
            {"maxHP", [maxHP] { return concat(maxHP); }}});
  box.progress("_barHP").setRatio(static_cast<double>(hp), static_cast<double>(maxHP));
}

// Lists the defenders in the model's order. Rows are grey for an eliminated defender, and all of
// them are grey once the city has fallen. The area is the city's server and serves for every
// defender, since the tap needs it together with the user id to open the player's card.
void fillList(const Prefab& box, Stage* stage, const Detail& detail, int64_t area) {
  const bool isImperial = detail.isImperial, isFallen = detail.isFallen;
  box.list("_list").setItems(
      detail.defenders, {.rowHeight = fabs().number("defenderRowHeight"), .delayRow = 1},
      [stage, isImperial, isFallen, area](Node row, const Defender& defender, int index) {
        const Prefab cells = row.add(fabs().create("createDefenderRow"));
        fillDefender(cells, defender, index, isImperial, isFallen || defender.eliminated != 0);
        // Copied out of the row's data, because the tap comes long after this callback has
        // returned.
        const int64_t userID = defender.userID;
        gFunc::setTap(cells, [stage, userID, area] { openCard(stage, userID, area); }, 0.95, 1);
      });
}

// Writes the rule lines from y downwards, one ruleGap apart. The y counts within the _gRules node,
// not within the page.
void addRules(const Prefab& box, const UnionClashViewModel& model, const Detail& detail, bool isOwn,
              double y) {
  const WarConfig& config = model.clash.proveConfig;
  const std::vector<std::string> lines = cityRuleLines({.isImperial = detail.isImperial,
                                                        .isOwnCoalition = isOwn,
                                                        .bloodLimit = config.bloodLimit,
                                                        .lordExtra = model.getPosSub(1, false),
                                                        .deputyExtra = model.getPosSub(2, false),
                                                        .outBlood = model.clash.outBlood});
  const Node holder = box["_gRules"];
  // The qualified name is needed: inside its own initializer a plain fabs would already mean this
  // new variable and not the function.
  const PrefabModule fabs = unionClash::fabs();
  const double left = fabs.number("ruleLeft"), gap = fabs.number("ruleGap");
  for (const std::string& line : lines) {
    holder.add(newText(line, {.size = 22, .color = gColor::lightWhite, .width = fabs.number("ruleWidth")}))
        .setAnchor(0, 0.5)
        .at(left, y);
    y += gap;
  }
}

// Moves the button to y and lets it ask for the damage ranking of this place. The ranking opens
// only when the answer arrives, and whileAlive ties that to the box, so an answer after its
// closing opens nothing.
void addHurtButton(const Prefab& box, Stage* stage, const Model& model, CityPlace place, double y) {
  const Node button = box["_btnHurt"];
  button.setY(y);
  gUI::onClick(button, [stage, model, place, box] {
    model->reqHurtRank(place, box.whileAlive([stage, model] { createHurtRankView(stage, model); }));
  });
}

// The rules are shown here whether or not the city has fallen; the ranking button only joins them
// for a fallen one.
Node createOtherCityDetail(Stage* stage, const Model& model, const Detail& detail) {
  const Popup popup =
      gUI::openPopup({.parent = stage->view, .maskAlpha = 0.6, .backIndex = otherDetailIndex});
  const Prefab box = popup.add(fabs().create("createOtherDetail"));
  box.bind({{"isFallen", [isFallen = detail.isFallen] { return isFallen; }}});
  popup.closeWith(box["_btnClose"]);
  fillHeader(box, *model, detail);
  fillList(box, stage, detail, detail.city.areaType.value_or(0));
  addRules(box, *model, detail, false, 0);
  // Passing the button's own y leaves it where the prefab put it.
  if (detail.isFallen) addHurtButton(box, stage, model, detail.place, box["_btnHurt"].y());
  return popup;
}

// Lays the page out from top to bottom with a running y: the own player's row if there is one,
// then either the ranking button of a fallen city or the rules of a standing one.
Node createOwnCityDetail(Stage* stage, const Model& model, const Detail& detail) {
  const Popup popup = gUI::openPopup({.parent = stage->view,
                                      .maskAlpha = 0.6,
                                      .backIndex = ownDetailIndex,
                                      .motion = PopupOptions::Motion::none});
  const Prefab page = popup.add(fabs().create("createOwnDetail", {{"panel", detail.isImperial ? 9 : 8}}));
  page.bind({{"isFallen", [isFallen = detail.isFallen] { return isFallen; }}});
  popup.closeWith(page["_btnClose"]);
  fillHeader(page, *model, detail);
  const int64_t area = detail.city.areaType.value_or(0);
  fillList(page, stage, detail, area);
  // Starts at the own row's place, so that without an own defender whatever follows moves up into
  // that place.
  double y = page["_gOwn"].y();
  for (size_t i = 0; i < detail.defenders.size(); ++i) {
    const Defender& defender = detail.defenders[i];
    if (!model->isOwn(area, defender.userID)) continue;
    // The row gets the rank from the full list, so a player at index 4 shows 5 here. The search
    // stops at the first match, as the page has a single such row.
    const Prefab own = page["_gOwn"].show().as<Prefab>();
    fillDefender(own, defender, static_cast<int>(i + 1), detail.isImperial,
                 detail.isFallen || defender.eliminated != 0);
    y += fabs().number("ownRowHeight");
    break;
  }
  if (detail.isFallen) {
    addHurtButton(page, stage, model, detail.place, y);
  } else {
    // Turns the page's y into one within _gRules: with y at 500 and the node at 420, the first
    // line goes to 80.
    addRules(page, *model, detail, true, y - page["_gRules"].y());
  }
  return popup;
}

}  // namespace

// The office decides the badge, and the imperial city changes it for the lord alone; a deputy has
// the same one everywhere.
int badgeOf(Position position, bool isImperial) {
  switch (position) {
    case Position::lord: return isImperial ? 1 : 2;
    case Position::deputy: return 3;
    default: return 0;
  }
}

// Leaves out each rule that does not apply: a blood limit of 0, an extra damage of 0 or less, or
// an outBlood equal to noOutLimit. With none left the result is empty.
std::vector<std::string> cityRuleLines(const RuleInputsOfCity& inputs) {
  std::vector<std::string> lines;
  const char* title = inputs.isImperial ? "统帅" : "城主";
  if (inputs.bloodLimit != 0) {
    lines.push_back(inputs.isOwnCoalition
                        ? concat("当城池血量≤", inputs.bloodLimit, "%时，城主/副城主方可被攻打")
                        : concat("当城池血量≤", inputs.bloodLimit, "%时方可攻打城主/副城主"));
  }
  const int64_t d1 = inputs.lordExtra, d2 = inputs.deputyExtra;
  if (d1 > 0 || d2 > 0) {
    // Equal amounts share one line, and the outer check means both are positive here. So 100 and
    // 100 give one line, 100 and 50 give two, and 0 and 50 give the deputy's alone.
    if (d1 == d2) {
      lines.push_back(concat("攻打", title, "/副城主将对城池追加", d1, "点伤害"));
    } else {
      if (d1 > 0) lines.push_back(concat("攻打", title, "将对城池追加", d1, "点伤害"));
      if (d2 > 0) lines.push_back(concat("攻打副城主将对城池追加", d2, "点伤害"));
    }
  }
  if (inputs.outBlood != noOutLimit)
    lines.push_back(concat("玩家承受伤害≥", inputs.outBlood, "即被淘汰，且无法参与活动"));
  // Numbered last, so the numbers run from 1 without gaps whichever rules were left out.
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = concat(i + 1, "、", lines[i]);
  return lines;
}

Node openCityDetail(Stage* stage, const Model& model, CityPlace place) {
  const Detail detail = detailOf(*model, place);
  // Compares coalitions, not cities: any city of the player's coalition opens the page. Without a
  // placed city of their own, the player gets the box for every city.
  const bool isOwn = model->clash.myCity.isPlaced() && place.unionID == model->clash.myCity.unionID;
  return isOwn ? createOwnCityDetail(stage, model, detail) : createOtherCityDetail(stage, model, detail);
}

// Shows the rows the model holds at this moment; isEmpty lets the prefab react when there are
// none. A row's coalition name is looked up through that coalition's imperial city.
Node createHurtRankView(Stage* stage, const Model& model) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.6, .backIndex = hurtIndex});
  const Prefab box = popup.add(fabs().create("createHurtRank"));
  popup.closeWith(box["_btnClose"]);
  const std::vector<HurtRow> rows = model->getHurtRankList();
  box.bind({{"isEmpty", [isEmpty = rows.empty()] { return isEmpty; }}});
  box.list("_list").setItems(
      rows, {.rowHeight = fabs().number("hurtRowHeight"), .delayRow = 1},
      [stage, model](Node row, const HurtRow& hurt, int index) {
        const Prefab cells = row.add(fabs().create(
            "createHurtRow", {{"rank", index},
                              {"name", hurt.name},
                              {"coalition", model->getUnionInfo(hurt.unionID, imperialCity).unionName},
                              {"damage", hurt.damage}}));
        // Ids repeat across servers: the own row is the one of the own server too.
        if (model->isOwn(hurt.areaType, hurt.userID)) cells["_gCells"].setFillColor(gColor::blue);
        const int64_t userID = hurt.userID, area = hurt.areaType;
        gFunc::setTap(cells, [stage, userID, area] { openCard(stage, userID, area); }, 0.95, 1);
      });
  return popup;
}

// Puts the imperial city on top and the other cities in a scrolling grid of three columns.
Node createCoalitionCitiesView(Stage* stage, const Model& model, int64_t unionID) {
  const Popup popup = gUI::openPopup({.parent = stage->view, .maskAlpha = 0.7, .backIndex = coalitionIndex});
  const Prefab box = popup.add(fabs().create("createCoalitionCities", {{"id", unionID}}));
  popup.closeWith(box["_btnClose"]);
  box["_gImperial"].add(createCityIcon(*model, {.unionID = unionID,
                                                .cityID = imperialCity,
                                                .variant = IconVariant::coalition,
                                                .scale = fabs().number("imperialScale")}));
  const ScrollView scroll = box.scroll("_scroll");
  const Coalition* coalition = model->coalitionOf(unionID);
  // An unknown coalition counts as having no cities, so the loop below never touches the null
  // pointer. The scroll height is also skipped for fewer than two, where the unsigned count - 2
  // would wrap round.
  const size_t count = coalition ? coalition->cities.size() : 0;
  const Point first = fabs().point("cityGridAt"), step = fabs().point("cityGridStep");
  // Starts at 1 because the first entry is taken to be the imperial city, already drawn above.
  // Entry 5 becomes k = 4, which is column 1 of row 1, both from 0. With 8 entries the last k is
  // 6, so the height is reckoned from row 2.
  for (size_t i = 1; i < count; ++i) {
    const size_t k = i - 1;
    scroll
        .add(createCityIcon(*model, {.unionID = unionID,
                                     .cityID = coalition->cities[i].cityID,
                                     .variant = IconVariant::coalition,
                                     .scale = fabs().number("cityScale"),
                                     .isImperialArt = false}))
        .at(first.x + step.x * static_cast<double>(k % 3), first.y + step.y * static_cast<double>(k / 3));
  }
  // The last row's icon and a margin below it.
  if (count > 1)
    scroll.setScrollHeight(first.y + step.y * static_cast<double>((count - 2) / 3) +
                           fabs().number("cityGridFoot"));
  return popup;
}

}  // namespace unionClash
