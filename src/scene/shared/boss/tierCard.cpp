/*
 * Builds the cards that list a ranking tier's awards, and the small text and layout helpers around
 * them. createTierCard first chooses the head, then stacks the award lists downwards with a
 * running offset, and finally sizes the background from that offset unless a height is given. The
 * height is returned with the card, so a caller can place what comes below.
 */
#include <algorithm>

#include "scene/shared/boss/rankParts.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

// Medals 1 to 3 are for the top places; the last one serves all other tiers.
constexpr int medals = 4;

// A tier of one place shows just its number: 5 and 5 give "5", while 4 and 10 give "4~10".
std::string titleOf(int min, int max) {
  if (min == max) return numlib::numberToString(min);
  return stringUtil::format("{1}~{2}", min, max);
}

}  // namespace

Prefab createRankPiece(std::string_view builder, const Value& with) {
  return gFabsMgr("shared.boss.rankPanelsFabs").create(builder, with);
}

std::string placeText(const Rank& rank) { return rank.text(phaseStrip::tStr::noRanking); }

TierCardLook listedCardLook() {
  return {.labelHeight = 50,
          .lineHeight = 145,
          .icons = {.rowStep = 140, .gap = std::nullopt, .fillsLastRow = true, .hasGlow = true},
          .iconsDrop = 100};
}

// The first line is part of the 380, and each further one adds 145, the line height of
// listedCardLook: three lines give 380 + 2 * 145 = 670. Cards without awards are as high as those
// with one line. The two functions have to change together.
double listedCardHeight(const std::vector<CardAwards>& lists) {
  int lines = 0;
  for (const CardAwards& list : lists) lines += gUI::awardRowCount(list.awards, 5);
  return 380 + double(std::max(lines, 1) - 1) * 145;
}

TierCard createTierCard(const TierCardOptions& options) {
  const TierCardLook& look = options.look;
  const Prefab card = gFabsMgr(look.module).create("createTierCard");
  if (options.title) {
    card["_imgMedal"].hide();
    card["_txtTitle"].hide();
    card["_gPlate"].add(options.title());
  } else if (options.titleArt.empty()) {
    // For a tier of places 2 to 5, the last place 5 is beyond 3 and gives the common medal,
    // whereas `isMedalByFirst` looks at 2 and gives the medal of `place`. The clamp keeps the
    // number within the existing medals.
    const bool isMedalled = (options.isMedalByFirst ? options.min : options.max) <= 3;
    const int medal = isMedalled ? std::clamp(options.place, 1, medals) : medals;
    card.image("_imgMedal")
        .setPicture(gFabsMgr("shared.boss.rankPanelsFabs").picture("tierMedal", {{"medal", medal}}));
    card.fill("_txtTitle", titleOf(options.min, options.max));
  } else {
    card["_imgMedal"].hide();
    card["_txtTitle"].hide();
    card["_gPlate"].add(createRankPiece("createCardPlate", {{"titleArt", options.titleArt}}));
  }
  const double noteHeight = gFabsMgr("shared.boss.rankPanelsFabs").number("noteHeight");
  // The top edge of the next piece. Pieces are placed by their middle, so each one is set half its
  // height below this and then moves it down by its full height.
  double y = 0;
  for (const CardAwards& list : options.lists) {
    // An empty list takes no room, and its note and label are left out as well.
    if (list.awards.empty()) continue;
    if (!list.note.empty()) {
      card["_gLists"].add(createRankPiece("createCardNote", {{"note", list.note}})).setY(y + noteHeight / 2);
      y += noteHeight;
    }
    double iconsY = y + look.lineHeight / 2;
    if (!list.label.empty()) {
      const double labelY = y + look.labelHeight / 2;
      card["_gLists"].add(createRankPiece("createCardLabel", {{"titleArt", list.label}})).setY(labelY);
      y += look.labelHeight;
      // With listedCardLook and y at 0, the label's middle is at 25 and the icons are at 25 + 100
      // = 125. Without a drop they would be at 50 + 72.5 = 122.5. The drop moves only the icons,
      // not the lists below.
      iconsY = look.iconsDrop ? labelY + *look.iconsDrop : y + look.lineHeight / 2;
    }
    card["_gLists"].add(gUI::createAwardRows(list.awards, look.icons)).setY(iconsY);
    y += gUI::awardRowCount(list.awards, look.icons.columns) * look.lineHeight;
  }
  const double height = options.height.value_or(look.headHeight + y);
  card["_imgBack"].setHeight(height);
  return {card, height};
}

}  // namespace boss
