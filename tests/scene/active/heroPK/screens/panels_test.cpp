/*
 * Checks the sizes and positions that the hero PK panels lay out. The tier and server tests walk
 * to their panels by taps, while the list test opens the awards panel directly on a model whose
 * exchange rows it has filled up to nine. Nodes are then found among what is in sight, by text or
 * tag, and measured.
 */
#include "drive/screen.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "support/gameTest.hpp"

namespace {

using HeroPanels = GameTest;

// Returns the first match in the order of sights, or an empty node when nothing in sight has the
// tag, so test the result before reading from it.
Node tagged(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

Node texted(std::string_view text) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == text) return sight.node;
  }
  return {};
}

TEST_F(HeroPanels, ATierCardHoldsALineOfIcons130ApartIn265) {
  walk(R"(login
          phase running
          tap "枭雄争霸"
          tap "活动奖励"
          expect text "冠军")");
  // The label's own piece, in the card's label holder.
  const Node card = texted("冠军").parent().parent().parent();
  // The climb of three parents from the label has to end on the card; this shows that it did
  // before anything is measured.
  ASSERT_TRUE(card.f("_imgBg"));
  EXPECT_EQ(card.f("_imgBg").height(), 265);
  const std::vector<Node> icons = card.f("_gAwards").children().front().children();
  ASSERT_EQ(icons.size(), 5U);
  EXPECT_DOUBLE_EQ(icons[1].x() - icons[0].x(), 130);
}

// Nine rows make three lines of cards, which the tall list shows whole.
TEST_F(HeroPanels, TheListFillsTheTallFrameSoThreeLinesOfCardsShowWhole) {
  walk("login\nphase running");
  const auto model = std::make_shared<heroPK::HeroPKViewModel>();
  model->reqEnter({}, [](const Value&) {});
  walk("wait 100");
  std::vector<heroPK::ExchangeRow>& rows = model->config.exchange;
  ASSERT_FALSE(rows.empty());
  // Sizes 3, 4 and 5 copy rows 0, 1 and 2, and so on round. The copies take new ids from 100 up.
  for (int id = 100; rows.size() < 9; ++id) {
    heroPK::ExchangeRow row = rows[rows.size() % 3];
    row.exchangeID = id;
    rows.push_back(row);
  }
  ASSERT_TRUE(heroPK::openPanel("awards", {.parent = stage(), .model = model}));
  walk(R"(wait 300
          tap "积分兑换"
          expect text "活动积分："
          wait 300
          shot awards-exchange-list.png)");
  const Node points = tagged("_txtPoints");
  ASSERT_TRUE(points);
  // The list is looked up beside the points label, since both hang under one parent.
  const ScrollView list = points.parent().f("_scroll").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{690, 1105}));
  const Bounds window = list.contentBounds(), frame = tagged("_imgFrame").contentBounds();
  EXPECT_NEAR(window.xMin + window.width() / 2, 375, 1) << "centred on the screen";
  EXPECT_GE(window.yMin, frame.yMin);
  EXPECT_LE(window.yMax, frame.yMax);
  std::vector<Bounds> buttons;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == "兑换") buttons.push_back(sight.node.contentBounds());
  }
  // Demands nine buttons first, because the loop below would pass on an empty list.
  ASSERT_EQ(buttons.size(), 9U);
  for (const Bounds& button : buttons) {
    EXPECT_GE(button.yMin, window.yMin);
    EXPECT_LE(button.yMax, window.yMax) << "the third line whole";
  }
}

TEST_F(HeroPanels, TheServersStandFrom30BelowTheTopOfTheirList) {
  walk(R"(login
          phase preview
          tap "枭雄争霸"
          tap "参赛区服"
          expect text "1-8区")");
  const Node line = texted("1-8区");
  ASSERT_TRUE(line);
  // Measured in the parent's own space, so the panel's place on the screen does not matter.
  EXPECT_DOUBLE_EQ(line.boundsInParent().yMin, 30);
}

}  // namespace
