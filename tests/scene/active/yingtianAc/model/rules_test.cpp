/*
 * Checks the academy's rules as functions over plain values: charges that regrow, settings read
 * from JSON arrays, phases of the event, the roster, outcome rows and story parts. Many tests
 * build a Config from the one configuration text and pass it to a lookup, to academyRules or to
 * the Roster, so a number changed there moves expectations in several tests. Time is handed in as
 * an argument, and the phase-change test alone derives its day from the current time. Much of the
 * weight lies on edges: ties, empty rows, and values at the ends of the integer range, which are
 * held instead of wrapping round.
 */
#include <limits>

#include "scene/active/yingtianAc/model/config.hpp"
#include "scene/active/yingtianAc/model/phase.hpp"
#include "scene/active/yingtianAc/model/story.hpp"
#include "scene/active/yingtianAc/model/students.hpp"
#include "scene/active/yingtianAc/rules/charges.hpp"
#include "scene/active/yingtianAc/rules/outcome.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

Value json(const char* text) { return Value::fromJson(text); }

// The task rows read their names from a client table.
class AcademyRules : public GameTest {};

TEST_F(AcademyRules, AChargeRegrowsWholePeriodsUpToItsCap) {
  constexpr int64_t now = 100000;
  struct Case {
    Charge before;
    Charge after;
    std::optional<int64_t> next;
  };
  // The start moves on by the whole periods taken, so the remainder is kept. From 0 at now - 1500,
  // two periods of 600 give a count of 2, the start lands on now - 300, and 300 seconds are left
  // to the next. A charge already at the cap, or with a start ahead of now, stays untouched and
  // has no next time, while one that reaches the cap in this call still reports its remainder.
  const Case cases[] = {
      {{0, now - 1500}, {2, now - 300}, 300},
      {{4, now - 1900}, {5, now - 100}, 500},  // all three periods taken, though the cap cut one
      {{5, now - 5000}, {5, now - 5000}, std::nullopt},
      {{1, now + 60}, {1, now + 60}, std::nullopt},
      {{0, now}, {0, now}, 600},
  };
  for (const Case& test : cases) {
    // regrow changes its argument, so a copy is grown and the row keeps its starting values for
    // the messages.
    Charge charge = test.before;
    EXPECT_EQ(regrow(charge, 5, 600, now), test.next) << test.before.count << " from " << test.before.start;
    EXPECT_EQ(charge, test.after) << test.before.count << " from " << test.before.start;
  }
  Charge unset{0, now - 1000};
  EXPECT_EQ(regrow(unset, 5, 0, now), std::nullopt) << "a period that is not set grows nothing";
  EXPECT_EQ(grownCount({3, now - 1250}, 600, now), 5) << "no cap";
  // The division rounds down and not towards zero: -1 over 600 counts as -1, which leaves 2 of the
  // 3.
  EXPECT_EQ(grownCount({3, now + 1}, 600, now), 2) << "a start ahead is a floor below";
  // Starts and counts at the ends of the range: the time since holds at the top, the count too.
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  // The time since this start does not fit in int64_t. It is held at the largest value, which
  // still fills the charge to its cap of 5.
  Charge ancient{0, least};
  EXPECT_TRUE(regrow(ancient, 5, 600, now).has_value());
  EXPECT_EQ(ancient.count, 5);
  EXPECT_EQ(grownCount({3, least}, 600, now), 3 + most / 600);
  // Here the difference fits: 100000 minus the start is -9223372036854675807, which over 600
  // rounds down to -15372286728091127, and adding 3 gives the number expected.
  EXPECT_EQ(grownCount({3, most}, 600, now), -15372286728091124);
  EXPECT_EQ(grownCount({most, now - 600}, 600, now), most);
  // Damaged counts, starts and periods hold where they are read.
  const Charge damaged = Charge::from(Value::fromJson("[9223372036854775807, -9223372036854775808]"));
  // The count is cut to the largest int and the negative start is raised to 0.
  EXPECT_EQ(damaged, (Charge{2147483647, 0}));
  // Positions 2 to 5 carry the damage: a cap too large for int, a period past the latest second, a
  // negative cap, and a floating-point period far outside int64_t.
  const BaseSettings base = BaseSettings::from(
      Value::fromJson("[0, 0, 9223372036854775807, 9223372036854775807, -5, 1e308, 5, 5, 5]"));
  EXPECT_EQ(base.eventCap, 2147483647);
  EXPECT_EQ(base.eventPeriod, ActivityTime::latestSecond);
  EXPECT_EQ(base.classCap, 0);
  EXPECT_EQ(base.classPeriod, ActivityTime::latestSecond);
  Charge late{0, 0};
  // One second short of a whole period, so the count stays at 0 and the answer is the single
  // second left.
  EXPECT_EQ(regrow(late, base.eventCap, base.eventPeriod, ActivityTime::latestSecond - 1), 1);
}

// Values are found by their position, so one inserted into a row shifts the meaning of those after
// it. Evaluations 2 and 3 share the threshold 1000, which the evaluation test depends on, and the
// 1800 and 5400 seconds in base are what the rules text prints as 30 and 90 minutes.
const char* const configuration = R"({"verNo": 7,
  "rankReward": [[1, [[1, 1, [[1, 4, 0, 100]]], [2, 10, []]]]],
  "achieveReward": [[1, "初具规模", 300, [[2, 1, 0, 1]]], [2, "小有名气", 1000, []],
                    [3, "声名远播", 1000, [[2, 2, 0, 1]]], [4, "名满天下", 5000, []]],
  "identityReward": [[1, 100, 0], [2, 250, 50], [3, 500, 120]],
  "base": [30, 0, 5, 1800, 5, 3600, 4, 5400, 3],
  "coachHouseLv": [[1, 10, 20, 20, 40], [2, 16, 30, 28, 54]],
  "teacherHouseLv": [[1, 4], [2, 2], [3, 3]],
  "trialNpc": [[5, "钱掌柜"]],
  "talent": [[1, "资质平平", 30], [2, "天纵奇才", 80], [3, "勤勉好学", 45]],
  "task": [[1, [[1, 10, [[1, 51, 0, 2]]]]]]})";

TEST_F(AcademyRules, TheConfigurationReadsItsTablesByPosition) {
  const Config config = Config::from(json(configuration));
  // The last place is the end of the second range, 2 to 10, and counts although that row has an
  // empty reward list.
  EXPECT_EQ(config.lastRewardedPlace(), 10);
  EXPECT_EQ(config.getTotalNum(1), 4);
  // Levels add 4, 2 and 3 students, so level 3 holds 9. A level outside the table holds 0.
  EXPECT_EQ(config.getTotalNum(3), 9) << "capacity is the running sum of the students added";
  EXPECT_EQ(config.getTotalNum(4), 0);
  // The bounds are the least and the greatest initial learning among the talents, whose rows stand
  // in no order: 30, 80, 45.
  EXPECT_EQ(config.initMinKonw, 30);
  EXPECT_EQ(config.initMaxKnow, 80);
  EXPECT_EQ(config.bonusOf(3), 120);
  EXPECT_EQ(config.bonusOf(7), 0);
  EXPECT_EQ(config.baseConfig.eventCap, 5);
  EXPECT_EQ(config.baseConfig.studentsPerOuting, 3);
  // An unknown level gives null here, not a zero as the number lookups do, so the pointer is
  // tested before it is read.
  ASSERT_NE(config.teacherLevel(2), nullptr);
  EXPECT_EQ(config.teacherLevel(2)->outingMax, 54);
  EXPECT_EQ(config.teacherLevel(3), nullptr);
  EXPECT_EQ(config.getTalent(2), "天纵奇才");
  // Looking up by initial learning needs an exact match: 45 finds its row, 46 falls back to the
  // word for none.
  EXPECT_EQ(config.getTalent(45, TalentBy::initialLearning), "勤勉好学");
  EXPECT_EQ(config.getTalent(46, TalentBy::initialLearning), "无");
  EXPECT_EQ(config.trialNpc.at(5), "钱掌柜");
}

TEST_F(AcademyRules, EvaluationsAndIdentitiesAreTheHighestThresholdReached) {
  const Config config = Config::from(json(configuration));
  // Where two rows share a threshold the later one wins, so 1000 gives the third name and never
  // the second. Below the first threshold there is a default name.
  const std::pair<int64_t, const char*> evaluations[] = {
      {299, "默默无闻"}, {300, "初具规模"}, {999, "初具规模"}, {1000, "声名远播"}, {80000, "名满天下"}};
  for (const auto& [prestige, name] : evaluations)
    EXPECT_EQ(config.getEvaluaName(prestige), name) << prestige;
  // Identity 0 stands for no threshold reached, which also covers negative learning.
  const std::pair<int64_t, int> identities[] = {{99, 0}, {100, 1}, {250, 2}, {499, 2}, {9000, 3}, {-40, 0}};
  for (const auto& [learning, identity] : identities)
    EXPECT_EQ(config.identityOf(learning), identity) << learning;
}

TEST_F(AcademyRules, TheRulesTextIsFilledFromTheSettings) {
  const RuleTexts rules = academyRules(Config::from(json(configuration)));
  // The texts below are picked by index, so a wrong length must stop the test before rows are read
  // out of bounds.
  ASSERT_EQ(rules.size(), 23U);
  EXPECT_EQ(rules[4].text, "应天书院中的学生的学识等同于书院名誉值，初始学生的学识为30~80");
  EXPECT_EQ(rules[6].text, "书院中每30分钟获得1次随机事件次数，处理事件的结果，可能导致获得收益或造成损失");
  EXPECT_EQ(rules[10].text, "3.教官宅等级上限为2级");
  EXPECT_EQ(rules[14].text, "3.庐舍等级上限为3级");
  EXPECT_EQ(rules[16].text, "1.可以选择3名学生出游，根据教官宅效果，3名学生获得随机学识");
  EXPECT_EQ(rules[18].text, "3.出游次数上限4次，每90分钟恢复1次");
  EXPECT_EQ(rules[11].label, "9.庐舍：");
  // A row that continues the section above has two full-width spaces for its label, which keeps
  // the texts aligned.
  EXPECT_EQ(rules[12].label, "\u3000\u3000");
  // Periods that are no whole number of minutes keep their fraction: 90 seconds read as 1.5
  // minutes and 150 as 2.5. The tables left out of this configuration do not stop the rules from
  // being built.
  const RuleTexts odd = academyRules(Config::from(json(R"({"base": [0, 0, 0, 90, 5, 3600, 5, 150, 3]})")));
  EXPECT_EQ(odd[6].text, "书院中每1.5分钟获得1次随机事件次数，处理事件的结果，可能导致获得收益或造成损失");
  EXPECT_EQ(odd[18].text, "3.出游次数上限5次，每2.5分钟恢复1次");
}

TEST_F(AcademyRules, TheRosterSortsByLearningThenIdAndKeepsTheNamesOfThoseWhoLeft) {
  const Config config = Config::from(json(configuration));
  Roster roster;
  // Admitted in neither id nor learning order, with 9 ahead of 4 at equal learning, so an order
  // that merely kept insertion would show.
  for (const char* row :
       {"[9, \"甲\", 300, 1]", "[4, \"乙\", 300, 1]", "[6, \"丙\", 120, 2]", "[2, \"丁\", 80, 3]"})
    roster.admit(Student::from(json(row)), config);
  const auto ids = [](const std::vector<Student>& students) {
    std::vector<int> order;
    for (const Student& student : students) order.push_back(student.id);
    return order;
  };
  EXPECT_EQ(ids(roster.sortStudent(true)), (std::vector{4, 9, 6, 2}));
  // Ascending order is not the descending one reversed: the tie at 300 still puts 4 before 9.
  EXPECT_EQ(ids(roster.sortStudent(false)), (std::vector{2, 6, 4, 9}));
  EXPECT_EQ(roster.find(9)->identity, 2);
  // setStudent adds to the learning and works the identity out again: 120 + 130 = 250 gives 2,
  // then 250 - 200 = 50 falls below 100 and gives 0.
  EXPECT_EQ(roster.setStudent(6, 130, config)->identity, 2) << "250 reaches 秀才 exactly";
  EXPECT_EQ(roster.setStudent(6, -200, config)->identity, 0) << "no floor under the learning";
  EXPECT_EQ(roster.setStudent(77, 10, config), nullptr);
  // Removal returns the learning that leaves with the student, and 0 once the id is no longer
  // present. The name outlives the record, since stories may still mention it.
  EXPECT_EQ(roster.removeStudent(9), 300);
  EXPECT_EQ(roster.removeStudent(9), 0);
  EXPECT_EQ(roster.count(), 3);
  EXPECT_EQ(roster.nameOf(9), "甲");
  // Portraits run from 1 to 5, with a multiple of 5 giving 5. The remainder is taken as
  // non-negative, so -3 gives 2 and the smallest int, which has no positive counterpart, gives 2
  // as well.
  EXPECT_EQ(getChildImage(10), 5);
  EXPECT_EQ(getChildImage(7), 2);
  EXPECT_EQ(getChildImage(-3), 2) << "a damaged id still names one of the five portraits";
  EXPECT_EQ(getChildImage(-5), 5);
  EXPECT_EQ(getChildImage(std::numeric_limits<int>::min()), 2);
  // The position is counted from 1, which leaves 0 free to mean not in the list.
  EXPECT_EQ(listCom({4, 9, 6}, 6), 3);
  EXPECT_EQ(listCom({4, 9, 6}, 5), 0);
}

TEST_F(AcademyRules, PhasesFollowTheirOwnEdges) {
  ActivityTime time{.iStart = 1000, .aStart = 2000, .aEnd = 90000, .computeTime = 600, .iEnd = 99000};
  const DailyHours hours{8000, 70000};
  struct Case {
    int64_t now;
    Phase code;
    const char* text;
  };
  // Each phase includes its first second and excludes its last bound. The daily hours are on the
  // same scale as now in this call, so 89999 is still after 70000 and not early on a second day.
  const Case cases[] = {{999, Phase::beforeHours, "今日活动未开始"},
                        {1000, Phase::preview, "活动未开始"},
                        {1999, Phase::preview, "活动未开始"},
                        {2000, Phase::beforeHours, "今日活动未开始"},
                        {7999, Phase::beforeHours, "今日活动未开始"},
                        {8000, Phase::open, "进行中"},
                        {69999, Phase::open, "进行中"},
                        {70000, Phase::afterHours, "今日活动已结束"},
                        {89999, Phase::afterHours, "今日活动已结束"},
                        {90000, Phase::settling, "活动结算中"},
                        {90599, Phase::settling, "活动结算中"},
                        {90600, Phase::closing, "活动已结束"},
                        {98999, Phase::closing, "活动已结束"},
                        {99000, Phase::over, "活动已结束"}};
  for (const Case& test : cases) {
    const PhaseState state = phaseAt(time, test.now, hours);
    EXPECT_EQ(state.code, test.code) << test.now;
    EXPECT_EQ(state.text, test.text) << test.now;
  }
  const DailyHours allDay{0, 86400};
  for (const int64_t now : {2000, 43200, 86399})
    EXPECT_EQ(phaseAt(time, now, allDay).code, Phase::open) << now;
  time.computeTime = 0;
  EXPECT_EQ(phaseAt(time, 90000, hours).code, Phase::closing) << "no settlement without its length";
  // aEnd + 10000 would be 100000, past iEnd at 99000, so the settlement is cut there and no
  // closing phase follows.
  time.computeTime = 10000;
  EXPECT_EQ(phaseAt(time, 98999, hours).code, Phase::settling);
  EXPECT_EQ(phaseAt(time, 99000, hours).code, Phase::over) << "a settlement past iEnd ends with it";
}

TEST_F(AcademyRules, ThePhaseChangesAtTheRecordsEdgesTheDaysHoursAndMidnight) {
  using timelib::hour;
  // The next midnight is the base, so the hours of the day fall where the timelib day puts them
  // whatever moment the test runs at.
  const int64_t midnight = timelib::getZeroTime(timelib::getCurTime()) + timelib::day;
  ActivityTime time{.iStart = midnight + 1000,
                    .aStart = midnight + 2 * hour,
                    .aEnd = midnight + timelib::day + 20 * hour,
                    .computeTime = 600,
                    .iEnd = midnight + timelib::day + 23 * hour,
                    .pStart = 8,
                    .pEnd = 22};
  const int64_t settled = time.aEnd + 600;
  // The change returned is strictly later than now: standing on an edge gives the following one,
  // and standing on iEnd gives none. Midnight counts as a change because the phase turns from
  // after the hours to before them.
  const struct {
    int64_t now;
    std::optional<int64_t> next;
  } cases[] = {
      {midnight + 999, time.iStart},  // the day's hours, then the preview
      {time.iStart, time.aStart},
      {time.aStart, midnight + 8 * hour},
      {midnight + 8 * hour - 1, midnight + 8 * hour},
      {midnight + 8 * hour, midnight + 22 * hour},
      {midnight + 22 * hour, midnight + timelib::day},  // after the hours, then before the next day's
      {midnight + timelib::day, midnight + timelib::day + 8 * hour},
      {time.aEnd - 1, time.aEnd},
      {time.aEnd, settled},
      {settled, time.iEnd},
      {time.iEnd, std::nullopt}};
  for (const auto& [now, next] : cases) EXPECT_EQ(nextChange(time, now), next) << now - midnight;
  time.computeTime = 4 * hour;
  EXPECT_EQ(nextChange(time, time.aEnd), time.iEnd) << "a settlement past iEnd ends with it";
}

TEST_F(AcademyRules, OutcomeRowsKeepTheirOrderAndMarkTheGroupedForm) {
  // A nested list spreads into one row per award, each marked as grouped, and the empty list adds
  // no row: 1 + 2 + 0 + 1 = 4.
  const auto rows = outcomeRows(json("[[1, 48, 0, 5], [[1, 49, 7, 5], [14, 3, 2, 4]], [], [2, 3025, 0, 1]]"));
  ASSERT_EQ(rows.size(), 4U);
  EXPECT_FALSE(rows[0].isGrouped);
  EXPECT_TRUE(rows[1].isGrouped);
  EXPECT_EQ(rows[1].award.subID, 7) << "the sub id names the student";
  EXPECT_TRUE(rows[2].isGrouped);
  EXPECT_EQ(rows[3].award.id, 3025);
  EXPECT_EQ(getAnswerText(Award::listFrom(json("[[1, 49, 0, 1], [13, 0, 4, 0], [2, 5, 0, 1]]"))),
            "学识、学生、道具");
  // Four awards give three words, so the text cannot be matched to the awards one for one.
  EXPECT_EQ(
      getAnswerText(Award::listFrom(json("[[14, 9, 0, 1], [1, 51, 0, 1], [1, 2, 0, 9], [14, 2, 0, 1]]"))),
      "行动力、资源、名誉");
  EXPECT_EQ(getAnswerText({}), "");
}

TEST_F(AcademyRules, AStoryPartReadsItsLinesAnswersAndCast) {
  // A text row is a background, its figures and the line. The figures are either one pair of
  // speaker and pose or a list of such pairs, and both forms must read alike. param and paramData
  // are joined by placeholder number, not by order: {2} is student 4 and {1} is student 9.
  const StoryPart part = StoryPart::from(json(R"({
    "text": [[1, [0, 1], "午后讲堂"], [3, [["{2}", 2], [5, 0]], "{2}与{1}争执"], [2, [-1, 0], "且慢"]],
    "answer": [[201, ["调解{1}", [[1, 48, 0, 20]]], 1, []], [301, ["派遣", []], 2, [[1, 2]]]],
    "param": [[1, 1], [2, 1], [3, 2]], "paramData": [[2, 4], [1, 9], [3, 1]]})"));
  ASSERT_EQ(part.eventDetail.size(), 3U);
  EXPECT_EQ(part.eventDetail[1].background, 3);
  ASSERT_EQ(part.eventDetail[1].figures.size(), 2U);
  EXPECT_EQ(part.eventDetail[1].figures[0].key.placeholder, "{2}");
  EXPECT_EQ(part.eventDetail[1].figures[0].pose, Pose::right);
  EXPECT_EQ(part.eventDetail[2].figures.at(0).key.id, playerSpeaker);
  ASSERT_EQ(part.answer.size(), 2U);
  EXPECT_TRUE(part.answer[0].isDirect());
  EXPECT_EQ(part.answer[0].preview.size(), 1U);
  EXPECT_FALSE(part.answer[1].isDirect());
  EXPECT_EQ(part.answer[1].students, 2);

  const Config config = Config::from(json(configuration));
  Roster roster;
  roster.admit(Student::from(json(R"([9, "沈文远", 40, 1])")), config);
  roster.admit(Student::from(json(R"([4, "顾子衿", 40, 1])")), config);
  // Student 4 leaves before the cast is made, so the name has to come from the roster's memory
  // while no record is available.
  roster.removeStudent(4);
  const Cast cast = setPlaceholder(part, roster);
  EXPECT_EQ(cast.fill(part.eventDetail[1].text), "顾子衿与沈文远争执") << "a student who left keeps a name";
  EXPECT_EQ(cast.students.size(), 1U) << "only those present have a record; kind 2 is no student";
  EXPECT_EQ(cast.students.at("{1}").id, 9);
  EXPECT_EQ(getNpcName(cast, {"{2}"}, config.trialNpc), "顾子衿");
  EXPECT_EQ(getNpcName(cast, {"", playerSpeaker}, config.trialNpc), "我");
  EXPECT_EQ(getNpcName(cast, {"", 5}, config.trialNpc), "钱掌柜");
  EXPECT_EQ(getNpcName(cast, {"", narration}, config.trialNpc), "");

  // {1} has a kind that is no student and {2} has no param row, so both stay in the text as
  // written.
  const StoryPart later = StoryPart::from(json(R"({"text": [[1, [0, 1], "{1}请{2}与{3}入内"]],
    "param": [[1, 2], [3, 1]], "paramData": [[1, 5], [3, 9]]})"));
  EXPECT_EQ(setPlaceholder(later, roster).fill(later.eventDetail[0].text), "{1}请{2}与沈文远入内")
      << "a student placeholder after one of another kind is still filled";

  // A placeholder numbered at the top of int is filled where a text names it, without counting up to it.
  const StoryPart far = StoryPart::from(json(R"({"text": [[1, [0, 1], "{2147483647}与{1}"]],
    "param": [[2147483647, 1], [9223372036854775807, 1]], "paramData": [[2147483647, 9]]})"));
  EXPECT_EQ(setPlaceholder(far, roster).fill(far.eventDetail[0].text), "沈文远与{1}");
}

TEST(YingtianAcRules, CottageCapacityAddsUpToTheEndOfTheRange) {
  // The second level would bring the sum to 6 more than int64_t can hold, so the capacity stops at
  // the maximum instead of turning negative.
  const Config config = Config::from(json(R"({"teacherHouseLv": [[1, 6], [2, 9223372036854775807]]})"));
  EXPECT_EQ(config.configNum.at(1), 6);
  EXPECT_EQ(config.configNum.at(2), std::numeric_limits<int64_t>::max());
}

}  // namespace
}  // namespace yingtianAc
