/*
 * Checks the markup texts of the query and defence views, from a name, rank, power or defence row
 * to the finished line with its colours. Own and other servers differ in the colour of names, and
 * the reach decides the colour of a rank. The expected strings are compared whole, so spacing,
 * attribute order and the case of the colour digits all count.
 */
#include "scene/active/raiseArmy/rules/queryTexts.hpp"

#include "support/gameTest.hpp"
#include "tools/markup.hpp"

namespace raiseArmy {
namespace {

class RaiseArmyQueryTexts : public GameTest {
 protected:
  RaiseArmyQueryTexts() { walk("login"); }

  // Powers of 10 and 60 differ so that the defence test can tell from the loss which general was
  // looked up.
  const std::map<int, General> generals{{1, {1, "兵", 10, 0}}, {3, {3, "相", 60, 0}}};
};

// The server number is always written after the name; the flag for the own server changes only the
// colour. In the rank line the label stays outside the coloured part.
TEST_F(RaiseArmyQueryTexts, TargetRowColoursItsNameByServerAndItsRankByRange) {
  EXPECT_EQ(targetName("苏子衿", 12, false),
            "<text size = 24 color = 'FFA000' isFull = 1>苏子衿（12区）</text>");
  EXPECT_EQ(targetName("沈云舟", 1, true),
            "<text size = 24 color = '8CEBFF' isFull = 1>沈云舟（1区）</text>");
  EXPECT_EQ(targetRank(Rank(33), Reach::within),
            "活动排名:<text size = 24 color = '2dbf00' isFull = 1>33（攻击范围内）</text>");
  EXPECT_EQ(targetRank(Rank::from("10000+"), Reach::outside),
            "活动排名:<text size = 24 color = 'DF320A' isFull = 1>未进榜（攻击范围外）</text>");
  EXPECT_EQ(targetPower(9220), "军力:<text size = 24 color = '2dbf00' isFull = 1>9220</text>");
}

// A player may choose a name that looks like markup. Parsing the finished line must give a single
// piece with the tags still readable in it, so the name has to be escaped before it is put in.
TEST_F(RaiseArmyQueryTexts, AWrittenNameStaysPlainText) {
  const std::string name = "<text color = 'ff0000'>假</text>";
  const std::vector<markup::Piece> pieces = markup::parse(targetName(name, 2, false));
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].text, name + "（2区）");
}

TEST_F(RaiseArmyQueryTexts, DetailOfTheOwnServerShowsNoRangeAndItsOwnColours) {
  const QueryInfo info{Rank(2), "慕容知远", 16620, {}};
  // The reach is passed as outside here too, but for the own server it must have no effect: no
  // range note, and label and value share one colour.
  const DetailLines own = detailLines(info, "240001", true, Reach::outside);
  EXPECT_EQ(own.name, "<text size = 20 color = '8cebff' isFull = 1>慕容知远（240001）</text>");
  EXPECT_EQ(
      own.rank,
      "<text size = 22 color = '8cebff' isFull = 1>活动排名:</text><text size = 22 color = '8cebff' isFull = "
      "1>2</text>");
  EXPECT_EQ(
      own.power,
      "<text size = 22 color = '8cebff' isFull = 1>军力:</text><text size = 22 color = '8cebff' isFull = "
      "1>16620</text>");
  // For another server the label keeps the colour of the name, while the value of the rank takes
  // the colour of the reach and the power has its own.
  const DetailLines other = detailLines(info, "240001", false, Reach::outside);
  EXPECT_EQ(other.name, "<text size = 20 color = 'fffef6' isFull = 1>慕容知远（240001）</text>");
  EXPECT_EQ(
      other.rank,
      "<text size = 22 color = 'fffef6' isFull = 1>活动排名:</text><text size = 22 color = 'DF320A' isFull = "
      "1>2（攻击范围外）</text>");
  EXPECT_EQ(
      other.power,
      "<text size = 22 color = 'fffef6' isFull = 1>军力:</text><text size = 22 color = '6cff00' isFull = "
      "1>16620</text>");
  EXPECT_EQ(
      detailLines({Rank::from("10000+"), "叶知远", 0, {}}, "240014", false, Reach::within).rank,
      "<text size = 22 color = 'fffef6' isFull = 1>活动排名:</text><text size = 22 color = '2dbf00' isFull = "
      "1>未进榜（攻击范围内）</text>");
}

TEST_F(RaiseArmyQueryTexts, DefenceMessageNamesTheWeaponAndWhatTheShotCost) {
  struct Case {
    int generalID;
    bool isSpecial;
    std::string up, down;
  };
  // Hit and miss are each tried with both weapons. A generalID of 0 means a miss and costs
  // nothing; otherwise the loss is the power of the general hit, 60 for 3 and 10 for 1.
  const Case cases[] = {
      {0, false, "气势汹汹，携炮进攻，奈何准心偏离，<text size = 24 color = '6cff00'>未击中我方将领。</text>",
       "<text size = 24 color = '6cff00' isFull = 1>损失军力×0</text>"},
      {0, true,
       "气势汹汹，携【神威大炮】进攻，奈何准心偏离，<text size = 24 color = '6cff00'>未击中我方将领。</text>",
       "<text size = 24 color = '6cff00' isFull = 1>损失军力×0</text>"},
      {3, true, "来势汹汹,使用【神威大炮】击杀<text size = 24 color = 'DF320A'>我方将领：相×1</text>",
       "<text size = 24 color = 'DF320A' isFull = 1>损失军力×60</text>"},
      {1, false, "来势汹汹,使用炮击杀<text size = 24 color = 'DF320A'>我方将领：兵×1</text>",
       "<text size = 24 color = 'DF320A' isFull = 1>损失军力×10</text>"},
  };
  for (const Case& each : cases) {
    const DefendRow row{"裴清和", {240007, 8}, 0, each.generalID, each.isSpecial};
    // The weapon name passed in appears only for a special shot; an ordinary one has its own fixed
    // wording.
    const DefenceLines lines = defenceLines(row, generals, "神威大炮");
    EXPECT_EQ(lines.up, each.up) << each.generalID << each.isSpecial;
    EXPECT_EQ(lines.down, each.down) << each.generalID << each.isSpecial;
  }
}

// Unlike targetRank, the label lies inside the coloured part here, so the whole line changes
// colour with the reach.
TEST_F(RaiseArmyQueryTexts, EnemyRankIsOneColouredLine) {
  EXPECT_EQ(enemyRank(Rank(8), Reach::within),
            "<text size = 24 color = '2dbf00' isFull = 1>活动排名:8（攻击范围内）</text>");
  EXPECT_EQ(enemyRank(Rank::from("10000+"), Reach::outside),
            "<text size = 24 color = 'DF320A' isFull = 1>活动排名:未进榜（攻击范围外）</text>");
}

}  // namespace
}  // namespace raiseArmy
