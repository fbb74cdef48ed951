/*
 * Checks the pieces that the contest screens are put together from: the settlement window, the
 * rule texts and their link, the award tiers and the reward reveal. Plain functions are called
 * directly and compared by value, while drawn parts are driven with walk scripts and then read
 * back from their nodes or from drive::sights(). The rule rows depend on shared state, namely the
 * player model and the sutraConfig table, so the order of writes inside that test matters. Tests
 * that draw awards or open a reveal run the login walk first.
 */
#include "cUI/prefab.hpp"
#include "data/clientData.hpp"
#include "data/serverData.hpp"
#include "drive/screen.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/rewardReveal.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/shared/contest/contestConfig.hpp"
#include "scene/shared/contest/contestRules.hpp"
#include "scene/shared/contest/ruleLink.hpp"
#include "scene/shared/contest/tierLists.hpp"
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

namespace {

using namespace contest;
using ContestDetails = GameTest;

// The rank panels and the contest list's dots settle from the end of play to the settlement's own end, even
// where that outlasts the end of claiming; the list keeps the dot it raised for it to that end's second.
TEST_F(ContestDetails, TheSettlementRunsToItsOwnEnd) {
  // The settlement lasts from aEnd for computeTime, so it ends at 300 + 500 = 800, well past iEnd
  // at 400. The rows at 400 and 401 would fail if iEnd cut it short.
  const ActivityTime run{.iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  struct Row {
    int64_t now;
    // The two flags differ only at 800, the closing second, which counts only with
    // LastSecond::included.
    bool isSettling, isSettlingThroughEnd;
  };
  for (const Row& row : {Row{299, false, false},
                         {300, true, true},
                         {399, true, true},
                         {400, true, true},
                         {401, true, true},
                         {799, true, true},
                         {800, false, true},
                         {801, false, false}}) {
    EXPECT_EQ(isSettlingAt(run, row.now), row.isSettling) << row.now;
    EXPECT_EQ(isSettlingAt(run, row.now, LastSecond::included), row.isSettlingThroughEnd) << row.now;
  }
}

TEST_F(ContestDetails, RuleRowsFollowTheContestAndTheSwitches) {
  // A reference into the shared model: contestRules isn't given the player, yet the writes below
  // change what it returns.
  PlayerData& player = userModel::data();
  player.areaPropName = "凭证";
  const auto count = [](int type) { return contestRules(type, false, noOutNumber).size(); };
  const auto says = [](const RuleRow& row, const char* part) { return stringUtil::contains(row.text, part); };
  serverData::setTable("sutraConfig", Value::fromJson("[[], [1]]"));
  // The first pair fixes the element type as int and unsigned, so the counts compare with size()
  // without mixing signs. Type 0 must give an empty list, so rows may be indexed only for a type
  // known to have some.
  for (const auto& [type, rows] : {std::pair{1, 3u},
                                   {212, 3},
                                   {409, 8},
                                   {11, 4},
                                   {221, 2},
                                   {223, 7},
                                   {224, 3},
                                   {441, 2},
                                   {442, 3},
                                   {443, 7},
                                   {0, 0}})
    EXPECT_EQ(count(type), rows) << type;
  // The name in the brackets is the areaPropName set above. The second argument alone decides
  // whether the row speaks of 区服.
  EXPECT_TRUE(says(contestRules(440, false, noOutNumber)[0], "【凭证】"));
  EXPECT_FALSE(says(contestRules(440, false, noOutNumber)[0], "区服"));
  EXPECT_TRUE(says(contestRules(440, true, noOutNumber)[0], "区服"));
  // The one-key pause is in hours and keeps its fraction.
  walk(R"(set player {"oneKeyLimitTime": 1.5})");
  // Cutting 1.5 to a whole number would print 1小时 and fail the match below.
  const RuleTexts withPause = contestRules(409, false, noOutNumber);
  EXPECT_TRUE(std::ranges::any_of(
      withPause, [&](const RuleRow& row) { return says(row, "衙门冲榜结束前1.5小时，一键缉拿暂停使用。"); }));

  // The table and the three switches change together, so the new counts show their joint effect:
  // type 11 grows from 4 rows to 5, type 224 from 3 to 4 and type 442 from 3 to 6.
  serverData::setTable("sutraConfig", Value::fromJson("[[], [2]]"));
  player.isOpenWifeBook = player.isOpenMvpVote = player.isOpenProtect = Switch::on;
  for (const auto& [type, rows] : {std::pair{11, 5u}, {224, 4}, {442, 6}, {231, 3}})
    EXPECT_EQ(count(type), rows) << type;
  EXPECT_TRUE(says(contestRules(223, false, 5).back(), "8.同区服的玩家之间可以互相挑战，但只能保护"));
  // Type 443 had 7 rows without a number and now has 10. The size is asserted first because the
  // rows at 7 and 8 are indexed next.
  const RuleTexts yamen = contestRules(443, false, -50);
  ASSERT_EQ(yamen.size(), 10u);
  EXPECT_TRUE(says(yamen[7], "8.活动分数低于-50分"));
  // The printed number is the row's place counted from one, so index 8 starts with "9.". A row put
  // in earlier would shift the numbers after it.
  EXPECT_EQ(yamen[8].text, "9." + clientData::table("tStrMVp")[1].text());
  player.openMvpVoteTuning = Switch::on;
  // With the tuning switch on, the closing row takes its words from entry 4 of the table.
  EXPECT_EQ(contestRules(440, false, noOutNumber).back().text, "4." + clientData::table("tStrMVp")[4].text());
}

// A character is 22 wide and the link 88.
TEST_F(ContestDetails, TheLinkFollowsTheLastLineWhereItFits) {
  const auto linkAfter = [](int characters) {
    std::string text;
    while (characters-- > 0) text += "规";
    return createRulesWithLink({.text = text})["link"].position();
  };
  const Point secondLine = linkAfter(21);
  // Twenty characters take 440, the link starts 20 further at 460 and ends at 548. One more
  // character would push its end to 570, so after 21 it goes to the start of the next line.
  EXPECT_EQ(linkAfter(20), (Point{460, 0}));
  EXPECT_EQ(secondLine.x, 0);
  EXPECT_GT(secondLine.y, 20);
  EXPECT_NEAR(linkAfter(25).y, secondLine.y, 1);
  // Of 25 characters one wraps to the second line, and the link follows it there at 22 + 20 = 42.
  EXPECT_EQ(linkAfter(25).x, 42);
}

TEST_F(ContestDetails, SummitAwardsJoinOnlyTheTiersThatTheyCover) {
  const Award own = Award::gold(1), summit = Award::prop(1);
  // The summit award goes in front of the tier's own. Tiers 2 to 5 and 6 to 9 must stay as they
  // were although 1 to 10 spans their ranks too, so a merge by mere overlap would fail here.
  const AwardTiers merged = withSummitAwards({{1, 1, {own}}, {2, 5, {own}}, {6, 9, {own}}},
                                             {{1, 10, {summit}}, {11, 20, {summit}}});
  EXPECT_EQ(merged[0].rewardFormat, (Awards{summit, own}));
  EXPECT_EQ(merged[1].rewardFormat, Awards{own});
  EXPECT_EQ(merged[2].rewardFormat, Awards{own});
}

// The amounts on the icons of a list, in drawing order.
std::string amountsIn(Node list) {
  std::string amounts;
  for (const drive::Sight& sight : drive::sights()) {
    // The tests use amounts from 901 to 903, so the prefix keeps other texts of the list out.
    if (sight.node.isWithin(list) && sight.node.text().starts_with("90")) amounts += sight.text + " ";
  }
  list.removeSelf();
  return amounts;
}

TEST_F(ContestDetails, TiersArePairedAndRepeatedAsTheirTabAsks) {
  walk("login");
  const auto tier = [](int amount, int positionId = 0) {
    return AwardTier{1, 1, {Award::gold(amount)}, positionId};
  };
  EXPECT_EQ(amountsIn(createRaceTiers({tier(901), tier(902), tier(903)})), "901 902 902 ");
  // The order follows positionId, not the input: 902 with id 1 comes before 901 with id 2. The
  // second tier with id 1, 903, adds no amount.
  EXPECT_EQ(amountsIn(createAllianceTiers({tier(901, 2), tier(902, 1), tier(903, 1)}, {})), "902 901 ");
}

TEST_F(ContestDetails, TheRevealCanBeClosedOnlyOnceItsIconsShow) {
  walk("login");
  // Without awards nothing opens, and the returned handle tests as false.
  EXPECT_FALSE(gUI::showRewardReveal({}, {}));
  const Popup reveal = gUI::showRewardReveal(Awards(7, Award::gold(5)), {.caption = "恭喜大人获得第3名"});
  // The tap and the back key come 600 ms in, before the icons, and must not close the reveal: its
  // caption still has to appear 900 ms later.
  walk("wait 600\ntap 375 200\nback\nwait 300\nexpect no text \"第3名\"");
  // isPlay stays false while the reveal plays and returns to true once the icons show.
  EXPECT_FALSE(userModel::data().isPlay);
  walk("wait 600\nexpect text \"第3名\"\nshot rewardReveal.png");
  EXPECT_TRUE(userModel::data().isPlay);
  const std::vector<Node> icons =
      reveal.content().children().front()["_gIcons"].children().front().children();
  // Seven awards give ten children, which stand in two rows, at 670 and 810.
  ASSERT_EQ(icons.size(), 10u);
  EXPECT_EQ(icons[0].localToContent(), (Point{135, 670}));
  EXPECT_EQ(icons[9].localToContent(), (Point{615, 810}));
  walk("tap 135 670\nwait 200");
  EXPECT_FALSE(reveal);

  const Node dialog = newGroup();
  gUI::showRewardReveal({Award::gold(5)}, {.parent = dialog});
  // The parent goes before the reveal has run its course. isPlay must be true even then, though
  // the reveal never reached its own end.
  dialog.removeSelf();
  EXPECT_TRUE(userModel::data().isPlay);
}

// Past five rows the panel stops growing and its icons scroll, so that the last of forty can be seen.
TEST_F(ContestDetails, ARevealOfManyAwardsScrollsWithinTheScreen) {
  walk("login");
  const Popup reveal = gUI::showRewardReveal(Awards(40, Award::gold(5)), {.caption = "恭喜大人获得第1名"});
  walk("wait 1400");
  const Prefab root = reveal.content().children().front().as<Prefab>();
  // Forty awards would need eight rows of five, but the height counts only five of them: 200 + 610
  // = 810.
  EXPECT_EQ(root["_imgPanel"].height(), 200 + 122 * 5);
  const auto area = root["_gIcons"].children().front().as<ScrollView>();
  ASSERT_EQ(area.height(), 640);
  const std::vector<Node> icons = area.children().front().children();
  ASSERT_EQ(icons.size(), 40u);
  // Before the jump the last icon lies beyond 1334, and after it above 1240, which shows that
  // scrolling is what brings it into view.
  EXPECT_GT(icons.back().localToContent().y, 1334);
  area.jumpTo(area.endPosition());
  walk("wait 100\nshot rewardRevealScrolled.png");
  EXPECT_LT(icons.back().localToContent().y, 600 + 640);
}

}  // namespace
