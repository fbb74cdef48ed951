/*
 * Draws the two kinds of bracket body: a scrolling list of matches in two columns, and the fixed
 * tree of semi-finals, final and champion. The model's current list supplies the pairs shown, and
 * its list for the next round settles which lines are marked as won. Slots without a pair are
 * still drawn, with a placeholder for a name, so the bracket keeps its shape before the draw is
 * known. Sizes and positions come from the layout module, and the model is only read.
 */
#include "scene/active/war/screens/knockoutTabs.hpp"

#include "gamelib/texts/areaNames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/war/screens/knockoutLines.hpp"

namespace war {
namespace {

// Match tabs: the left column's slots and where their lines meet, mirrored for the right column.
struct MatchLook {
  double slotX, slotEdge, joinX, labelX, topPadding, separatorRise, lineWidth;
};

MatchLook matchLook() {
  const PrefabModule look = knockoutFabs();
  return {look.number("slotX"),         look.number("slotEdge"),   look.number("joinX"),
          look.number("labelX"),        look.number("topPadding"), look.number("separatorRise"),
          look.number("matchLineWidth")};
}

// Without a pair the placeholder stands as the name. With one, the model gets the side's ID, the
// placeholder to fall back on, and an area only if the pair carries areas.
std::string slotName(const WarViewModel& model, const BracketPair* pair, bool isFirst,
                     const char* placeholder) {
  if (!pair) return placeholder;
  const int64_t id = isFirst ? pair->firstID : pair->secondID;
  const std::optional<int64_t> area =
      pair->hasAreas ? std::optional(isFirst ? pair->firstArea : pair->secondArea) : std::nullopt;
  return model.getDetailName(id, area, placeholder);
}

Node addSlot(Node parent, const std::string& name, Point at, const char* builder = "createSlot") {
  return parent.add(knockoutFabs().create(builder, {{"name", name}})).at(at);
}

// x mirrored for the right column.
double sideX(double x, bool isRight) { return isRight ? _W - x : x; }

void drawMatch(Node parent, const WarViewModel& model, const MatchTab& tab, const BracketPair* pair,
               int index, const MatchLook& look) {
  // Even indexes go left and odd ones right, two to a row: match 5 is on the right of row 5 / 2 =
  // 2. The division is between integers, so matches 4 and 5 share the same top.
  const bool isRight = index % 2 == 1;
  const double top = look.topPadding + index / 2 * tab.rowPitch, bottom = top + tab.slotGap,
               middle = (top + bottom) / 2;
  addSlot(parent, slotName(model, pair, true, tab.placeholder), {sideX(look.slotX, isRight), top});
  addSlot(parent, slotName(model, pair, false, tab.placeholder), {sideX(look.slotX, isRight), bottom});
  // The offset is added before mirroring, so on the right the edge falls on the inner side of the
  // slot: with a slot at 100, an edge of 60 and a width of 640 it is 640 - 160 = 480.
  const double edge = sideX(look.slotX + look.slotEdge, isRight), join = sideX(look.joinX, isRight);
  const Shape lines[] = {addLine(parent, {{edge, top}, {join, top}, {join, middle}}, look.lineWidth),
                         addLine(parent, {{edge, bottom}, {join, bottom}, {join, middle}}, look.lineWidth)};
  // winnerNum answers 1 or 2 for the side that went on, which picks lines[0] or lines[1]. Without
  // the next round's list no winner is looked up and both lines stay plain.
  const int winner = pair && model.data.tNextGameDetails ? model.winnerNum(pair->firstID, pair->secondID) : 0;
  if (winner == 1 || winner == 2) markLine(lines[winner - 1]);
  addSlot(parent, model.selectWinName(pair ? *pair : BracketPair{}, tab.gameType),
          {sideX(look.labelX, isRight), middle}, "createLabel");
  // Drawn with the right-hand match only, so that a row of two gets one separator.
  if (isRight)
    parent.add(knockoutFabs().create("createSeparator")).at(_MW, top + tab.rowPitch - look.separatorRise);
}

// The last tab, from the bottom up: the semi-finals, two a side; the final above them; the champion.
struct LastTabLook {
  double semiY, junctionY, finalY, barY, championY;
  double semiXs[4], finalXs[2];
  double semiScale, semiRise, finalRise, championDrop, lineWidth;
};

LastTabLook lastTabLook() {
  const PrefabModule look = knockoutFabs();
  // These layout points are pairs of x positions: the `y` of each is the x of the second slot, not
  // a height.
  const Point left = look.point("leftSemiXs"), right = look.point("rightSemiXs"),
              finals = look.point("finalXs");
  return {.semiY = look.number("semiY"),
          .junctionY = look.number("junctionY"),
          .finalY = look.number("finalY"),
          .barY = look.number("barY"),
          .championY = look.number("championY"),
          .semiXs = {left.x, left.y, right.x, right.y},
          .finalXs = {finals.x, finals.y},
          .semiScale = look.number("semiScale"),
          .semiRise = look.number("semiRise"),
          .finalRise = look.number("finalRise"),
          .championDrop = look.number("championDrop"),
          .lineWidth = look.number("lastLineWidth")};
}

}  // namespace

PrefabModule knockoutFabs() { return gFabsMgr("active.warView.knockoutFabs"); }

void drawMatchTab(Node content, const WarViewModel& model, const MatchTab& tab) {
  const Prefab window = content.add(knockoutFabs().create("createMatchWindow"));
  const ScrollView scroll = window.scroll("_scroll");
  const MatchLook look = matchLook();
  const std::vector<BracketPair>& matches = model.data.tCurGameDetails;
  // Runs over the matches the tab should have, not those received, so a short or empty list still
  // gives a full set of slots.
  for (int index = 0; index < tab.matches; ++index) {
    const BracketPair* pair = index < std::ssize(matches) ? &matches[index] : nullptr;
    drawMatch(scroll, model, tab, pair, index, look);
  }
  scroll.setScrollHeight(look.topPadding + tab.rows * tab.rowPitch);
}

// The phase decides through revealOf which levels may show names. A level not yet revealed is
// treated as if its data were missing, even when the model already holds it.
void gItemFunction(Node content, const WarViewModel& model, int phase) {
  const LastTabReveal reveal = revealOf(phase);
  const std::vector<BracketPair>& semis = model.data.tCurGameDetails;
  const auto semi = [&](size_t match) {
    return reveal.semiFinals && match < semis.size() ? &semis[match] : nullptr;
  };
  const std::optional<std::vector<BracketPair>>& next = model.data.tNextGameDetails;
  const BracketPair* final = reveal.final && next && !next->empty() ? &next->front() : nullptr;

  const LastTabLook look = lastTabLook();
  const double width = look.lineWidth;
  // These names serve both the two final boxes and the test for who went through, so they are
  // settled before the semi-finals are drawn.
  const std::string finalNames[] = {slotName(model, final, true, "2强联盟"),
                                    slotName(model, final, false, "2强联盟")};
  Shape stems[2], semiLines[4];
  for (int side = 0; side < 2; ++side) {
    const double finalX = look.finalXs[side];
    // Runs from the junction up to the lower edge of the final box; y grows downwards, so that
    // edge is finalY + finalRise. One stem serves both semi-final slots of its side.
    stems[side] = addLine(content, {{finalX, look.junctionY}, {finalX, look.finalY + look.finalRise}}, width);
    for (int slot = 0; slot < 2; ++slot) {
      // Slots are numbered across the tab: side 1, slot 0 is index 2, the first x of the
      // right-hand pair.
      const int index = side * 2 + slot;
      const double semiX = look.semiXs[index];
      const std::string name = slotName(model, semi(side), slot == 0, "4强联盟");
      addSlot(content, name, {semiX, look.semiY}).setScale(look.semiScale);  // four abreast
      semiLines[index] = addLine(
          content, {{semiX, look.semiY - look.semiRise}, {semiX, look.junctionY}, {finalX, look.junctionY}},
          width);
      // A side went through if its name is one of the finalists' names. The two placeholders must
      // stay different: before the final is revealed both finalists read \"2强联盟\", and an unfilled
      // semi-final slot reading the same would be marked as a winner.
      const bool isThrough =
          !semis.empty() && !name.empty() && (name == finalNames[0] || name == finalNames[1]);
      if (isThrough) markLine(semiLines[index]), markLine(stems[side]);
    }
    addSlot(content, finalNames[side], {finalX, look.finalY}, "createFinalBox");
  }
  const double finalTop = look.finalY - look.finalRise;
  addLine(content,
          {{look.finalXs[0], finalTop},
           {look.finalXs[0], look.barY},
           {look.finalXs[1], look.barY},
           {look.finalXs[1], finalTop}},
          width);
  const Shape toChampion =
      addLine(content, {{_MW, look.barY}, {_MW, look.championY + look.championDrop}}, width);

  // The bindings below capture `known` by value, so they keep the champion as it was when the tab
  // was drawn.
  const std::optional<RankRow>& known = model.data.tCharmpionID;
  const bool isKnown = reveal.champion && known && !known->name.empty();
  const Prefab champion = content.add(knockoutFabs().create("createChampion")).at(_MW, look.championY);
  // Before the reveal the box shows a waiting text in grey; once revealed, a champion not yet
  // known leaves the name empty instead. An area of 0 counts as none.
  const bool isRevealed = reveal.champion;
  champion.bind(
      {{"champion", [isRevealed, known] { return isRevealed ? (known ? known->name : "") : "虚位以待"; }},
       {"championTone", [isRevealed] { return isRevealed ? "championShade" : "gray"; }},
       {"hasArea", [isRevealed, known] { return isRevealed && known && known->area != 0; }},
       {"area", [known] { return known ? gFunc::getPlatString(known->area) : ""; }}});
  // Marked last, so that the champion's line is raised above the bar it starts from.
  if (!semis.empty() && isKnown) markLine(toChampion);
}

}  // namespace war
