/*
 * Checks the words and layout numbers behind the clash screens by calling the functions that build
 * them and comparing the results. The first tests pass literal inputs to plain functions and need
 * no session. The ScreenTexts tests log in, enter the activity and hand the filled view model to
 * the text functions, which take coalition and city names from it. Their rows are built by hand,
 * so an expected text rests on two sources, the row and the names that came with the entry. Each
 * test gets a fresh fixture, so a change to the model does not reach the next test.
 */
#include "model/userModel.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/cityMap.hpp"
#include "scene/active/unionClash/screens/cityPopups.hpp"
#include "scene/active/unionClash/screens/mainStrips.hpp"
#include "scene/active/unionClash/screens/naming.hpp"
#include "scene/active/unionClash/screens/noticeStrip.hpp"
#include "scene/active/unionClash/screens/opponentLists.hpp"
#include "scene/active/unionClash/screens/rankLists.hpp"
#include "support/gameTest.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

TEST(CityRules, EachLineShowsOnlyUnderItsCondition) {
  struct Case {
    RuleInputsOfCity inputs;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {{.bloodLimit = 0, .outBlood = noOutLimit}, {}},
      {{.isImperial = true, .lordExtra = 200, .deputyExtra = 200, .outBlood = noOutLimit},
       {"1、攻打统帅/副城主将对城池追加200点伤害"}},
      {{.lordExtra = 200, .deputyExtra = 0, .outBlood = noOutLimit}, {"1、攻打城主将对城池追加200点伤害"}},
      {{.lordExtra = 0, .deputyExtra = 100, .outBlood = noOutLimit}, {"1、攻打副城主将对城池追加100点伤害"}},
      {{.bloodLimit = 30, .lordExtra = 200, .deputyExtra = 100, .outBlood = 800000},
       {"1、当城池血量≤30%时方可攻打城主/副城主", "2、攻打城主将对城池追加200点伤害",
        "3、攻打副城主将对城池追加100点伤害", "4、玩家承受伤害≥800000即被淘汰，且无法参与活动"}},
      {{.isOwnCoalition = true, .bloodLimit = 30, .outBlood = noOutLimit},
       {"1、当城池血量≤30%时，城主/副城主方可被攻打"}},
  };
  for (const Case& c : cases) EXPECT_EQ(cityRuleLines(c.inputs), c.lines);
}

// Office and kind of city choose the badge together: a lord gets 1 in the imperial city and 2
// elsewhere, while a member gets 0 even in the imperial one.
TEST(CityRules, ACommanderWearsHisOwnBadgeOnlyInTheImperialCity) {
  EXPECT_EQ(badgeOf(Position::lord, true), 1);
  EXPECT_EQ(badgeOf(Position::lord, false), 2);
  EXPECT_EQ(badgeOf(Position::deputy, true), 3);
  EXPECT_EQ(badgeOf(Position::member, true), 0);
}

TEST(CityMapLayout, PagesAnchorsAndTheOpeningOffset) {
  struct Case {
    int coalitions, pages;
  };
  // (n + 1) / 2 + 1 in integer division fits these cases: 5 coalitions give 6 / 2 + 1 = 4 pages,
  // and a single one still gives 2.
  for (const Case& c : {Case{1, 2}, Case{2, 2}, Case{3, 3}, Case{4, 3}, Case{5, 4}, Case{6, 4}})
    EXPECT_EQ(mapPages(c.coalitions), c.pages) << c.coalitions;
  // Anchors are numbered from 1. They step 370 to the right and alternate between the heights 840
  // and 480.
  EXPECT_EQ(mapAnchor(1), (Point{680, 840}));
  EXPECT_EQ(mapAnchor(2), (Point{1050, 480}));
  EXPECT_EQ(mapAnchor(3), (Point{1420, 840}));
  // Two coalitions always open at the same place, whether the player has one or not.
  EXPECT_EQ(mapOffset(2, 0), -495);
  EXPECT_EQ(mapOffset(2, 680), -495);
  // The second argument is the x of the player's own anchor, 0 for none. Anchor 2 at 1050 opens at
  // -675, which leaves it at 1050 - 675 = 375.
  EXPECT_EQ(mapOffset(3, 1050), -675);
  // A spectator sees the middle of the laid-out coalitions.
  EXPECT_EQ(mapOffset(3, 0), -710);
}

TEST(NamingLine, SaysWhereTheNamingStands) {
  using Lines = std::vector<std::string>;
  // Folds the link flag into the text, so that one comparison covers the wording, the number of
  // lines, their order and which of them can be tapped.
  const auto markups = [](const std::vector<BannerLine>& lines) {
    Lines out;
    for (const BannerLine& line : lines) out.push_back(line.markup + (line.isLink ? " [link]" : ""));
    return out;
  };
  const std::string green = "<text color = '6cff00'>";
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", true, "苏若谷")),
            (Lines{"恭喜大人成为" + green + "联军统帅</text>", "请前往授名页面为联军挑选名称",
                   "点击前往授名 [link]"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", false, "苏若谷")),
            (Lines{"联军暂无名称", "统帅" + green + "苏若谷</text>尚未授名", "点击查看授名详情 [link]"}));
  // Once a name exists the preview drops the commander's line, although his name is still passed
  // in.
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "白虎军", false, "苏若谷")),
            (Lines{"联军获得名称：" + green + "【白虎军】</text>", "点击可查看授名详情 [link]"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::naming, "白虎军", true, "")),
            (Lines{"大人已选择" + green + "【白虎军】</text>作为联军名称"}));
  EXPECT_EQ(markups(bannerLines(BannerMode::naming, "白虎军", false, "")),
            (Lines{"联军已获得名称：" + green + "【白虎军】</text>"}));
  EXPECT_EQ(bannerLines(BannerMode::naming, "", true, "").front().markup, "请大人速速为联军授名");
  EXPECT_EQ(bannerLines(BannerMode::naming, "", false, "").front().markup, "等待统帅选择联军名称");
  // A commander's name is a player's: it is never read as markup.
  EXPECT_EQ(markups(bannerLines(BannerMode::preview, "", false, "<b>"))[1],
            "统帅" + green + markup::escape("<b>") + "</text>尚未授名");
}

}  // namespace
}  // namespace unionClash

namespace unionClash {
namespace {

// An empty part is found in any text, so callers must pass a real phrase.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The texts of the screens, on the stand-in's war: area 1 holds 白虎军-许昌, area 12 青龙军-咸阳.
class ScreenTexts : public GameTest {
 protected:
  ScreenTexts() {
    walk("login\nclock 12:00");
    model = std::make_shared<UnionClashViewModel>();  // after the login, which names the own server
    // The callback stays empty because the tests read the model itself; the wait below gives the
    // answer time to arrive before a test body runs.
    model->reqEnter({}, [](const Value&) {});
    walk("wait 20");
  }

  std::shared_ptr<UnionClashViewModel> model;
};

TEST_F(ScreenTexts, AKillBroadcastEndsByTheCitiesLeft) {
  const LampRow lamp{
      .attackerUnion = 1, .attackerCity = 2, .attackerName = "萧明轩", .defenderUnion = 2, .fallenCity = 4};
  const std::string head = "青龙军联军 萧明轩 对白虎军-南阳造成致命一击，";
  struct Case {
    int left;
    std::string text;
  };
  // citiesLeft includes the imperial city, but the sentence counts border cities: 3 left reads as
  // 2, and 1 left means the imperial city stands alone. A count of -1 gives no text at all.
  const Case cases[] = {{0, head + "白虎军联军已被淘汰！"},
                        {1, head + "白虎军联军所有边城皆已落败，皇城岌岌可危！"},
                        {3, head + "白虎军-南阳已落败，白虎军联军仅剩2个边城！"},
                        {-1, ""}};
  // Each case changes a copy, so nothing but citiesLeft differs between the rows.
  for (const Case& c : cases) {
    LampRow row = lamp;
    row.citiesLeft = c.left;
    EXPECT_EQ(lampText(*model, row), c.text) << c.left;
  }
  // A coalition without a name reads as none.
  EXPECT_EQ(lampText(*model, {.attackerUnion = 9,
                              .attackerCity = 1,
                              .attackerName = "甲",
                              .defenderUnion = 2,
                              .fallenCity = 4,
                              .citiesLeft = 0}),
            "暂无联军联军 甲 对白虎军-南阳造成致命一击，白虎军联军已被淘汰！");
}

TEST_F(ScreenTexts, ANoticeNamesBothSidesWithTheirOffices) {
  yamen::NoticeRow row{.userID = 37202,
                       .name = "顾明轩",
                       .servantID = 22,
                       .beatenName = "沈云舟",
                       .beaten = 3,
                       .isAllBeaten = true,
                       .fightType = yamen::FightType::chase,
                       .areaType = 12,
                       .beatenAreaType = 1,
                       .position = 1,
                       .beatenPosition = 2};
  // Positions 1 and 2 add the office behind the city; position 3, used further down, adds none.
  EXPECT_EQ(attackerLine(*model, row), "顾明轩（青龙军-咸阳-城主，12区，37202）");
  EXPECT_TRUE(holds(actionSentence(*model, row), "追捕全歼"));
  EXPECT_TRUE(holds(actionSentence(*model, row), "沈云舟（白虎军-许昌-副城主）"));
  row.isOneKey = true;
  EXPECT_TRUE(holds(actionSentence(*model, row), "一键追捕全歼"));
  // Assigning a whole new row also resets the fields not named here. The one-key and all-beaten
  // flags fall back, which gives the plain verb, and the user id prints as 0.
  row = {.name = "甲", .beatenName = "乙", .beaten = 1, .areaType = 12, .beatenAreaType = 1, .position = 3};
  EXPECT_EQ(attackerLine(*model, row), "甲（青龙军-咸阳，12区，0）");
  EXPECT_TRUE(holds(actionSentence(*model, row), " 击败 "));
}

TEST_F(ScreenTexts, TheDefenceFootSaysHowAChaseCounted) {
  yamen::DefendRow row{
      .scoreChange = -300, .fightType = yamen::FightType::chase, .memberAreaType = 1, .memberPosition = 1};
  // Read from the model rather than written out, so the expected text follows the configured
  // multiplier.
  const int64_t lordChase = model->clash.proveConfig.lord.chase;
  EXPECT_EQ(defenceFoot(*model, row), concat("对战信息：许昌血量 -300（追捕城主伤害×", lordChase, "）"));
  row.memberPosition = 3;
  EXPECT_EQ(defenceFoot(*model, row), "对战信息：许昌血量 -300（扣分翻倍）");
  // A change of 0 drops the reason in brackets, though the row is still a chase on the same
  // member.
  row.scoreChange = 0;
  EXPECT_EQ(defenceFoot(*model, row), "对战信息：许昌血量 -0");
  // The minus sign belongs to the sentence: a stored 100 and a stored -100 both read as a loss of
  // 100.
  row.scoreChange = 100;
  row.fightType = yamen::FightType::revenge;
  EXPECT_EQ(defenceFoot(*model, row), "对战信息：许昌血量 -100");
}

TEST_F(ScreenTexts, TheVisitedIsHighlightedOnlyWhenItIsThePlayerOnHisServer) {
  // The visited member matches the player in both user id and server here, and the colour code in
  // the text is the sign of the highlight.
  yamen::DefendRow row{.beaten = 2,
                       .fightType = yamen::FightType::challenge,
                       .memberName = "沈云舟",
                       .memberUserID = userModel::data().userID,
                       .memberAreaType = 1};
  EXPECT_TRUE(holds(defenceSentence(*model, row), "fee95a"));
  row.memberAreaType = 12;  // the same number on another server
  EXPECT_FALSE(holds(defenceSentence(*model, row), "fee95a"));
  row.protectOutcome = 1;
  row.isTurnedAway = true;
  row.protectName = "丙";
  EXPECT_TRUE(holds(defenceSentence(*model, row), "拒之门外"));
}

TEST_F(ScreenTexts, TheOwnRankPanelTakesItsRowFromTheFirstTenAndNamesACitylessServerAsNone) {
  const int64_t own = userModel::data().userID;
  const std::string nick = "我的昵称：" + userModel::data().nickName;
  // The own entry holds rank 15 and value 500, which differ from the rows below, so a cell shows
  // which of the two sources it came from.
  RankList list{.own = {"15", 500}};
  // Eleven rows, one more than the panel searches, so that index 10 can later hold a row beyond
  // the first ten.
  for (int i = 1; i <= 11; ++i)
    list.rows.push_back({.areaType = 12, .damage = 1000 - i, .userID = 40000 + i});
  list.rows[1].userID = own;  // the same number on another server is not the player
  // Index 2 gives rank 3. The server now matches as well, so this row replaces the own entry and
  // its 777 is shown instead of 500.
  list.rows[2] = {.areaType = model->areaType, .damage = 777, .userID = own};
  using Cells = std::array<std::string, 4>;
  EXPECT_EQ(ownCells(*model, RankType::personal, list),
            (Cells{nick, "联军：白虎军", "输出伤害：777", "排名：3"}));
  EXPECT_EQ(ownCells(*model, RankType::inCoalition, list)[1], "城池：许昌");
  // The coalition list keeps to the own entry, 500 and 15, even while the player's row stands
  // among the first ten.
  EXPECT_EQ(ownCells(*model, RankType::coalition, list),
            (Cells{"我的联军：白虎军", "", "联军剩余血量：500", "排名：15"}));
  // Made after the first ten, the own row leaves the own entry standing.
  std::swap(list.rows[2], list.rows[10]);
  EXPECT_EQ(ownCells(*model, RankType::personal, list)[2], "输出伤害：500");
  EXPECT_EQ(ownCells(*model, RankType::personal, list)[3], "排名：15");
  // Clearing the own city takes away the coalition name too, and both cells fall back to the same
  // words.
  model->clash.myCity = {};
  EXPECT_EQ(ownCells(*model, RankType::personal, list)[1], "联军：暂无联军");
  EXPECT_EQ(ownCells(*model, RankType::inCoalition, list)[1], "城池：暂无联军");
}

}  // namespace
}  // namespace unionClash
