#include "scene/active/war/screens/knockoutTabs.hpp"

#include "cUI/gColor.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/war/screens/knockoutLines.hpp"

namespace war {
namespace {

// Match tabs: the left column's slots and where their lines meet, mirrored for the right column.
constexpr double slotX = 105, slotEdge = 95, joinX = 215, labelX = 290, topPadding = 40;
constexpr double plainWidth = 1.5, lastWidth = 2;

std::string slotName(const WarViewModel& model, const BracketPair* pair, bool isFirst,
                     const char* placeholder) {
  if (!pair) return placeholder;
  const int64_t id = isFirst ? pair->firstID : pair->secondID;
  const std::optional<int64_t> area =
      pair->hasAreas ? std::optional(isFirst ? pair->firstArea : pair->secondArea) : std::nullopt;
  return model.getDetailName(id, area, placeholder);
}

Node addSlot(Node parent, const std::string& name, Point at, const char* builder = "createSlot") {
  const Prefab slot = parent.add(knockoutFabs().create(builder));
  slot["_txtName"].setText(name);
  slot.at(at);
  return slot;
}

// x mirrored for the right column.
double sideX(double x, bool isRight) { return isRight ? 750 - x : x; }

void drawMatch(Node parent, const WarViewModel& model, const MatchTab& tab, const BracketPair* pair,
               int index) {
  const bool isRight = index % 2 == 1;
  const double top = topPadding + index / 2 * tab.rowPitch, bottom = top + tab.slotGap,
               middle = (top + bottom) / 2;
  addSlot(parent, slotName(model, pair, true, tab.placeholder), {sideX(slotX, isRight), top});
  addSlot(parent, slotName(model, pair, false, tab.placeholder), {sideX(slotX, isRight), bottom});
  const double edge = sideX(slotX + slotEdge, isRight), join = sideX(joinX, isRight);
  const Shape lines[] = {addLine(parent, {{edge, top}, {join, top}, {join, middle}}, plainWidth),
                         addLine(parent, {{edge, bottom}, {join, bottom}, {join, middle}}, plainWidth)};
  const int winner = pair && model.data.tNextGameDetails ? model.winnerNum(pair->firstID, pair->secondID) : 0;
  if (winner == 1 || winner == 2) markLine(lines[winner - 1]);
  addSlot(parent, model.selectWinName(pair ? *pair : BracketPair{}, tab.gameType),
          {sideX(labelX, isRight), middle}, "createLabel");
  if (isRight) parent.add(knockoutFabs().create("createSeparator")).at(375, top + tab.rowPitch - 25);
}

}  // namespace

PrefabModule knockoutFabs() { return gFabsMgr("active.warView.knockoutFabs"); }

void drawMatchTab(Node content, const WarViewModel& model, const MatchTab& tab) {
  const ScrollView scroll =
      content.add(newScrollView({.width = 750, .height = 1020, .horizontalScrollDisabled = true}))
          .at(375, 805);
  const std::vector<BracketPair>& matches = model.data.tCurGameDetails;
  for (int index = 0; index < tab.matches; ++index) {
    const BracketPair* pair = index < std::ssize(matches) ? &matches[index] : nullptr;
    drawMatch(scroll, model, tab, pair, index);
  }
  scroll.setScrollHeight(topPadding + tab.rows * tab.rowPitch);
}

void gItemFunction(Node content, const WarViewModel& model, int phase) {
  const LastTabReveal reveal = revealOf(phase);
  const std::vector<BracketPair>& semis = model.data.tCurGameDetails;
  const auto semi = [&](size_t match) {
    return reveal.semiFinals && match < semis.size() ? &semis[match] : nullptr;
  };
  const std::optional<std::vector<BracketPair>>& next = model.data.tNextGameDetails;
  const BracketPair* final = reveal.final && next && !next->empty() ? &next->front() : nullptr;

  // Semi-finals below, two a side; the final above them; the champion at the top.
  constexpr double semiY = 1080, junctionY = 990, finalY = 780, barY = 680, championY = 460;
  constexpr double semiXs[] = {100, 285, 465, 650}, finalXs[] = {192, 557};
  const std::string finalNames[] = {slotName(model, final, true, "2强联盟"),
                                    slotName(model, final, false, "2强联盟")};
  Shape stems[2], semiLines[4];
  for (int side = 0; side < 2; ++side) {
    stems[side] = addLine(content, {{finalXs[side], junctionY}, {finalXs[side], finalY + 28}}, lastWidth);
    for (int slot = 0; slot < 2; ++slot) {
      const int index = side * 2 + slot;
      const std::string name = slotName(model, semi(side), slot == 0, "4强联盟");
      addSlot(content, name, {semiXs[index], semiY}).setScale(0.92);  // four abreast
      semiLines[index] = addLine(
          content, {{semiXs[index], semiY - 23}, {semiXs[index], junctionY}, {finalXs[side], junctionY}},
          lastWidth);
      const bool isThrough =
          !semis.empty() && !name.empty() && (name == finalNames[0] || name == finalNames[1]);
      if (isThrough) markLine(semiLines[index]), markLine(stems[side]);
    }
    addSlot(content, finalNames[side], {finalXs[side], finalY}, "createFinalBox");
  }
  addLine(content,
          {{finalXs[0], finalY - 28}, {finalXs[0], barY}, {finalXs[1], barY}, {finalXs[1], finalY - 28}},
          lastWidth);
  const Shape toChampion = addLine(content, {{375, barY}, {375, championY + 160}}, lastWidth);

  const Prefab champion = content.add(knockoutFabs().create("createChampion"));
  champion.at(375, championY);
  const std::optional<RankRow>& known = model.data.tCharmpionID;
  const bool isKnown = reveal.champion && known && !known->name.empty();
  champion["_txtName"].setText(reveal.champion ? (known ? known->name : "") : "虚位以待");
  if (!reveal.champion) champion["_txtName"].setFillColor(gColor::gray);
  champion["_txtArea"].setVisible(reveal.champion && known && known->area != 0);
  if (known) champion.fill("_txtArea", gFunc::getPlatString(known->area));
  if (!semis.empty() && isKnown) markLine(toChampion);
}

}  // namespace war
