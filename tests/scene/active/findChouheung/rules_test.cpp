/*
 * Pins the rules of the beauty-finding event from parsed JSON up to the screen. Plain tests cover
 * the reading of configuration and notices, the choice of award display and target look, and the
 * state codes; FindChouheungBoard feeds a Board successive server reads mixed with the player's
 * own reveals; FindChouheungModel needs a logged-in game for the rule texts and the opening
 * screen. Board tests depend on call order, since marks follow from what was read or revealed
 * before.
 */
#include "scene/active/findChouheung/findChouheungViewModel.hpp"
#include "support/gameTest.hpp"
#include "util/text.hpp"

namespace findChouheung {
namespace {

Value json(const char* text) { return Value::fromJson(text); }

// Each element of the outer array is a group, itself a list of awards.
std::vector<Awards> pool(const char* text) {
  std::vector<Awards> groups;
  for (const Value& group : json(text)) groups.push_back(Award::listFrom(group));
  return groups;
}

TEST(FindChouheungRules, AwardTypeFollowsTheShapeOfThePool) {
  struct Case {
    const char* pool;
    AwardDisplay display;
    size_t singles, skins;
  };
  const Case cases[] = {
      {"[[[2, 1, 0, 1]], [[2, 2, 0, 1]]]", AwardDisplay::singles, 2, 0},
      {"[[[8, 1, 0, 1]], [[8, 2, 0, 1]], [[2, 1, 0, 1], [2, 2, 0, 1]]]", AwardDisplay::singles, 2, 2},
      {"[[[2, 1, 0, 1]], [[2, 2, 0, 1], [2, 3, 0, 1]]]", AwardDisplay::groups, 0, 0},
      {"[[[8, 1, 0, 1]], [[2, 2, 0, 1]], [[2, 3, 0, 1], [8, 3, 0, 1]]]", AwardDisplay::groups, 0, 2},
      {"[]", AwardDisplay::none, 0, 0},
  };
  for (const Case& each : cases) {
    // awardType hands the skins back through its last argument, so each pool starts with its own
    // empty list.
    Awards skins;
    const AwardKind kind = awardType(pool(each.pool), Award::listFrom(json("[[8, 9, 0, 1]]")), skins);
    EXPECT_EQ(kind.display, each.display) << each.pool;
    EXPECT_EQ(kind.singles.size(), each.singles) << each.pool;
    // The fixed skin counts only beside a pool.
    EXPECT_EQ(skins.size(), each.display == AwardDisplay::none ? 0 : each.skins + 1) << each.pool;
  }
}

TEST(FindChouheungRules, ConfigurationWithoutConvertItem) {
  const Config config = Config::from(json(R"({"otherConfig": [100, 3, 3210, 5],
    "beautyConfig": [[1, [[[[8, 1, 0, 1]]], [[8, 2, 0, 1]]]], [2, [[], [[8, 3, 0, 1]]]]]})"));
  EXPECT_EQ(config.totalNum, 100);
  // Configured in hours, kept in seconds: 3 * 3600 = 10800.
  EXPECT_EQ(config.roundTime, 10800);
  // The conversion is the fifth value of otherConfig; with four values it reads as 0.
  EXPECT_EQ(config.convertID, 0);
  // Skin 1 comes from the first beauty's pool and skin 2 is fixed beside it. Skin 3, fixed beside
  // an empty pool, does not appear.
  EXPECT_EQ(config.skinAward, Award::listFrom(json("[[8, 1, 0, 1], [8, 2, 0, 1]]")));
}

TEST(FindChouheungRules, DamagedRoundsAndHoursStayInRange) {
  // The find that once overflowed the round check: 2 - (-2147483648).
  EXPECT_EQ(Notice::from(json(R"(["秋香", -2147483648, [], "12:00", 7])")).round, 0);
  EXPECT_EQ(Notice::from(json(R"(["秋香", 41, [], "12:00", 7])")).round, 41);
  // The product is far past int64_t and is held to the largest double below 2^63, which is 2^63 -
  // 1024, or the maximum less 1023.
  EXPECT_EQ(Config::from(json(R"({"otherConfig": [100, 1e300]})")).roundTime,
            std::numeric_limits<int64_t>::max() - 1023);
  EXPECT_EQ(Config::from(json(R"({"otherConfig": [100, 0.5]})")).roundTime, 1800);
}

TEST(FindChouheungRules, ConvertNeedsABeautyWithAwards) {
  constexpr const char* levels = R"("beautyConfig": [[1, [[[[2, 1, 0, 1]]], []]], [4, [[], []]]])";
  // Beauty 1 has a pool and is kept. Beauty 4 is listed without awards and 7 is not listed, so
  // both fall back to 0, meaning no conversion.
  for (const auto& [convert, kept] : {std::pair{1, 1}, {4, 0}, {7, 0}}) {
    const Config config = Config::from(
        json(concat(R"({"otherConfig": [100, 3, 3210, 5, )", convert, "], ", levels, "}").c_str()));
    EXPECT_EQ(config.convertID, kept) << convert;
  }
}

TEST(FindChouheungRules, TheTargetsSkinChoosesItsLook) {
  const Awards skins = Award::listFrom(json("[[8, 4, 0, 1], [8, 6, 0, 1], [8, 9, 0, 1]]"));
  // The place in the list decides, not the id: the first skin is light, the second heavy, and a
  // third has no look.
  const std::pair<int, TargetLook> cases[] = {
      {4, TargetLook::light}, {6, TargetLook::heavy}, {9, TargetLook::none}, {0, TargetLook::none}};
  for (const auto& [skin, look] : cases) EXPECT_EQ(lookChoice(skin, skins), look) << skin;
  // With skin 4 in both places the light and the heavy test both match.
  EXPECT_EQ(lookChoice(4, Award::listFrom(json("[[8, 4, 0, 1], [8, 4, 0, 1]]"))), TargetLook::heavy)
      << "the second test wins";
  // The award of type 1 is passed over, and 6 is taken because it comes before 4 in the list.
  EXPECT_EQ(
      FindChouheungViewModel::firstSkin(Award::listFrom(json("[[1, 4, 0, 9], [8, 6, 0, 1], [8, 4, 0, 1]]"))),
      6);
}

class FindChouheungBoard : public ::testing::Test {
 protected:
  // Rows are slot, beauty and finder's id. The board is told of 100 places in all, from which
  // beautiesNum is counted down.
  void read(int round, const char* rows) {
    board.read(json(concat("[", round, ", 1000]").c_str()), json(rows), 100, own);
  }
  std::vector<int> marked() const {
    std::vector<int> slots;
    for (const auto& [slot, entry] : board.addFindList) slots.push_back(slot);
    return slots;
  }

  static constexpr int64_t own = 7, rival = 8;
  Board board;
};

TEST_F(FindChouheungBoard, AReadBeforeTheHeaderShowedMarksNothing) {
  // takeRound has not been called, so even a rival's finds leave no marks, though they count as
  // revealed: 100 - 2 = 98 remain.
  read(1, "[[3, 4, 8], [5, 2, 8]]");
  EXPECT_TRUE(marked().empty());
  EXPECT_EQ(board.beautiesNum, 98);
  EXPECT_TRUE(board.isRevealed(3));
  EXPECT_FALSE(board.isRevealed(4));
}

TEST_F(FindChouheungBoard, LaterReadsMarkOthersRevealsOnly) {
  read(1, "[[3, 4, 8]]");
  // Only the first call in the round returns true; from here on, reads may mark new finds.
  EXPECT_TRUE(board.takeRound());
  EXPECT_FALSE(board.takeRound());
  board.revealOne(10, 5, own);
  // Slot 3 was known from the first read and slot 10 was revealed by the player, which leaves 11
  // as the only news.
  read(1, "[[3, 4, 8], [10, 5, 7], [11, 3, 8]]");
  EXPECT_EQ(marked(), (std::vector<int>{11}));

  // A new round: slot 10 was the player's before, slot 3 a rival's.
  read(2, "[[10, 2, 8], [3, 5, 8], [20, 4, 8]]");
  EXPECT_EQ(marked(), (std::vector<int>{3, 20}));
  EXPECT_FALSE(board.isRevealed(11)) << "an earlier round's entry is no longer revealed";
  // Unmarked, yet fully replaced: slot 10 now holds the rival's find of round 2, the round being
  // the entry's last field.
  EXPECT_EQ(*board.entry(10), (Entry{10, 2, rival, 2}));
}

TEST_F(FindChouheungBoard, ARevealOfTenPutsTheTargetFirst) {
  // Sets round 4 and the full 100 before the reveal; the three finds then leave 97 and carry that
  // round in their entries.
  read(4, "[]");
  const auto rows =
      board.revealTen({{31, 3, {}}, {32, 1, Award::listFrom(json("[[8, 1, 0, 1]]"))}, {33, 5, {}}}, own);
  ASSERT_EQ(rows.size(), 3u);
  // Slot 32, given second, moves to the front as the row with beauty 1.
  EXPECT_EQ(rows.front().slot, 32);
  EXPECT_EQ(board.beautiesNum, 97);
  EXPECT_EQ(board.addMyFind, (std::set<int>{31, 32, 33}));
  EXPECT_EQ(*board.entry(33), (Entry{33, 5, own, 4}));
}

class FindChouheungModel : public GameTest {
 protected:
  RuleTexts rulesWith(const char* otherConfig) {
    const auto model = std::make_shared<FindChouheungViewModel>();
    model->mapAnswers(
        json(R"({"info": [3]})"),
        json(concat(R"({"otherConfig": )", otherConfig,
                    R"(, "beautyConfig": [[1, [[[[2, 1, 0, 1]]], []]], [2, [[[[2, 2, 0, 1]]], []]]]})")
                 .c_str()));
    return model->ruleExtract();
  }
};

TEST_F(FindChouheungModel, RulesTellTheRoundHoursAndTheConversion) {
  walk("login");
  const RuleTexts plain = rulesWith("[100, 3, 3210, 5]");
  // Stops the test before texts 6 and 7 are indexed.
  ASSERT_EQ(plain.size(), 8u);
  EXPECT_EQ(plain[6].text, "7.每轮寻访持续3小时。");
  EXPECT_EQ(plain[7].text, "8.活动结束后将清除剩余寻芳帖。");
  EXPECT_EQ(rulesWith("[100, 1.5, 3210, 5]")[6].text, "7.每轮寻访持续1.5小时。");
  // The fifth value names beauty 2, which has a pool in this configuration, so the conversion
  // holds and the last rule grows a second clause.
  EXPECT_EQ(rulesWith("[100, 3, 3210, 5, 2]")[7].text,
            "8.活动结束后将清除剩余寻芳帖，剩余寻芳帖将通过邮件按抽中名魁的奖励折算发放。");
}

TEST(FindChouheungRules, StateCodesAndTexts) {
  // The codes do not follow the course of a day: afterHours is 2 and running is 3.
  const std::pair<ActiveState, int> codes[] = {{ActiveState::preview, 0},    {ActiveState::beforeHours, 1},
                                               {ActiveState::afterHours, 2}, {ActiveState::running, 3},
                                               {ActiveState::awarding, 4},   {ActiveState::over, 5}};
  for (const auto& [state, code] : codes) EXPECT_EQ(stateCode(state), code);
  EXPECT_EQ(stateText(ActiveState::beforeHours), "活动尚未开始，请等待官方开启");
  EXPECT_EQ(stateText(ActiveState::afterHours), "活动已结束，秋香已离开");
  EXPECT_EQ(stateText(ActiveState::over), "活动已结束，秋香已离开");
  EXPECT_EQ(stateText(ActiveState::running), "进行中");
}

// Opened with both answers and no model, the screen makes one that maps them and asks nothing again.
TEST_F(FindChouheungModel, TheScreenOpenedWithItsAnswersAsksNothingAgain) {
  walk("login");
  // The source yields a null model, which leaves the screen to build its own from enterData.
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  walk(R"(open active.findChouheungView {"enterData": [{"info": [12], "scoreUpLimit": [100, 1, 6]}, {}]}
          wait 300
          expect not sent 093400
          expect text "参与条件")");
}

}  // namespace
}  // namespace findChouheung
