#include "drive/screen.hpp"
#include "support/gameTest.hpp"

namespace {

using TeamPanels = GameTest;

// The dim of the front-most pop-up.
double frontMask() {
  double alpha = -1;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.node.width() == 3 * _W) alpha = sight.node.alpha();
  }
  return alpha;
}

struct Row {
  Bounds button;
  double top;
};

// The server picker's rows, in order; the picker's own caption aside.
std::vector<Row> areaRows() {
  std::vector<Row> rows;
  for (const drive::Sight& sight : drive::sights()) {
    const Node row = sight.node.parent();
    if (sight.tag != "_txtArea" || row.numChildren() != 3) continue;
    rows.push_back({row.children().front().contentBounds(), row.contentBounds().yMin});
  }
  return rows;
}

struct Look {
  double mask, cardMask, rowGap;
  Size button;
};

struct Journey {
  const char* name;
  const char* toNoTeam;
  const char* captain;
  Look look;
};

// The mahjong's panels dim at 0.4 and list servers 58 apart on 138 x 58 buttons; the horse race keeps the
// kit's own look: 0.5, a card over a clear mask, 50 apart on 134 x 46.
TEST_F(TeamPanels, EachActivityDimsAndListsServersItsOwnWay) {
  const Journey journeys[] = {
      {"mahjong",
       "phase preview mahjong\nwait 500\nopen active.mahjongView\nwait 500\ntap btnClose\nwait 500",
       "41080",
       {0.4, 0.4, 58, {138, 58}}},
      {"horse race", "open active.areaHorseRaceView\nwait 500", "52001", {0.5, 0.01, 50, {134, 46}}},
  };
  for (const Journey& journey : journeys) {
    SCOPED_TRACE(journey.name);
    walk(std::string("login\n") + journey.toNoTeam);
    walk("tap _btnCreate\nwait 500");
    EXPECT_DOUBLE_EQ(frontMask(), journey.look.mask);
    walk("tap _btnCancel\nwait 500\ntap _btnSearch\nwait 500");
    EXPECT_DOUBLE_EQ(frontMask(), journey.look.mask);

    walk("tap _btnAreas\nwait 300");
    const std::vector<Row> rows = areaRows();
    ASSERT_GE(rows.size(), 2U);
    EXPECT_NEAR(rows[1].top - rows[0].top, journey.look.rowGap, 1e-6);
    EXPECT_NEAR(rows[0].button.width(), journey.look.button.width, 1e-6);
    EXPECT_NEAR(rows[0].button.height(), journey.look.button.height, 1e-6);

    walk(std::string("tap _btnAreas\ntap _inputCaptain\ntype \"") + journey.captain +
         "\"\nsubmit\ntap _btnQuery\nwait 500");
    EXPECT_DOUBLE_EQ(frontMask(), journey.look.cardMask);
  }
}

}  // namespace
