/*
 * Provides the framed award panel and the scrolling list that the award tabs are made of. A frame
 * takes its label and height, addAwards places icons in it by a given row centre, and
 * createTierList stacks the panels by the height of their backgrounds.
 */
#include "scene/shared/contest/tierPanel.hpp"

#include "gamelib/awards/awardGrid.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace contest {
namespace {

constexpr details::TitleArt standardArt{"assets/image/other/", "theword", "nameword", 9, 0.75};

// Where an icon table has the middle of its first row.
constexpr Point tableOrigin{375, 180};

}  // namespace

Node createRankLabel(int min, int max, TierLook look, std::optional<double> medalScale) {
  const Node label = details::createRankTitle(min, max, details::RankRule::byExact,
                                              look == TierLook::alliance ? details::TitleArt{} : standardArt);
  // The scale is meant for medals only, so a label written in words keeps the size its art gives
  // it.
  if (medalScale && details::medalOf(min, max, details::RankRule::byExact)) label.setScale(*medalScale);
  return label;
}

std::string placeLabel(int first, int last) {
  return first == last ? concat("第", numlib::numberToString(first), "名")
                       : concat("第", first, "~", last, "名");
}

// Shifts the table so that its first row lands on y in the panel. For a y of 132 the table goes to
// (-375, -48), and its first row, 180 further down, is centred on 132.
TierPanel TierPanel::addAwards(const Awards& awards, double y, const gUI::AwardTableOptions& table) const {
  add(gUI::createAwardIconTable(awards, table)).at(Point{0, y} - tableOrigin);
  return *this;
}

TierPanel createTierFrame(Node label, double height, const TierPanelOptions& options) {
  const char* builder = options.look == TierLook::alliance ? "createAlliancePanel" : "createStandardPanel";
  const Prefab panel = gFabsMgr("shared.awardTierFabs").create(builder, {{"titleWidth", options.titleWidth}});
  // This is also the height that createTierList reads back, so content placed below it would run
  // into the next panel.
  panel["_imgBg"].setHeight(height);
  panel["_gLabel"].add(label);
  return panel.as<TierPanel>();
}

TierPanel createTierPanel(Node label, const Awards& awards, const TierPanelOptions& options) {
  // One row of icons makes a panel of 210, two rows make 325. The centre of the first row stays at
  // 132, so further rows extend the panel downwards.
  return createTierFrame(label, 95 + 115 * gUI::awardRowCount(awards), options).addAwards(awards, 132);
}

ScrollView createTierList(const std::vector<TierPanel>& panels, const TierListOptions& options) {
  const ScrollView list = newScrollView({.width = options.width,
                                         .height = options.height,
                                         .bottomPadding = options.bottomPadding,
                                         .horizontalScrollDisabled = true});
  double top = 0;
  for (const TierPanel panel : panels) {
    list.add(panel).at(options.width / 2, top);
    top += panel["_imgBg"].height();
    // Set before the gap is added, so that no gap trails the last panel. Panels of 210 and 325
    // with a gap of 30 start at 0 and 240 and give a scroll height of 565.
    list.setScrollHeight(top);
    top += options.gap;
  }
  return list;
}

}  // namespace contest
