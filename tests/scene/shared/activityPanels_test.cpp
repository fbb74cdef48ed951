/*
 * Exercises the panels that activity screens share. Rules that need no screen, such as sorting,
 * captions and medal choice, are called directly and their results compared. The other cases open
 * a panel and run a walk script that waits, taps and looks for text; those that open a dialog log
 * in first. An expect sees the screen as the steps before it left it, so the order of steps and
 * the waits between them matter.
 */
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "platform/display/font.hpp"
#include "platform/display/text.hpp"
#include "scene/shared/details/awardGain.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "scene/shared/missions/missionBook.hpp"
#include "scene/shared/missions/missionPanel.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "scene/shared/rankPopup/rankPopup.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using ActivityPanels = GameTest;

// Claimable tasks sort first, then unfinished ones, then finished ones. Task 4 has progress 3 and
// level 1 claimed, so level 2, which needs 2, can be taken; tasks 2 and 3 still lack progress;
// task 1 has claimed its only level.
TEST_F(ActivityPanels, MissionsSortByStandingAndCreditEveryClaimedLevel) {
  const auto states = [](const char* json) { return Value::fromJson(json).rows<missions::State>(); };
  const auto tasks = Value::fromJson(R"([[1, [[1, 5, 1]]], [2, [[1, 0, 1]]], [3, [[1, 5, 1], [2, 9, 1]]],
      [4, [[1, 1, [[1, 52, 0, 1]]], [2, 2, [[1, 52, 0, 2]]], [3, 3, [[1, 52, 0, 4]]]]]])")
                         .rows<missions::Task>();
  missions::Book book(tasks);
  book.replaceStates(states("[[1, 5, 1], [3, 8, 1], [4, 3, 1]]"));
  std::vector<int> order;
  for (const missions::Task& task : book.sortMission()) order.push_back(task.id);
  EXPECT_EQ(order, (std::vector{4, 2, 3, 1}));
  EXPECT_EQ(book.canGetMission(), 1);
  EXPECT_EQ(book.getCurLevel(tasks[2]).need, 9);

  // Only tasks that had a state and whose claimed level moved; never past the last level.
  EXPECT_EQ(book.claimTotals(states("[[4, 3, 3], [99, 1, 1], [2, 1, 1], [1, 5, 1], [3, 9, 5]]")),
            (std::vector<missions::TaskTotal>{{4, 6}, {3, 1}}));
  // claimTotals left the book as it was, so storing the same move still pays levels 2 and 3 of
  // task 4: 2 + 4 = 6. Task 99 is unknown and adds nothing.
  EXPECT_EQ(book.storeClaims(states("[[4, 3, 3], [99, 1, 1]]")), 6);
  EXPECT_EQ(book.getCurLevel(tasks[3]).level, 3);
  EXPECT_EQ(book.canGetMission(), 0);

  // Amounts from a damaged table hold their sum at the top of the range.
  missions::Book rich(Value::fromJson(R"([[5, [[1, 1, 9223372036854775807], [2, 2, 9223372036854775807]]]])")
                          .rows<missions::Task>());
  // Claimed level 0 puts both levels into the jump to 2. Each amount is already the int64_t
  // maximum, so plain addition would overflow.
  rich.replaceStates(states("[[5, 0, 0]]"));
  EXPECT_EQ(rich.claimTotals(states("[[5, 2, 2]]")),
            (std::vector<missions::TaskTotal>{{5, std::numeric_limits<int64_t>::max()}}));
  EXPECT_EQ(rich.storeClaims(states("[[5, 2, 2]]")), std::numeric_limits<int64_t>::max());
}

// Opening the panel is enough to write seenFor into the slot, as no step comes before that check.
// The claim callback only keeps the Claim, so the test can answer it after the tap.
TEST_F(ActivityPanels, TheMissionPanelMarksItsInstanceSeenAndFloatsAtARow) {
  walk("login");
  const storageData::Slot<int64_t> seen{storageData::tUserPerData, {"panelTest", "mission"}};
  missions::Book book(
      Value::fromJson("[[1, [[1, 5, 1], [2, 9, 3]]], [2, [[1, 5, 1]]]]").rows<missions::Task>());
  book.replaceStates(Value::fromJson("[[1, 6, 0]]").rows<missions::State>());
  std::optional<missions::Claim> pressed;
  missions::showMissionPanel({.book = book,
                              .header = [] { return std::string("次数：1"); },
                              .showAward = [](Prefab, const missions::Level&) {},
                              .claim = [&pressed](const missions::Claim& claim) { pressed = claim; },
                              .seenMark = &seen,
                              .seenFor = 4242});
  EXPECT_EQ(seen.get(), 4242);
  walk("wait 300\ntap _btnGet");
  ASSERT_TRUE(pressed.has_value());
  EXPECT_EQ(pressed->taskID, 1);
  // The panel is still open when the answer comes. Row 1 floats its text; 7 matches no row, and
  // the call must show nothing.
  pressed->floatAtRow(1, "升堂次数+3");
  pressed->floatAtRow(7, "无此任务");
  walk(R"(wait 100
          expect text "升堂次数+3"
          expect no text "无此任务")");
}

// The start lies 90 seconds ahead, so the countdown reads 00:01:30; it is checked ahead of the
// first wait because it runs down.
TEST_F(ActivityPanels, ACrossServerActivityNamesItsServers) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  details::showDetailPanel(
      {.time = {.aStart = now + 90, .aEnd = now + 900, .iEnd = now + 999, .pStart = 10, .pEnd = 22},
       .showsHours = true,
       .countdown = {.toStart = "活动开始倒计时"},
       .areas = {1, 2, 3, 4, 5},
       .tabs = {{"联盟奖励"}}});
  walk(R"(expect text "活动开始倒计时：00:01:30"
          expect text "活动时间：10:00-22:00"
          wait 400
          shot details-areas.png
          tap "参赛区服")");
  // A name that looks like markup has to show as typed, and 120000 is shortened to 12万, as 万 is
  // ten thousand.
  rankPopup::showPersonalRank(
      {.scoreName = "总资金", .rows = {{"<text>甲", 7, 120000, 3}}, .showsAreas = true});
  walk(R"(wait 400
          expect text "<text>甲"
          expect text "12万"
          expect no text "暂无玩家排名信息"
          shot ranks-areas.png)");
}

TEST_F(ActivityPanels, TheRuleLinkFollowsTheSummaryAsItIsWrapped) {
  walk("login");
  // Lines full to the edge, then a closing mark, which takes the last character down with it. Six lines
  // run past the text window, which scrolls to the link.
  const int perLine = static_cast<int>(500 / font::advance(U'一', 22));
  std::string summary;
  // The cast drops the part of a character that would not fit: with an advance of 22, 500 / 22
  // gives 22 to a line and 110 in five lines. The sixth line then holds 一。
  for (int index = 0; index < 5 * perLine; ++index) summary += "一";
  Node root;
  const int64_t now = timelib::getCurTime();
  details::showDetailPanel({.time = {.aEnd = now + 900, .iEnd = now + 999},
                            .summary = summary + "。",
                            .tabs = {{"联盟奖励"}},
                            .onOpen = [&](const details::Host& host) { root = host.root; }});
  walk("wait 400");
  const Prefab dialog = root.as<Prefab>();
  const Node text = dialog["_rtxtRuleValue"], link = dialog["_gRuleLink"];
  // The link begins 20 past the width of the two characters on the last line, with half a unit
  // left for rounding.
  EXPECT_NEAR(link.x(), text.x() + font::textWidth("一。", 22) + 20, 0.5);
  EXPECT_GT(link.y(), text.boundsInParent().yMax - font::lineHeight(22));
  EXPECT_LT(link.y(), text.boundsInParent().yMax);
  walk(R"(drag 375 320 375 120
          wait 600
          tap "详细规则"
          wait 500
          expect text "规则说明")");
}

// Each press of back may close one layer. After the first the rank text is gone while the dialog's
// tab is still there; the second takes the dialog.
TEST_F(ActivityPanels, TheBackKeyClosesTheRankPopupBeforeTheDialogBeneath) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  details::showDetailPanel({.backIndex = backIndex::detail,
                            .time = {.aEnd = now + 900, .iEnd = now + 999},
                            .tabs = {{"联盟奖励"}}});
  walk("wait 400");
  rankPopup::showPersonalRank({.scoreName = "总资金", .rows = {{"甲", 7, 120000, 3}}});
  walk(R"(wait 400
          expect text "12万"
          back
          wait 500
          expect no text "12万"
          expect text "联盟奖励"
          back
          wait 500
          expect no text "联盟奖励")");
}

// The empty-list line keeps the plain text colour in the shared layouts; the summit's own is yellow.
TEST_F(ActivityPanels, TheEmptyRankLineTakesItsLayoutsColour) {
  const struct {
    const char* module;
    const char* builder;
    const char* text;
    Color color;
  } cases[] = {
      {"shared.rankPopupFabs", "createRankPersonal", "暂无玩家排名信息", defaultTextColor},
      {"shared.rankPopupFabs", "createRankArea", "暂无玩家排名信息", defaultTextColor},
      {"active.deadRisingView.defendMapViewFabs", "createRankPlayers", "暂无玩家排名信息", defaultTextColor},
      {"active.summitView.summitViewFabs", "createRankItemView", "暂无榜单数据", gColor::yellow},
      {"active.summitView.summitViewFabs", "createRankItemViewArea", "暂无榜单数据", gColor::yellow},
  };
  for (const auto& layout : cases) {
    const Text tip = gFabsMgr(layout.module).create(layout.builder).label("_txtNoPlayerTip");
    EXPECT_EQ(tip.text(), layout.text) << layout.builder;
    EXPECT_EQ(tip.fillColor(), layout.color) << layout.builder;
  }
}

TEST_F(ActivityPanels, RankTitlesFollowTheirRule) {
  using enum details::RankRule;
  // A range of places maps to medal 1 to 3, or 0 for none. byFirst looks at the first place (3~5
  // gives 3), byLast at the last (1~3 gives 3), and byExact wants a single place, so 1~3 gives 0.
  // byUpper gives 2 for 1~2 but 0 for 2~3.
  const struct {
    int first, last;
    details::RankRule rule;
    int medal;
  } cases[] = {{1, 1, byUpper, 1},  {1, 2, byUpper, 2}, {3, 3, byUpper, 3}, {2, 3, byUpper, 0},
               {4, 10, byUpper, 0}, {2, 2, byExact, 2}, {1, 3, byExact, 0}, {3, 5, byFirst, 3},
               {4, 5, byFirst, 0},  {1, 3, byLast, 3},  {4, 4, byLast, 0},  {1, 1, tier, 0}};
  for (const auto& [first, last, rule, medal] : cases) {
    EXPECT_EQ(details::medalOf(first, last, rule), medal) << first << "~" << last;
  }
}

// The number's meaning depends on the kind: for areaSide 1 is the winning side and 2 the losing
// one, for the place kinds it is the rank. With allianceNamed the given name replaces the rank.
TEST_F(ActivityPanels, AnAwardGainNamesWhatWasWon) {
  using enum details::GainKind;
  EXPECT_EQ(details::gainCaption(areaSide, 1), "获胜区奖励");
  EXPECT_EQ(details::gainCaption(areaSide, 2), "战败区奖励");
  EXPECT_EQ(details::gainCaption(place, 3), "恭喜大人获得第3名");
  EXPECT_EQ(details::gainCaption(areaPlace, 2), "恭喜大人所在区服获得第2名");
  EXPECT_EQ(details::gainCaption(alliancePlace, 5), "恭喜大人所在联盟获得第5名");
  EXPECT_EQ(details::gainCaption(allianceNamed, 1, "冠军"), "恭喜大人所在联盟获得冠军");
  EXPECT_EQ(details::gainCaption(tier, 2), "恭喜大人获得第2档奖励");
}

// Four servers fit a limit of 4 labels and a fifth causes the cut. full keeps the whole list, with
// consecutive numbers folded into a range.
TEST_F(ActivityPanels, AServerLineIsCutByCountOrByWidth) {
  walk("login");
  const std::vector<int64_t> four{1, 2, 3, 4}, five{1, 2, 3, 4, 5};
  EXPECT_FALSE(packs::cutServers(four, {.labels = 4}).isCut);
  const packs::ServerLineText cut = packs::cutServers(five, {.labels = 4});
  EXPECT_TRUE(cut.isCut);
  EXPECT_TRUE(cut.shown.ends_with("...")) << cut.shown;
  EXPECT_EQ(cut.full, "1-5区");
  std::vector<int64_t> many;
  // Odd numbers only, 20 of them up to 39, so nothing folds into a range and the line is too long
  // for a width of 200.
  for (int64_t area = 1; area <= 40; area += 2) many.push_back(area);
  EXPECT_TRUE(packs::cutServers(many, {.width = 200}).isCut);
  EXPECT_FALSE(packs::cutServers(many, {.width = 5000}).isCut);
}

TEST_F(ActivityPanels, ThePacksServerListFillsItsOwnFrameUnderItsOwnTitle) {
  walk("login");
  std::vector<int64_t> areas;
  for (int64_t area = 1; area <= 400; area += 2) areas.push_back(area);
  stage()
      .add(packs::createServerLine(stage(), areas, 220,
                                   gNewUI::battlefieldAreas("assets/image/scene2/luckyBuy/cn_areas.png")))
      .at(60, 300);
  walk("tap \"查看更多\"\nwait 400\nexpect text \"锦鲤区服\"\nshot packServers.png");
  const Popup popup = stage().children().back().as<Popup>();
  const OldBox box = popup.content().children().front().as<OldBox>();
  const ScrollView list = box.f("list").as<ScrollView>();
  ASSERT_TRUE(list);
  EXPECT_EQ(Size(list.width(), list.height()), (Size{640, 475}));
  const Bounds frame = box.imgBg().contentBounds(), window = list.contentBounds();
  EXPECT_EQ(frame.width(), 709 + 15);
  EXPECT_GT(window.yMin, frame.yMin + 60) << "below the title";
  EXPECT_LT(window.yMax, frame.yMax) << "within the frame";
  // The lines break between servers only: "117、119" never reads "117、1" over "19".
  std::vector<std::string> lines;
  for (const Node item : list.children()) {
    if (!item.text().empty()) lines.push_back(item.text());
  }
  ASSERT_GT(lines.size(), 2u);
  for (size_t index = 0; index < lines.size(); ++index) {
    // The separator stays at the end of the line before a break, so each line but the last ends
    // with it and none begins with it.
    EXPECT_FALSE(lines[index].starts_with("、")) << lines[index];
    if (index + 1 < lines.size()) EXPECT_TRUE(lines[index].ends_with("、")) << lines[index];
  }
  EXPECT_TRUE(lines.back().ends_with("399区")) << lines.back();
  walk("tap btnClose\nwait 400");
  EXPECT_FALSE(popup);
}

// Rows count from 1 and take 30 + 10 each. Row 4 ends at 4 × 40 = 160, past 152, though without
// its gap it would end at 150 and fit. Scrolled by -40 it ends at 120; row 2 scrolled by -80
// starts at -40.
TEST_F(ActivityPanels, APinnedLineShowsWhileItsOwnIsOutOfSight) {
  const rankStrip::Pin pin{.rowHeight = 30, .gap = 10, .window = 152};
  EXPECT_FALSE(rankStrip::isOutOfSight(3, 0, pin));  // its bottom at 120
  EXPECT_TRUE(rankStrip::isOutOfSight(4, 0, pin));   // at 160, under the window
  EXPECT_FALSE(rankStrip::isOutOfSight(4, -40, pin));
  EXPECT_TRUE(rankStrip::isOutOfSight(2, -80, pin));  // scrolled past the top
}

TEST_F(ActivityPanels, ATickerComesInAgainOnceItsLastNoticeHasPassed) {
  const Node window = newGroup(stage());
  std::vector<double> starts;
  // Records where the ticker places a notice and reports a width of 100, from which the next place
  // follows: 750 + 100 + 60 = 910.
  const auto add = [&starts](Node line, double x, int) {
    starts.push_back(x);
    line.add(newGroup());
    return 100.0;
  };
  const ticker::Ticker ticker = ticker::runTicker(window, 2, add, {.start = 750, .gap = 60});
  EXPECT_EQ(starts, (std::vector<double>{750, 910}));
  walk("wait 100");
  EXPECT_LT(ticker.line().x(), 0);
  // One unit is left before the line has passed. It then starts again near 0, and the -20 allows
  // for its movement during the wait.
  ticker.line().setX(-1069);  // the line is 750 + 2 × 160 long
  walk("wait 100");
  EXPECT_GT(ticker.line().x(), -20);
  // A line that starts in sight at the left comes round again from the right edge.
  const ticker::Ticker inSight = ticker::runTicker(window, 2, add, {.start = 0, .gap = 60, .restart = 750});
  // The line is 2 × 160 = 320 long, so -319 is again one short. restart sends it to 750 and not to
  // 0, where it began.
  inSight.line().setX(-319);
  walk("wait 100");
  EXPECT_GT(inSight.line().x(), 730);
  EXPECT_LT(inSight.line().x(), 750);
}

// The award is put on the dialog's root, so onOpen must have run first. The tap is a point, not a
// button: touching the screen there closes the award.
TEST_F(ActivityPanels, AnAwardGainOverADialogClosesOnATap) {
  walk("login");
  Node root;
  const int64_t now = timelib::getCurTime();
  details::showDetailPanel({.time = {.aEnd = now + 900, .iEnd = now + 999},
                            .tabs = {{"联盟奖励"}},
                            .onOpen = [&](const details::Host& host) { root = host.root; }});
  walk("wait 400");
  details::showAwardGain(root, {Award::gold(300)}, details::GainKind::tier, 2);
  walk(R"(wait 2500
          expect text "恭喜大人获得第2档奖励"
          tap 375 200
          wait 400
          expect no text "恭喜大人获得第2档奖励")");
}

}  // namespace
