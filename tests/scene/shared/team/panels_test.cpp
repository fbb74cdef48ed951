#include "cUI/gColor.hpp"
#include "drive/screen.hpp"
#include "platform/display/text.hpp"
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

// The front-most node with the tag.
Node front(std::string_view tag) {
  Node found;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) found = sight.node;
  }
  return found;
}

bool liesIn(Node node, Node ancestor) {
  for (Node up = node; up; up = up.parent()) {
    if (up == ancestor) return true;
  }
  return false;
}

// The server picker's rows, in order: each row's caption stands on its button.
std::vector<Row> areaRows() {
  std::vector<Row> rows;
  const Node list = front("_listAreas");
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text.empty() || !liesIn(sight.node, list)) continue;
    const Node row = sight.node.parent();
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

struct Measure {
  const char* tag;
  Size size;
};

// A mahjong panel: the common frame of its height, centred on the screen, with its title on the frame's bar.
struct Panel {
  const char* name;
  const char* title;
  double height;
  std::vector<Measure> sizes;
  std::vector<std::pair<const char*, double>> fonts;
};

// The front-most node that shows the text, a caption painted on a stand-in picture too.
Node frontText(std::string_view text) {
  Node found;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text == text) found = sight.node;
  }
  return found;
}

void expectNear(Point point, Point expected, const char* what) {
  EXPECT_NEAR(point.x, expected.x, 1e-6) << what;
  EXPECT_NEAR(point.y, expected.y, 1e-6) << what;
}

void expectPanel(const Panel& panel) {
  SCOPED_TRACE(panel.name);
  const Bounds frame = front("imgBg").contentBounds();
  EXPECT_NEAR(frame.width(), 704, 1e-6);
  EXPECT_NEAR(frame.height(), panel.height, 1e-6);
  expectNear(frame.centre(), {_MW, _MH}, "frame");
  expectNear(frontText(panel.title).contentBounds().centre(), front("imgTitleBg").contentBounds().centre(),
             "title");
  const Bounds close = front("btnClose").contentBounds();
  EXPECT_NEAR(close.width(), 100, 1e-6);
  EXPECT_NEAR(close.height(), 62, 1e-6);
  for (const auto& [tag, size] : panel.sizes) {
    SCOPED_TRACE(tag);
    const Bounds bounds = front(tag).contentBounds();
    EXPECT_NEAR(bounds.width(), size.width, 1e-6);
    EXPECT_NEAR(bounds.height(), size.height, 1e-6);
  }
  for (const auto& [tag, font] : panel.fonts) EXPECT_EQ(front(tag).as<Text>().style().size, font) << tag;
}

const Size prefabButton{166, 73};

// The mahjong's team panels at their own sizes in the common frames: smaller type, a short server picker.
TEST_F(TeamPanels, MahjongPanelsHaveTheirOwnSizes) {
  walk("login\nphase preview mahjong\nwait 500\nopen active.mahjongView\nwait 500\ntap btnClose\nwait 500");
  walk("tap _btnSearch\nwait 500\ntap _btnAreas\nwait 300");
  expectPanel({"search form",
               "查找队伍",
               426,
               {{"_imgPanel", {668, 228}},
                {"_imgCaptain", {319, 40}},
                {"_inputCaptain", {289, 34}},
                {"_imgArea", {132, 40}},
                {"_btnAreas", {41, 42}},
                {"_imgAreas", {138, 142}},
                {"_listAreas", {138, 141}},
                {"_btnQuery", prefabButton},
                {"_btnCancel", prefabButton}},
               {{"_txtArea", 24}}});
  EXPECT_EQ(front("_txtArea").as<Text>().style().color, gColor::gray);
  const std::vector<drive::Sight> sights = drive::sights();
  const auto holder = std::ranges::find(sights, "请输入队长编号", &drive::Sight::text);
  ASSERT_NE(holder, sights.end());
  EXPECT_EQ(holder->node.as<Text>().style().size, 24);

  // A tap on the mask beside the form shuts the server list, and the form stays.
  walk("tap 375 200\nwait 300\nexpect tag _inputCaptain");
  EXPECT_FALSE(front("_gAreas").isVisible());

  // The rows are buttons: the one tapped is the server searched in.
  walk(
      "tap _btnAreas\nwait 300\ntap \"2区\"\nwait 300\nexpect text \"2区\"\ntap _inputCaptain\ntype "
      "\"41010\"\nsubmit\ntap _btnQuery\nwait 500\n"
      "expect sent 310002_GC {\"teamLeader\": 41010, \"teamLeaderAreaType\": 2}");
  EXPECT_FALSE(front("_gAreas").isVisible());

  // The card stands where the form does, over its banner and close button.
  const char* const lines[] = {"_txtName", "_txtCount", "_txtCaptain", "_txtNumber", "_txtScore"};
  Panel card{"team card", "队伍信息", 426, {{"_imgPanel", {668, 230}}, {"_btnApply", prefabButton}}, {}};
  for (const char* line : lines) card.fonts.emplace_back(line, 22);
  expectPanel(card);
  for (size_t line = 1; line < std::size(lines); ++line) {
    EXPECT_NEAR(front(lines[line]).y() - front(lines[line - 1]).y(), 34, 1e-6) << lines[line];
  }

  walk("tap btnClose\nwait 400\ntap _btnCancel\nwait 400\ntap _btnCreate\nwait 500");
  expectPanel({"create panel",
               "创建队伍",
               426,
               {{"_imgPanel", {668, 230}},
                {"_imgName", {504, 68}},
                {"_inputName", {438, 43}},
                {"_btnOk", prefabButton},
                {"_btnCancel", prefabButton}},
               {{"_txtRandom", 24}}});

  walk(
      "tap _inputName\ntype \"雀友会\"\nsubmit\ntap _btnOk\nwait 300\ntap \"确定\"\nwait 800\ntap 375 "
      "300\nwait 500\n"
      "tap _btnApply\nwait 500");
  expectPanel({"applicant list",
               "入队申请",
               1166,
               {{"_imgPanel", {668, 876}}, {"_list", {650, 847}}, {"_btnRefuseAll", prefabButton}},
               {}});
  double firstRow = 1e9;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text.starts_with("昵称："))
      firstRow = std::min(firstRow, sight.node.parent().contentBounds().yMin);
  }
  EXPECT_NEAR(firstRow - front("_list").contentBounds().yMin, 20, 1e-6);
  walk("tap btnClose\nwait 500\nexpect no text \"申请人数：\"");
}

}  // namespace
