/*
 * Shows both sides of a battle that has no fight to play: a figure, area number and words for each
 * side, and the members in two columns of one scroll list. bothList() creates the layout, and only
 * with a model bound does it hand it to LineUps. build() reads the battle and the outcome once,
 * derives from them which sides count as empty and whether there is an enemy, binds the texts to
 * those flags, then places figures and rows. The outcome is told from the left side, so the right
 * column's words turn it round.
 */
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "scene/shared/allianceFight/playback.hpp"
#include "scene/shared/allianceFight/sidePanel.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

// The line-ups of a battle shown without a fight: each column tells its side's result in its own words.
namespace allianceFight {
namespace {

using allianceFight::Outcome;

const PrefabModule fabs{"shared.allianceFight.lineUpFabs"};

// Positions run from 1 to 4 and index the table less one, so 2 gives the second title; any other
// position gives an empty title instead of reading outside the array.
std::string memberTitle(int positionID) {
  static constexpr std::array<const char*, 4> titles{"【盟   主】", "【副盟主】", "【精   英】",
                                                     "【成   员】"};
  return positionID >= 1 && positionID <= 4 ? titles[static_cast<size_t>(positionID - 1)] : "";
}

void putFigure(Node container, const allianceFight::Look& look, double maskShift) {
  container
      .add(userModel::createBody({.figureID = look.figureID,
                                  .officeLV = look.officeLevel,
                                  .honorID = look.honourID,
                                  .fashionID = look.fashionID}))
      .at(fabs.point("figureAt"));
  // The sign of the shift also picks the direction: a shift of -20 moves the mask to x -20 and
  // mirrors it, while 20 or 0 leaves it unmirrored.
  container.setMask(fabs.picture("figureMask"))
      .setMaskPose({.x = maskShift, .xScale = maskShift < 0 ? -1.0 : 1.0});
}

class LineUps {
 public:
  LineUps(Prefab root, const War& war) : root_(root), war_(war) {}

  void build() {
    const allianceFight::Battle& fight = war_.model->battle();
    const Outcome outcome = war_.model->myIsWin();
    const allianceFight::Side& left = fight.tFightList[0];
    const allianceFight::Side& right = fight.tFightList[1];
    // An eliminated side counts as empty even when its member list is filled, which hides its
    // count and keeps its rows out of the list.
    const bool isLeftEmpty = outcome == Outcome::ownEliminated || left.members.empty();
    const bool isRightEmpty = outcome == Outcome::opponentEliminated || right.members.empty();
    // An alliance ID of zero or below means there is no opponent, so the right figure, area number
    // and rows are left out.
    const bool hasEnemy = right.allianceID > 0;
    root_.bind({{"leftName", [name = left.name] { return name; }},
                {"leftCount", [count = left.members.size()] { return count; }},
                {"isLeftEmpty", [isLeftEmpty] { return isLeftEmpty; }},
                {"hasLeftCount", [isLeftEmpty] { return !isLeftEmpty; }},
                {"leftWords", [=, this] { return leftWords(outcome, isRightEmpty); }},
                {"hasEnemy", [hasEnemy] { return hasEnemy; }},
                {"hasNoEnemy", [hasEnemy] { return !hasEnemy; }},
                {"rightName", [name = right.name] { return name; }},
                {"rightCount", [count = right.members.size()] { return count; }},
                {"isRightEmpty", [=] { return hasEnemy && isRightEmpty; }},
                {"hasRightCount", [isRightEmpty] { return !isRightEmpty; }},
                {"rightWords", [=, this] { return rightWords(outcome, isLeftEmpty); }},
                {"txt", [this] { return war_.labels().txt; }}});
    putFigure(root_["_gLeftFigure"], left.look, fabs.number("leftMaskShift"));
    column(left, "_gLeftArea", {"_txtLeftLabel", "_txtLeftCount"});
    if (hasEnemy) {
      putFigure(root_["_gRightFigure"], right.look, fabs.number("rightMaskShift"));
      column(right, "_gRightArea", {"_txtRightLabel", "_txtRightCount"});
    }
    // The two columns scroll together, so the taller one sets the height. With no rows on either
    // side it stays 0 and only the foot remains.
    double height = 0;
    if (!isLeftEmpty) height = members(left.members, fabs.number("leftColumnX"), "leftInk");
    if (!isRightEmpty && hasEnemy)
      height = std::max(height, members(right.members, fabs.number("rightColumnX"), "rightInk"));
    root_.scroll("_list").setScrollHeight(height + fabs.number("membersFoot"));
  }

 private:
  // The checks go from the most specific to the general: elimination first, then a defender whose
  // attacker fielded nobody, and last the shortage of members, whose text takes the variant's word
  // for {1}.
  std::string leftWords(Outcome outcome, bool isRightEmpty) const {
    const allianceFight::Battle& fight = war_.model->battle();
    if (outcome == Outcome::ownEliminated) return "联盟已被淘汰\n本轮战斗失败";
    if (outcome == Outcome::opponentEliminated) return "对方已被淘汰\n本轮战斗胜利";
    // The review side is that of the left alliance. If both sides are empty and the left one
    // defended, the left column reports a win and the right one a shortage.
    if (isTerritory() && fight.reviewFightType == ReviewSide::defended && isRightEmpty)
      return "对方无人参战\n本轮战斗胜利";
    return stringUtil::format("参战人数不足\n本轮{1}失败", war_.labels().txt);
  }

  std::string rightWords(Outcome outcome, bool isLeftEmpty) const {
    const allianceFight::Battle& fight = war_.model->battle();
    const std::string& txt = war_.labels().txt;
    // Both elimination texts are swapped against leftWords(), because ownEliminated means the left
    // side is out and so the right side won.
    if (outcome == Outcome::ownEliminated) return "对方已被淘汰\n本轮战斗胜利";
    if (outcome == Outcome::opponentEliminated) return "联盟已被淘汰\n本轮战斗失败";
    // When the left side attacked, the right side was the defender, so it is the right that wins
    // against an empty left.
    if (isTerritory() && fight.reviewFightType == ReviewSide::attacked && isLeftEmpty)
      return "对方无人参战\n本轮战斗胜利";
    // Dissolution replaces only the shortage text; an elimination or a defender's win has already
    // returned above.
    if (fight.enemyAllicaneState == 2) return stringUtil::format("该联盟已解散\n本轮{1}失败", txt);
    return stringUtil::format("参战人数不足\n本轮{1}失败", txt);
  }

  bool isTerritory() const { return war_.activeType == Variant::territoryWar; }

  // The server's digits under the figure, and the count centred on its label.
  void column(const allianceFight::Side& record, const char* area, std::array<const char*, 2> count) const {
    gUI::createNumImg({.num = areaDigits(record.area), .imgType = 44, .parent = root_[area]})
        .setAnchor(0.5, 0.5);
    layout::centerInX(0, 0, {root_[count[0]], root_[count[1]]});
  }

  // Stacks one row per member and returns the y after the last one, which build() takes as the
  // column's height. With a top of 10 and a step of 30, three rows stand at 10, 40 and 70 and the
  // result is 100.
  double members(const std::vector<allianceFight::Member>& rows, double x, const char* ink) const {
    const Node list = root_["_list"];
    const double step = fabs.number("memberStep");
    double y = fabs.number("membersTop");
    for (const allianceFight::Member& member : rows) {
      const Value with{{"title", memberTitle(member.positionID)}, {"name", member.nickName}};
      const Prefab row = list.add(fabs.create("createMemberRow", with));
      row.at(x, y);
      row["_txtRow"].setFillColor(fabs.color(ink));
      y += step;
    }
    return y;
  }

  Prefab root_;
  const War& war_;
};

}  // namespace

Node bothList(const War& war) {
  const Prefab root = fabs.create("createLineUps");
  if (war.model) LineUps(root, war).build();
  return root;
}

}  // namespace allianceFight
