/*
 * Checks the country's rules by direct calls, with small configurations and answers written as
 * JSON and no request sent. Config turns the tables into limits, prices and post names, which the
 * free functions and Officials then read; the model's map methods turn server answers into fiefs,
 * counters and locks. Many cases feed in damaged numbers and expect them to be held within a
 * range. The player record, the cached roster and the server tables live outside the fixture, so
 * tests set what they need there before calling the rule.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "scene/active/country/model/ruleTexts.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace country {
namespace {

// The config here and the one inside the model are separate. A test that wants the model to follow
// certain settings must assign model->config or set the server table.
class Fief : public GameTest {
 protected:
  // The settings are numbered from 1: the 20 in sixth place is at(6), the base member cap, and the
  // null in eleventh place leaves the hours per issue at their default of 12. A welfare row gives
  // level, value, price and a fourth number used for servants.
  const Config config = Config::from(
      Value::fromJson(R"([100, 5, 24, 12, 9999, 20, null, 48, 72, null, null, null, 4, 6, 40])"),
      Value::fromJson(R"([
        {"id": 1, "tWelfareConsume": [[1, 20, 1000, 0], [2, 40, 2000, 0]]},
        {"id": 2, "tWelfareConsume": [[1, 0.05, 1000, 0]]},
        {"id": 4, "tWelfareConsume": [[1, 10, 3000, 0], [2, 25, 6000, 0]]},
        {"id": 5, "tWelfareConsume": [[1, 0.1, 5000, 24]]}])"),
      Value::fromJson(R"([[1, 1, "尚书", 1, 1], [2, 2, "", 4, 4], [9, 3, "庶民", 0, 0]])"), Value::list());
  const std::shared_ptr<CountryViewModel> model = std::make_shared<CountryViewModel>();
};

TEST_F(Fief, ConfigurationFillsItsDefaults) {
  EXPECT_EQ(config.maxIssues(), 2);
  EXPECT_EQ(config.hoursPerIssue(), 12);
  EXPECT_EQ(config.declarationTxt, "赶快交钱");
  EXPECT_EQ(config.postNameLen(), 8);
  EXPECT_EQ(config.commonerName, "庶民");
  // Kind 5 is the one whose fourth number, 24, is not zero, so it alone is listed here.
  EXPECT_EQ(config.servantKinds, (std::map<int, int>{{5, 24}}));
}

TEST_F(Fief, APostDrawsNoMoreSeatsThanAPageHolds) {
  // The fifth value of a post is its number of seats. It is held between 0 and mostSeats, because
  // seats are drawn one by one.
  const Config damaged = Config::from(
      Value::list(), Value::list(),
      Value::fromJson(R"([[2, 2, "", 4, 2147483647], [3, 2, "", 4, -8], [4, 2, "", 4, 5]])"), Value::list());
  ASSERT_EQ(damaged.posts.size(), 3u);
  EXPECT_EQ(damaged.posts[0].seats, PostRow::mostSeats);
  EXPECT_EQ(damaged.posts[1].seats, 0);
  EXPECT_EQ(damaged.posts[2].seats, 5);
}

TEST_F(Fief, AMemberCapPastAnyCountHoldsAtTheTop) {
  model->config =
      Config::from(Value::list(), Value::fromJson(R"([{"id": 4, "tWelfareConsume": [[1, 1e300, 3000, 0]]}])"),
                   Value::list(), Value::list());
  model->countryInfo.id = 9;
  model->countryInfo.activeInfo = {{.kind = memberCapKind, .level = 1}};
  // Doubles just below 2^63 lie 1024 apart, so the largest one that fits an int64_t is 2^63 -
  // 1024, which is max() - 1023. Holding at max() itself would round up to 2^63 as a double, and
  // converting that back would overflow.
  EXPECT_EQ(model->memberCap(), std::numeric_limits<int64_t>::max() - 1023);
}

TEST_F(Fief, WelfareLevelsGiveValueAndPrice) {
  // Kind 4 adds the base cap of 20 unless withoutBase is set: level 2 gives 20 + 25 = 45, or 25
  // alone, at the same price of 6000. Fractions come out as percentages, 0.05 as 5. Level 0 costs
  // nothing, and a level past the table gives -1 for both.
  const std::tuple<int, int, bool, LevelValue> cases[] = {
      {4, 0, false, {20, 0}},    {4, 0, true, {0, 0}},      {4, 2, false, {45, 6000}},
      {4, 2, true, {25, 6000}},  {1, 2, false, {40, 2000}}, {2, 1, false, {5, 1000}},
      {5, 1, false, {10, 5000}}, {1, 3, false, {-1, -1}},   {1, 0, false, {0, 0}},
  };
  for (const auto& [kind, level, withoutBase, expected] : cases) {
    const LevelValue got = getLevelNum(config, kind, level, withoutBase);
    EXPECT_NEAR(got.value, expected.value, 1e-9) << kind << "/" << level;
    EXPECT_EQ(got.price, expected.price) << kind << "/" << level;
  }
  // A damaged level from an answer: none below 0, and the next level can still be asked for.
  EXPECT_EQ(Welfare::from(Value::fromJson("[1, -3]")).level, 0);
  // The level read must stay below the largest int, since top + 1 on that value would be a signed
  // overflow.
  const int top = Welfare::from(Value::fromJson("[1, 2147483647]")).level;
  EXPECT_EQ(getLevelNum(config, 1, top + 1, true).value, -1) << "past the table: the top";
}

TEST_F(Fief, MemberWelfareLinesSkipTheCapAndEmptyLevels) {
  // Kinds 0 and below, as a damaged answer gives them, name no welfare.
  const auto lines = getTextActiveInfo(config, {{1, 2}, {4, 1}, {2, 1}, {3, 0}, {0, 1}, {-2147483648, 1}});
  EXPECT_EQ(lines, (std::vector<std::string>{"成员领取俸禄增加40元宝", "成员经营资产增加5%"}));
  EXPECT_EQ(getText(3).answer, "上贡银两");
  EXPECT_EQ(getText(4).amount, "单个臣民上供元宝");
  EXPECT_EQ(getText(5).answer, "");
}

TEST_F(Fief, RulesNameTheConfiguredHours) {
  const RuleTexts rules = ruleExtract(config);
  ASSERT_EQ(rules.size(), 7u);
  // Compares the beginning alone. The length is taken in bytes, which works for the Chinese text
  // because both sides have the same encoding.
  EXPECT_EQ(rules[3].text.substr(0, std::string("4.君主可颁布圣旨，每12小时恢复一次颁旨次数").size()),
            "4.君主可颁布圣旨，每12小时恢复一次颁旨次数");
  EXPECT_EQ(rules[6].text,
            "7.更换领地或被驱逐出领地后，24小时内无法更换领地，72小时内无法重新加入上一个领地");
  EXPECT_EQ(noticeAction(3), "被逐出领地");
  EXPECT_EQ(noticeAction(4), "");
}

TEST_F(Fief, MemberPagesHaveTwoHundredPlacesEach) {
  // A page begins with each member past a multiple of 200: 200 members fill one page, the 201st
  // opens the second. Zero members still give the first page.
  const std::pair<int64_t, std::vector<std::string>> cases[] = {
      {0, {"1-200"}}, {200, {"1-200"}}, {201, {"1-200", "201-400"}}, {401, {"1-200", "201-400", "401-600"}}};
  for (const auto& [members, labels] : cases) EXPECT_EQ(getSortSection(members), labels) << members;
  // A damaged count from the server: no page at all below zero, fifty pages at most.
  EXPECT_EQ(getSortSection(-5), std::vector<std::string>{"1-200"});
  // Fifty pages of 200 end at 10000. Without the limit this count would ask for some 4.6 * 10^16
  // labels.
  const std::vector<std::string> most = getSortSection(std::numeric_limits<int64_t>::max());
  ASSERT_EQ(most.size(), 50u);
  EXPECT_EQ(most.back(), "9801-10000");
}

TEST_F(Fief, SliderStepsStopAtTheirEnds) {
  const std::vector<int64_t> steps{100, 200, 500};
  // Positions count from 1, and an amount that is not among the steps, such as 300, gives the
  // first. The add and sub functions take a position but return the amount at the neighbouring
  // one, staying put at either end.
  EXPECT_EQ(selectSliderIndex(200, steps), 2);
  EXPECT_EQ(selectSliderIndex(300, steps), 1);
  EXPECT_EQ(addSliderIndex(1, steps), 200);
  EXPECT_EQ(addSliderIndex(3, steps), 500);
  EXPECT_EQ(subSliderIndex(3, steps), 200);
  EXPECT_EQ(subSliderIndex(1, steps), 100);
}

// Ends of damaged answers hold within the clock's range, so that the count-downs cannot overflow.
TEST_F(Fief, EdictEndsHoldWithinTheClock) {
  EXPECT_EQ(EdictState::from(Value::fromJson("[1, 1, -9223372036854775808, 0]")).endTime, 0);
  EXPECT_EQ(MemberEdict::from(Value::fromJson(R"([1, 5, 9223372036854775807, ""])")).endTime,
            ActivityTime::latestSecond);
}

TEST_F(Fief, AnEdictEndsWhenItsTimeHasPassed) {
  // A row is kind, state, end and tribute. Kind 1 appears twice and its last row, ending at 2000,
  // decides: at 2000 it still runs, at 2001 it awaits judgement. Kind 2 is in state 3, which
  // counts as none even before its end.
  const std::vector<EdictState> rows{{1, 1, 1000, 50}, {2, 3, 900, 10}, {1, 1, 2000, 60}};
  EXPECT_EQ(getEventStatus(rows, 1, 2000).first, EdictPhase::running);
  EXPECT_EQ(getEventStatus(rows, 1, 2001).first, EdictPhase::awaiting);
  EXPECT_EQ(getEventStatus(rows, 1, 2000).second->tribute, 60) << "the last row of the kind";
  EXPECT_EQ(getEventStatus(rows, 2, 0).first, EdictPhase::none);
  EXPECT_EQ(getEventStatus(rows, 3, 0).first, EdictPhase::none);
  // States no edict has, from a damaged answer.
  for (const int state : {-1, 0, 4})
    EXPECT_EQ(getEventStatus({{5, state, 0, 0}}, 5, 0).first, EdictPhase::none) << state;
  // With no row of the kind there is nothing to point to, so callers must test the second value
  // before using it.
  EXPECT_FALSE(getEventStatus(rows, 3, 0).second);
}

TEST_F(Fief, ExactlyTheHeldAmountIsEnough) {
  userModel::data().food = 500;
  EXPECT_TRUE(isCountWeal(1, 500).isEnough);
  EXPECT_FALSE(isCountWeal(1, 501).isEnough);
  EXPECT_EQ(isCountWeal(1, 501).shortage, "粮草不足");
  EXPECT_EQ(isCountWeal(4, 1).shortage, "元宝不足");
}

TEST_F(Fief, RepeatedAnswersAreDroppedByEachField) {
  AnswerPages pages;
  const auto row = [](const char* json) { return AnswerRow::from(Value::fromJson(json)); };
  // Written one after the other, server and id give "123" for both players, so the fields must be
  // compared separately.
  EXPECT_EQ(pages.noRepeat({row(R"([23, "甲", 1, 5])"), row(R"([3, "乙", 12, 5])")}, 1).size(), 2u)
      << "server 1 with 23 is not server 12 with 3";
  // The same player with another time, 6 instead of 5, is still a repeat, even in a later call.
  // Each kind of edict keeps its own record, so kind 2 accepts him again.
  EXPECT_EQ(pages.noRepeat({row(R"([23, "甲", 1, 6])")}, 1).size(), 0u);
  EXPECT_EQ(pages.noRepeat({row(R"([23, "甲", 1, 6])")}, 2).size(), 1u);
}

TEST_F(Fief, PostNamesFallBackInOrder) {
  Officials officials;
  officials.tGaiHName = {{2, "大司马"}};
  // A renamed post comes first, then the configured name, then a built-in one for a post missing
  // from the table, such as 6. An unknown post like 20 falls back to the commoner's name.
  EXPECT_EQ(officials.getIdInfo(config, 2).name, "大司马");
  EXPECT_EQ(officials.getIdInfo(config, 1).name, "尚书");
  EXPECT_EQ(officials.getIdInfo(config, 6).name, "总兵");
  EXPECT_EQ(officials.getIdInfo(config, 6).holderName, "暂无玩家");
  EXPECT_EQ(getFourName(config, 20), "庶民");
  // Groups the posts by the second value of their rows; the three posts have the values 1, 2 and
  // 3, hence three groups.
  officials.changeTdataType(config.posts);
  ASSERT_EQ(officials.tNumberConfig.size(), 3u);
  EXPECT_EQ(officials.tNumberConfig[0][0].id, 1);
}

TEST_F(Fief, TheLastEntryOfAPostIsItsHolder) {
  Officials officials;
  officials.tUserInfo = {{2, "甲", 3}};
  // Both lists hold post 2 twice, and the later entry wins: 4 appointments and the newer name.
  officials.tRenMNum = {{2, 1}, {2, 4}};
  officials.tGaiHName = {{2, "旧名"}, {2, "新名"}};
  officials.amendOfficialName(LookedUpPlayer{.post = 0, .name = "乙", .figure = Value::list({5})}, 2);
  const PostInfo seat = officials.getIdInfo(config, 2);
  EXPECT_EQ(seat.holderName, "乙") << "the appointee replaces the seat's former holder";
  EXPECT_EQ(seat.headID, 5);
  EXPECT_EQ(seat.appointments, 4);
  EXPECT_EQ(seat.name, "新名");
}

TEST_F(Fief, HoldersMoveOnlyOnTheirOwnServer) {
  Officials officials;
  const LookedUpPlayer player{.post = 0, .key = {1, 23}, .name = "甲"};
  // Has the same user id, 23, on another server. Matching by id alone would move or remove both.
  const LookedUpPlayer namesake{.post = 0, .key = {2, 23}, .name = "乙"};
  officials.getChangeTData(player.key, 2, 0, player);
  officials.getChangeTData(namesake.key, 2, 0, namesake);
  // The arguments after the key are the new post and the old one. The player's entry is taken out
  // and added again at the end, so the other holder moves to the front.
  officials.getChangeTData(player.key, 1, 2, player);
  ASSERT_EQ(officials.tNumberData.size(), 2u);
  EXPECT_EQ(officials.tNumberData[0].name, "乙");
  EXPECT_EQ(officials.tNumberData[0].post, 2);
  EXPECT_EQ(officials.tNumberData[1].post, 1);
  // A new post of 0 removes him without seating him anywhere, so post 1 counts 0 holders while
  // post 2 keeps its one.
  officials.getChangeTData(player.key, 0, 1, player);
  EXPECT_EQ(officials.getIDNumInfo(1), 0);
  EXPECT_EQ(officials.getIDNumInfo(2), 1);
}

TEST_F(Fief, ARefusedPlayerLeavesTheCachesAlone) {
  // These keys, too, read alike when server and id are joined, so a mix-up would change the wrong
  // row.
  cacheMembers({MemberRow{0, {1, 23}, "甲"}, MemberRow{0, {12, 3}, "乙"}});
  model->officials.tNumberData = {{4, {1, 23}, "甲"}, {5, {12, 3}, "乙"}};
  model->officials.tUserInfo = {{4, "甲", 0}, {5, "乙", 0}};
  model->setCacheData({12, 3}, 2);
  EXPECT_EQ(cachedMembers()[1].post, 2);
  EXPECT_EQ(cachedMembers()[0].post, 0);
  // With the last argument true the player leaves the roster and gives up his seat. tUserInfo has
  // no key to find him by; the entry that goes is the one for post 4, which tNumberData ties to
  // his key.
  model->setCacheData({1, 23}, 0, true);
  ASSERT_EQ(cachedMembers().size(), 1u);
  EXPECT_EQ(cachedMembers()[0].name, "乙");
  ASSERT_EQ(model->officials.tUserInfo.size(), 1u);
  EXPECT_EQ(model->officials.tUserInfo[0].post, 5);
}

TEST_F(Fief, TheFiefListSortsByMembersThenId) {
  userModel::data().countryData.countryID = 7;
  // Fiefs sort by members, largest first, then by the lower id: 7 with 9 members, then 1 and 3
  // with 5 each. The list inside myInfo pairs a left fief with the time until which it is barred.
  model->mapFiefList(Value::fromJson(R"({
    "info": ["v1", [[3, "乙", 0, "王", 2, [1, 2], 5], [7, "甲", 0, "李", 1, [3, 4], 9, [[4, 1]]],
                    [1, "丙", 0, "赵", 3, [1, 1], 5]]],
    "myInfo": [7, 0, 0, 0, "", "", [[3, 5000]]], "myPosition": [2, 1, 0]})"));
  ASSERT_EQ(model->fiefs.size(), 3u);
  EXPECT_EQ(model->fiefs[0].id, 7);
  EXPECT_EQ(model->fiefs[1].id, 1);
  EXPECT_EQ(model->countryInfo.name, "甲");
  EXPECT_EQ(model->countryInfo.wealth, 500) << "a row without wealth";
  EXPECT_EQ(model->tLastCountry.at(3), 5000);
  EXPECT_TRUE(model->tIsExistInfo.isUnseen);
  EXPECT_EQ(model->textRank().leader, "李");
}

TEST_F(Fief, OwnFiefWithoutIssuesKeepsTheFullCount) {
  // The first part ends after the list of servants, with no issue counter. Such an answer must
  // read as a full count with no regain due, not as zero issues left.
  const Value answer = Value::fromJson(R"({"info": [["金国", 3, [4, 0], 800, [1, 5]], [], [], [0, []]]})");
  model->mapOwnFief(answer);
  EXPECT_EQ(model->cdTime.left, model->config.maxIssues());
  EXPECT_EQ(model->cdTime.regainAt, 0);
  EXPECT_TRUE(model->lockText.contains(5));
  // Here the counter is present: 1 issue left, and the next due one period after time 1000.
  model->mapOwnFief(Value::fromJson(R"({"info": [["金国", 3, [4, 0], 800, [], [1, 1000]]]})"));
  EXPECT_EQ(model->cdTime.left, 1);
  EXPECT_EQ(model->cdTime.regainAt, 1000 + model->config.hoursPerIssue() * 3600);
  // A regain time past the end of time waits for ever.
  model->mapOwnFief(Value::fromJson(R"({"info": [["金国", 3, [4, 0], 800, [], [0, 1e308]]]})"));
  EXPECT_EQ(model->cdTime.regainAt, std::numeric_limits<int64_t>::max());
}

// The settings in hours keep their fraction, in the rules' texts and in the times they give.
TEST_F(Fief, SettingsInHoursKeepTheirFraction) {
  // The table must be set before the answer is mapped, because mapOwnFief() is what brings it into
  // model->config here.
  serverData::setTable(
      "countryBaseConfig",
      Value::fromJson(R"([100, 5, 1.5, 12, 9999, 20, null, 48, 0.5, null, 0.25, null, 4, 6, 40])"));
  model->mapOwnFief(Value::fromJson(R"({"info": [["金国", 3, [4, 0], 800, [], [1, 1000]]]})"));
  // A quarter of an hour is 900 seconds. Cutting the setting to whole hours would give 0 and make
  // the issue due at once.
  EXPECT_EQ(model->cdTime.regainAt, 1000 + 900);
  EXPECT_EQ(model->config.secondsOfHours(9), 1800);
  const RuleTexts rules = ruleExtract(model->config);
  EXPECT_NE(rules[3].text.find("每0.25小时"), std::string::npos) << rules[3].text;
  EXPECT_NE(rules[6].text.find("1.5小时内无法更换领地，0.5小时内无法重新加入"), std::string::npos)
      << rules[6].text;
}

}  // namespace
}  // namespace country
