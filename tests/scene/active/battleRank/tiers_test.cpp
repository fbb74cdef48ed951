#include "scene/active/battleRank/panels.hpp"
#include "support/gameTest.hpp"

namespace {

using namespace battleRank;

// Every award icon below `node`, at its place on the canvas, in the order they were added.
void collectIcons(Node node, std::vector<Point>& places) {
  for (const Node child : node.children()) {
    if (child.f("icon")) {
      places.push_back(child.localToContent());
    } else {
      collectIcons(child, places);
    }
  }
}

std::vector<Point> iconsOf(Node node) {
  std::vector<Point> places;
  collectIcons(node, places);
  return places;
}

// The label of each tier panel, in list order.
std::vector<Node> labelsOf(Node list) {
  std::vector<Node> labels;
  for (const Node child : list.children()) {
    if (const Node label = child.f("_gLabel")) labels.push_back(label.children().front());
  }
  return labels;
}

Awards props(int count) {
  Awards awards;
  for (int id = 1; id <= count; ++id) awards.push_back(Award::player(id, 10));
  return awards;
}

class CapitalTiers : public GameTest {
 protected:
  CapitalTiers() { walk("login"); }
};

TEST_F(CapitalTiers, ATeamPairLaysItsIconsOutFiveARow125And140Apart) {
  // Six captain's awards take two rows; the members' one row.
  const AwardTiers tiers{{1, 1, props(6), 1}, {1, 1, props(3), 2}};
  const Node list = stage().add(createTeamTiers(tiers)).at(375, 700);
  const std::vector<Point> icons = iconsOf(list);
  ASSERT_EQ(icons.size(), 15U);  // both lists fill their last row with empty frames
  EXPECT_DOUBLE_EQ(icons[1].x - icons[0].x, 125);
  EXPECT_DOUBLE_EQ(icons[5].x, icons[0].x);
  EXPECT_DOUBLE_EQ(icons[5].y - icons[0].y, 140);
  // The members' label stands 145 lower per captain's row, plus 50; their icons as far under it.
  EXPECT_DOUBLE_EQ(icons[10].y - icons[0].y, 145 * 2 + 50);
}

TEST_F(CapitalTiers, PersonalMedalsKeepTheirSizeWhilePlacesInNumbersAreSmaller) {
  const AwardTiers tiers{{1, 1, props(1)}, {2, 2, props(1)}, {3, 3, props(1)}, {4, 10, props(1)}};
  const std::vector<Node> labels = labelsOf(stage().add(createPersonalTiers(tiers)));
  ASSERT_EQ(labels.size(), 4U);
  for (size_t place = 0; place < 3; ++place) EXPECT_DOUBLE_EQ(labels[place].xScale(), 1) << place + 1;
  EXPECT_DOUBLE_EQ(labels[3].xScale(), 0.75);
  // The team pairs keep theirs at three quarters, medals too.
  const std::vector<Node> pairs =
      labelsOf(stage().add(createTeamTiers({{1, 1, props(1), 1}, {1, 1, props(1), 2}})));
  ASSERT_EQ(pairs.size(), 1U);
  EXPECT_DOUBLE_EQ(pairs[0].xScale(), 0.75);
}

}  // namespace
