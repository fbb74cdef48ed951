/*
 * Drives the academy's view model without its screens and checks the state that answers leave
 * behind. A test starts either from enter(), which sends the entry request, or from fixture(),
 * which maps two fixed answers. Requests finish during the following walk, so results are read
 * after a short wait. Learning gains may sit in a queue shared by classes, travels and dispatches
 * until they are applied, and many checks turn on when that happens.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/yingtianAc/model/yingtianAcViewModel.hpp"
#include "scene/active/yingtianAc/rules/store.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace yingtianAc {
namespace {

Value json(const char* text) { return Value::fromJson(text); }

class AcademyModel : public GameTest {
 protected:
  AcademyModel() { walk("login\nclock 10:00"); }
  // The answer arrives during the wait. A failed ASSERT here leaves this helper but not the
  // calling test, which would go on with an empty configuration.
  void enter() {
    model = std::make_shared<YingtianAcViewModel>();
    model->reqEnter({}, [](const Value&) {});
    walk("wait 10");
    ASSERT_FALSE(model->config.evaluateAward.empty()) << "the entry came in";
  }
  // A model of a small fixed academy, without the server.
  void fixture(const char* students) {
    // A fresh model each time, so a test may call this twice with different students. A student
    // row is id, name, learning and one more number, and info opens with teacher level, cottage
    // level, prestige and action points. The identity rows give id, learning needed and bonus.
    model = std::make_shared<YingtianAcViewModel>();
    model->mapAnswers(
        json(concat(R"({"info": [1, 1, 500, 4, 0, 0, 0, 0, 0, 0], "calcu": [0, 0, 0], "stdInfo": )", students,
                    "}")
                 .c_str()),
        json(R"({"identityReward": [[1, 100, 0], [2, 250, 50], [3, 500, 120]],
                                 "achieveReward": [[1, "初具规模", 300, [[2, 1, 0, 1]]], [2, "名满天下", 900, []]],
                                 "rankReward": [[1, [[1, 3, []], [4, 10, []]]]], "base": [30, 0, 5, 1800]})"));
  }
  // Returns a copy. A student who is gone reads as a default Student, so a failed lookup shows up
  // as a failed comparison.
  Student student(int id) const {
    const Student* found = model->students.find(id);
    return found ? *found : Student{};
  }

  std::shared_ptr<YingtianAcViewModel> model;
};

TEST_F(AcademyModel, TheEntryMapsTheAcademyAndTheUpgradesReadTheirOwnPositions) {
  enter();
  EXPECT_EQ(model->houseLevel.teacher, 1);
  EXPECT_EQ(model->houseLevel.cottage, 1);
  EXPECT_EQ(model->studentCount(), 4);
  EXPECT_EQ(model->studentCap(), 4);
  EXPECT_GT(model->curPrestige, 0);
  EXPECT_EQ(model->curStrength, 12);
  EXPECT_EQ(model->tCurRule.size(), 23U);
  EXPECT_EQ(model->activeTimeConfig.smallType, activeType2);
  walk(R"(expect sent 093500 {})");

  model->reqUpTeachHouse([] {});
  walk("wait 10");
  EXPECT_EQ(model->houseLevel.teacher, 2) << "093502 answers {level, action points}";
  EXPECT_EQ(model->curStrength, 11);
  // Taken after the first upgrade, so the sum below measures the cottage upgrade alone.
  const int64_t prestige = model->curPrestige;
  model->reqUpCottage([] {});
  walk("wait 10");
  EXPECT_EQ(model->houseLevel.cottage, 2) << "093503 answers {action points, level}";
  EXPECT_EQ(model->curStrength, 10);
  ASSERT_EQ(model->addStudents.size(), 2U);
  EXPECT_EQ(model->studentCount(), 6);
  EXPECT_EQ(model->curPrestige, prestige + model->addStudents[0].learning + model->addStudents[1].learning)
      << "the recruits' learning counts at once";
  EXPECT_EQ(model->maxPrestige, model->curPrestige);

  // A damaged level: none below 0, and the next level can still be named.
  walk(R"(reply 093502 {"info": [2147483647, 9]})");
  // The scripted reply has to be set before the request it answers. Its level is the largest int,
  // where adding 1 to name the next level would overflow.
  model->reqUpTeachHouse([] {});
  walk(R"(wait 10
reply 093503 {"info": [8, -5]})");
  // This answer has the points first, so 8 is the action points and -5 the level, which is held at
  // 0.
  model->reqUpCottage([] {});
  walk("wait 10");
  EXPECT_LT(model->houseLevel.teacher, 2147483647);
  EXPECT_EQ(model->houseLevel.cottage, 0);
}

// Another screen, or a walk, may hand over the entry answer and the configuration in place of the requests.
TEST_F(AcademyModel, AnOpeningThatBringsBothAnswersMapsThemAsTheEntryDoes) {
  model = std::make_shared<YingtianAcViewModel>();
  // The order matters: the entry answer first, then the configuration.
  model->mapEntered(Value::list(
      {json(
           R"({"info": [2, 3, 500, 7], "calcu": [0, 0, 0], "stdInfo": [[1, "甲", 120, 1], [2, "乙", 300, 2]]})"),
       json(
           R"({"identityReward": [[1, 100, 0], [2, 250, 50]], "achieveReward": [[1, "初具规模", 300, []]]})")}));
  EXPECT_EQ(model->activeTimeConfig.smallType, activeType2) << "the run is the table's";
  EXPECT_EQ(model->houseLevel.teacher, 2);
  EXPECT_EQ(model->houseLevel.cottage, 3);
  EXPECT_EQ(model->curPrestige, 500);
  EXPECT_EQ(model->curStrength, 7);
  EXPECT_EQ(model->studentCount(), 2);
  ASSERT_EQ(model->config.evaluateAward.size(), 1U);
  EXPECT_EQ(model->config.evaluateAward[0].need, 300);
}

TEST_F(AcademyModel, AClassQueuesItsGainsUntilTheyAreAppliedOnce) {
  enter();
  // A copy from before the class. It supplies the ids and the old learning that the later sums are
  // compared with.
  const std::vector<Student> before = model->sortStudent(true);
  const int64_t prestige = model->curPrestige;
  model->reqClass([] {});
  walk("wait 10");
  ASSERT_EQ(model->studentAward.size(), before.size());
  EXPECT_EQ(model->curClass.count, 2);
  int64_t gained = 0;
  for (const LearningGain& gain : model->studentAward) gained += gain.gain;
  EXPECT_EQ(model->totalKnow, gained);
  // Prestige has moved already, while the students' learning still waits in the queue.
  EXPECT_EQ(model->totalFame, model->curPrestige - prestige);
  EXPECT_EQ(student(before[0].id).learning, before[0].learning) << "not before the result shows";
  // Applying returns the gains and empties the queue, so a second call has nothing left to add.
  const std::vector<LearningGain> shown = model->applyStudentAward();
  EXPECT_EQ(shown.size(), before.size());
  EXPECT_TRUE(model->applyStudentAward().empty()) << "applied once";
  int64_t sum = 0;
  for (const Student& row : model->sortStudent(true)) sum += row.learning;
  // Taking the old learning away leaves just the gain, whatever order the students are sorted in
  // now.
  for (const Student& row : before) sum -= row.learning;
  EXPECT_EQ(sum, gained);

  model->reqTravel({before[0].id, before[1].id}, [] {});
  walk("wait 10");
  // The chosen ids travel as one string joined by commas, in the order given.
  walk(concat("expect sent 093501 {\"id\": \"", before[0].id, ",", before[1].id, "\"}"));
  EXPECT_EQ(model->studentAward.size(), 2U);
  EXPECT_EQ(model->curTravel.count, 2);
}

TEST_F(AcademyModel, AStudentsNameIsShownAsTextNotMarkup) {
  // The name opens a color tag and never closes it. Shown as it came, it would recolor the rest of
  // the line.
  fixture(R"([[7, "<text color = '00ff00'>文远", 40, 1]])");
  const std::string line = model->getAwardEffect(Award::from(json("[1, 49, 7, 2]"))).text;
  EXPECT_EQ(line.find("<text color = '00ff00'>"), std::string::npos) << line;
  // The closing tag right after the name belongs to the line itself, so the name must still be
  // there in readable form.
  EXPECT_NE(line.find("文远</text>学识"), std::string::npos) << line;
}

TEST_F(AcademyModel, TheOutcomeWalkTellsTheGroupedFormFromThePlain) {
  fixture(R"([[7, "沈文远", 40, 1], [8, "顾子衿", 60, 1]])");
  const int64_t props = userModel::propNumber(3025);
  // One more level of brackets marks the grouped form. Its sum takes learning and prestige, 5 + 5,
  // and leaves out the 2 action points, which go straight to curStrength: 4 + 2 = 6. The learning
  // is queued, so student 7 stays at 40.
  const StoryAward grouped = model->getStoryAward(json("[[[1, 49, 7, 5], [1, 48, 0, 5], [1, 51, 0, 2]]]"));
  EXPECT_EQ(grouped.sum, 10);
  EXPECT_EQ(model->studentAward, (std::vector<LearningGain>{{7, 5}}));
  EXPECT_EQ(student(7).learning, 40);
  EXPECT_EQ(model->curStrength, 6);
  // Dropped without being applied, so that the 45 below can come from the plain rows alone.
  model->studentAward.clear();

  // Plain rows take effect at once: learning goes from 40 to 45 and action points from 6 to 8. The
  // sum is 4 + 3 from the two kind-14 rows, and the prop row is handed back in others.
  const StoryAward plain =
      model->getStoryAward(json("[[1, 49, 7, 5], [1, 48, 0, 5], [1, 51, 0, 2], [14, 3, 8, 4],"
                                " [14, 2, 0, 3], [13, 0, 8, 0], [2, 3025, 0, 1]]"));
  EXPECT_EQ(plain.sum, 7) << "the kind-14 rows only";
  EXPECT_TRUE(model->studentAward.empty());
  EXPECT_EQ(student(7).learning, 45);
  EXPECT_EQ(model->curStrength, 8);
  EXPECT_EQ(model->studentCount(), 1) << "kind 13 sends student 8 away";
  ASSERT_EQ(plain.others.size(), 1U);
  EXPECT_EQ(plain.others[0].id, 3025);
  EXPECT_EQ(userModel::propNumber(3025), props) << "the walk applies no player award itself";

  // Student 8 has already been removed by the walk above, yet the line can still name them.
  EXPECT_EQ(model->getAwardEffect(Award::from(json("[13, 0, 8, 0]"))).text,
            "<text color = 'DF320A'>顾子衿离开</text>");
  EXPECT_EQ(model->getAwardEffect(Award::from(json("[1, 49, 7, -3]"))).text,
            "<text color = 'FFA000'>沈文远</text>学识<text color = 'DF320A'>-3</text>");
  // Zero is written as a gain, with a plus sign and the gain color.
  EXPECT_EQ(model->getAwardEffect(Award::from(json("[14, 2, 0, 0]"))).text,
            "名誉<text color = '6cff00'>+0</text>");
  EXPECT_EQ(model->getAwardEffect(Award::from(json("[1, 51, 0, 2]"))).text,
            "行动力<text color = '6cff00'>+2</text>");
  const EffectLine item = model->getAwardEffect(Award::from(json("[2, 3025, 0, 1]")));
  EXPECT_TRUE(item.isAward);
  EXPECT_EQ(item.text,
            concat(userModel::getFormatName(Award::prop(3025)), "<text color = '6cff00'>+1</text>"));
}

// Prestige, learning and strength come from answers: their sums hold at the ends of the range.
TEST_F(AcademyModel, DamagedAmountsAddUpHeldAtTheEnds) {
  fixture(R"([[7, "沈文远", 40, 1]])");
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  // Each row carries the largest int64_t. Added to the 4 action points, or to one another in the
  // sum, they would overflow unless held at the end.
  const StoryAward sums =
      model->getStoryAward(json("[[[1, 49, 7, 9223372036854775807], [1, 48, 0, 9223372036854775807], [1, 51, "
                                "0, 9223372036854775807]]]"));
  EXPECT_EQ(sums.sum, most);
  EXPECT_EQ(model->curStrength, most);
  // The grouped form only queued the learning, so it has to be applied before student 7 is read.
  model->applyStudentAward();
  EXPECT_EQ(student(7).learning, most);
  model->curPrestige = most;
  model->addPrestige(most);
  EXPECT_EQ(model->curPrestige, most);
}

TEST_F(AcademyModel, ClosingTalliesCountIdentitiesAboveTheFirst) {
  fixture(R"([[1, "甲", 120, 1], [2, "乙", 99, 1]])");
  // 120 reaches the first identity at 100, and 99 reaches none. There are three groups even so, as
  // many as the configured identities.
  EndValue end = model->computeEndValue();
  EXPECT_EQ(end.groups.size(), 3U);
  EXPECT_EQ(end.bonus, 0);
  EXPECT_FALSE(end.isAny) << "童生 and no identity never count";
  fixture(R"([[1, "甲", 120, 1], [2, "乙", 260, 1], [3, "丙", 300, 2], [4, "丁", 800, 3]])");
  end = model->computeEndValue();
  EXPECT_TRUE(end.isAny);
  // Learning decides the identity, not the last number of the row: 260 with a 1 there counts under
  // identity 2, as 300 does, since both lie from 250 up to 500.
  EXPECT_EQ(end.countOf(2), 2);
  EXPECT_EQ(end.countOf(3), 1);
  EXPECT_EQ(end.countOf(1), 0);
  // Two students at 50 and one at 120 make 220. The student at identity 1 adds nothing.
  EXPECT_EQ(end.bonus, 2 * 50 + 120);
}

TEST_F(AcademyModel, AwardStatesFollowTheClaimsAndTheRanks) {
  fixture("[]");
  // One short of the first achievement, which needs 300.
  model->maxPrestige = 299;
  EXPECT_FALSE(model->isEvaluateGet());
  model->maxPrestige = 900;
  // At 900 both achievements are reached. With the first claimed, the second is left, and its
  // award list is empty.
  model->evaluateGet = {1};
  EXPECT_TRUE(model->isEvaluateGet()) << "a row without awards still counts";
  model->evaluateGet = {1, 2};
  EXPECT_FALSE(model->isEvaluateGet());
  struct Case {
    Rank rank;
    bool isClaimed;
    int expected;
  };
  // The configured rank awards end at place 10, so 10 is the last place that gives 1. Place 11, a
  // rank outside the list, an unset rank and an award already claimed all give 2.
  const Case cases[] = {{Rank(10), false, 1},
                        {Rank(11), false, 2},
                        {Rank::outside(), false, 2},
                        {Rank(), false, 2},
                        {Rank(3), true, 2}};
  for (const Case& test : cases) {
    model->myRank = test.rank;
    model->personGet = test.isClaimed;
    EXPECT_EQ(model->checkInRankByRankType(), test.expected) << test.rank.text() << test.isClaimed;
    // rankState follows the claim alone: it stays 1 for places that earn nothing.
    EXPECT_EQ(model->rankState(), test.isClaimed ? 0 : 1);
  }
}

TEST_F(AcademyModel, TheEntryShowsThroughClaimingsLastSecondAndTheRankAwardFromTheSettlementsEnd) {
  enter();
  const ActivityTime run = model->activeTimeConfig;
  const int64_t settled = run.aEnd + run.computeTime;
  // The cases below need these moments in this order. If settling ended at or after the claiming,
  // the expected rows would contradict each other.
  ASSERT_LT(run.aEnd, settled);
  ASSERT_LT(settled, run.iEnd);
  ASSERT_GT(model->config.lastRewardedPlace(), 0);
  // Claiming also needs a place with an award, so the first place leaves time as the one thing
  // that varies.
  model->myRank = Rank(1);
  const struct {
    // Both ends of the run count as open. The rank award starts at the very second settling ends
    // and is still claimable one second after the entry has closed.
    int64_t at;
    bool isOpen, isClaimable;
  } cases[] = {{run.iStart - 1, false, false}, {run.iStart, true, false}, {settled - 1, true, false},
               {settled, true, true},          {run.iEnd, true, true},    {run.iEnd + 1, false, true}};
  for (const auto& [at, isOpen, isClaimable] : cases) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getIsOpen(), isOpen) << at - run.iStart;
    EXPECT_EQ(model->isRankClaimable(), isClaimable) << at - run.iStart;
  }
  // A settlement that outlasts the claiming still holds the rank award back until its own end.
  model->activeTimeConfig.computeTime = run.iEnd + 100 - run.aEnd;
  // The settlement now ends at iEnd + 100, so iEnd + 99 is one second too early, although the
  // claiming is already over.
  for (const auto& [at, isClaimable] :
       {std::pair{run.iEnd, false}, {run.iEnd + 99, false}, {run.iEnd + 100, true}}) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->isRankClaimable(), isClaimable) << at - run.iEnd;
  }
}

TEST_F(AcademyModel, TheMarkerStaysOnItsPlaceUntilTheStoryEnds) {
  fixture("[]");
  // The place is also kept in the store, so it is cleared to make sure nothing is carried into the
  // first check.
  store::point.set(0);
  model->getPlaceID();
  EXPECT_EQ(model->eventPlaceID, 0) << "no charge and nothing pending";
  model->settlement.isEventPending = true;
  model->getPlaceID();
  // The place is drawn at random, so the test checks its range and not a value.
  EXPECT_GE(model->eventPlaceID, 1);
  EXPECT_LE(model->eventPlaceID, 7);
  EXPECT_EQ(store::point.get(), model->eventPlaceID);
  // The draw uses up the pending event. Left set, it could bring a second one.
  EXPECT_FALSE(model->settlement.isEventPending);
  // With a charge at hand and a stored place, the marker returns to that place.
  store::point.set(3);
  model->curEvent.count = 1;
  model->getPlaceID();
  EXPECT_EQ(model->eventPlaceID, 3) << "the stored place, without a new draw";
  // A story without answers is at its end, which clears the place in the model and in the store.
  model->setStoryData(json(R"({"text": [[1, [0, 1], "……"]], "answer": []})"));
  EXPECT_EQ(model->eventPlaceID, 0);
  EXPECT_EQ(store::point.get(), 0);
}

TEST_F(AcademyModel, AStoryRunsThroughADispatchAndItsFollowUpWithoutLosingGains) {
  enter();
  // The stand-in's third event asks for a dispatch and follows it with answers.
  for (int drawn = 0; drawn < 2; ++drawn) {
    model->reqEvent([] {});
    walk("wait 10");
    ASSERT_FALSE(model->story.answer.empty());
    model->reqAnswer(model->story.answer[0].answerID, {}, [] {});
    walk("wait 10");
  }
  // The clock moves on by the 1800 that the last test reckons per charge, before the third event
  // is asked for.
  walk("clock +1800");
  model->reqEvent([] {});
  walk("wait 10");
  ASSERT_EQ(model->story.answer.size(), 2U);
  ASSERT_EQ(model->story.answer[0].answerID, 301);
  const AnswerChoice dispatch = model->story.answer[0];
  EXPECT_FALSE(dispatch.isDirect());
  EXPECT_EQ(dispatch.students, 2);
  // Copied before the dispatch, so their learning is still the old value when the gains are
  // checked.
  const std::vector<Student> pupils = model->sortStudent(false);
  StoryAward outcome;
  model->reqDispatch(dispatch.answerID, {pupils[0].id, pupils[1].id},
                     [&](const StoryAward& got) { outcome = got; });
  walk("wait 10");
  // 45 for each of the two students sent.
  EXPECT_EQ(outcome.sum, 2 * 45) << "the stand-in sends the prestige row plain, which adds nothing";
  EXPECT_EQ(model->studentAward.size(), 2U);
  ASSERT_FALSE(model->story.isLast()) << "the follow-up asks again";

  // Its result never showed: the next answer applies the gains before emptying them.
  bool isAnswered = false;
  // The dispatch's gains are still queued here, since nothing has applied them. An answer that
  // emptied the queue first would lose 45 for each pupil.
  model->reqAnswer(model->story.answer[1].answerID, {}, [&] { isAnswered = true; });
  walk("wait 10");
  EXPECT_TRUE(isAnswered);
  EXPECT_TRUE(model->studentAward.empty());
  EXPECT_EQ(student(pupils[0].id).learning, pupils[0].learning + 45);
  // 12 on entry plus the 1 from this answer.
  EXPECT_EQ(model->curStrength, 13) << "the answer gave an action point";
  EXPECT_TRUE(model->story.isLast());
  EXPECT_EQ(model->eventPlaceID, 0);
}

TEST_F(AcademyModel, ADispatchMaySendFewerStudentsThanItAsksFor) {
  enter();
  // The same way to the third event as in the test before. Here at(0) throws when no answer came
  // in, which fails the test instead of reading past the end.
  for (int drawn = 0; drawn < 2; ++drawn) {
    model->reqEvent([] {});
    walk("wait 10");
    model->reqAnswer(model->story.answer.at(0).answerID, {}, [] {});
    walk("wait 10");
  }
  walk("clock +1800");
  model->reqEvent([] {});
  walk("wait 10");
  ASSERT_EQ(model->story.answer.at(0).students, 2);
  StoryAward outcome;
  bool isSent = false;
  // One id where the answer asks for two. The model sends what it is given, and the sum is 45 for
  // that one student.
  model->reqDispatch(model->story.answer[0].answerID, {model->sortStudent(true)[0].id},
                     [&](const StoryAward& got) { outcome = got, isSent = true; });
  walk("wait 10");
  EXPECT_TRUE(isSent) << "the picker lets the player send fewer once asked";
  EXPECT_EQ(outcome.sum, 45);
}

TEST_F(AcademyModel, ARefusedAnswerRunsItsListenerAndChangesNothing) {
  enter();
  model->reqEvent([] {});
  walk("wait 10");
  ASSERT_FALSE(model->story.answer.empty());
  const int64_t prestige = model->curPrestige;
  bool isLifted = false, isAnswered = false;
  // A stat of 0 marks the refusal, and its msg comes up as a notice.
  walk(R"(reply 093511 {"stat": 0, "msg": "事件已结束"})");
  // The first listener is for a refusal and the second for success, so exactly one of them may
  // run.
  model->reqAnswer(model->story.answer[0].answerID, [&] { isLifted = true; }, [&] { isAnswered = true; });
  walk("wait 10");
  // The notice is confirmed before anything is checked.
  walk("tap \"确定\"");
  EXPECT_TRUE(isLifted);
  EXPECT_FALSE(isAnswered);
  EXPECT_EQ(model->curPrestige, prestige);
  EXPECT_FALSE(model->story.answer.empty()) << "the answers can be chosen again";
}

TEST_F(AcademyModel, DetailsWithoutRanksAndTheClaims) {
  enter();
  // The place is a text here, so the rank is not a number. The third value fills the claimed
  // achievements and the fourth the highest prestige.
  walk(R"(reply 093505 {"info": [["未上榜"], 0, [2], 400]})");
  model->reqActiveDetails([] {});
  walk("wait 10");
  EXPECT_TRUE(model->rankInfo.empty());
  EXPECT_EQ(model->mainRankNum, 0);
  EXPECT_EQ(model->maxPrestige, 400);
  EXPECT_EQ(model->evaluateGet, (std::set<int>{2}));
  EXPECT_FALSE(model->myRank.isNumber());

  // Lessons raise the prestige towards the 300 checked below. The limit of three keeps the loop
  // from running on if they stop paying.
  for (int lessons = 0; lessons < 3 && model->curPrestige < 300; ++lessons) {
    model->reqClass([] {});
    walk("wait 10");
  }
  model->reqActiveDetails([] {});
  walk("wait 10");
  EXPECT_EQ(model->mainRankNum, 10);
  // The new details replace the claims instead of adding to them: the 2 from the scripted reply is
  // gone.
  EXPECT_TRUE(model->evaluateGet.empty());
  ASSERT_GE(model->maxPrestige, 300);
  const int64_t props = userModel::propNumber(3025);
  model->reqEvaluateAward(1, [](const Awards&) {});
  walk("wait 10");
  EXPECT_TRUE(model->evaluateGet.contains(1));
  // The claim itself has put the awards into the player's data, as the listener passed in does
  // nothing.
  EXPECT_EQ(userModel::propNumber(3025), props + 2);
  walk(R"(expect sent 093507 {"achieveID": 1})");

  model->reqPersonalRank([] {});
  walk("wait 10");
  EXPECT_EQ(model->personalRank.size(), 100U);
  EXPECT_EQ(model->personalRank[0].name.empty(), false);
}

TEST_F(AcademyModel, TaskClaimsAddActionPointsAndTheRestGoesToTheRecord) {
  enter();
  const Node screen = newGroup();
  int stripRedraws = 0, dotRedraws = 0;
  // Two counters, one for each topic, show that a change redraws just the part that depends on it.
  model->onChange(screen, Topic::info, [&stripRedraws] { ++stripRedraws; });
  model->onChange(screen, Topic::missions, [&dotRedraws] { ++dotRedraws; });
  model->reqMission([] {});
  walk("wait 10");
  walk(R"(expect sent 093700 {"activityType": 1, "rankType": 16})");
  EXPECT_EQ(dotRedraws, 1);
  EXPECT_EQ(stripRedraws, 0);
  const int claimable = model->canGetMission();
  ASSERT_GT(claimable, 0);
  const int64_t action = model->curStrength, props = userModel::propNumber(3025);
  Awards paid;
  // Task 0 stands for claiming everything at once, and goes out with isOneKey set to 1.
  model->reqMissionAward(0, [&](const Awards& awards) { paid = awards; });
  walk("wait 10");
  walk(R"(expect sent 093701 {"isOneKey": 1, "taskID": 0})");
  int64_t points = 0, bought = 0;
  // The amounts are added up from what was paid, so the test does not depend on which tasks were
  // ready.
  for (const Award& award : paid) {
    if (award.kind == Award::Kind::player && award.id == 51) points += award.amount;
    if (award.kind == Award::Kind::prop && award.id == 3025) bought += award.amount;
  }
  EXPECT_GT(points, 0);
  EXPECT_EQ(
      std::ranges::count_if(paid, [](const Award& a) { return a.kind == Award::Kind::player && a.id == 51; }),
      1)
      << "merged";
  EXPECT_EQ(model->curStrength, action + points);
  EXPECT_EQ(userModel::propNumber(3025), props + bought);
  EXPECT_EQ(model->canGetMission(), 0);
  // The claim touches both topics: the dot is redrawn a second time and the strip for the first
  // time.
  EXPECT_EQ(dotRedraws, 2);
  EXPECT_EQ(stripRedraws, 1);

  model->addActionPoints(3);
  EXPECT_EQ(model->curStrength, action + points + 3) << "a use of the prop";
  EXPECT_EQ(stripRedraws, 2);
}

TEST_F(AcademyModel, TheNoticeLinkAndTheEntryDot) {
  enter();
  PlayerData& player = userModel::data();
  // The flag beside the bound says whether it is met. The office stays at 0, so nothing else could
  // allow the link.
  player.rankLimit[5] = {100, true};
  player.officeLV = 0;
  serverData::setTable("sutraConfig", json(R"({"10": [9]})"));
  EXPECT_TRUE(model->getIsNoticeGoto(0).isAllowed) << "a met rank bound skips the office";
  player.rankLimit[5] = {100, false};
  player.rankLimitVip = 0;
  // With the bound unmet and the office too low as well, the rank bound is the reason given.
  EXPECT_EQ(model->getIsNoticeGoto(0).reason, stringUtil::format(phaseStrip::tStr::rankLimt_6, 100));
  player.rankLimit.erase(5);
  // Without a rank bound the office decides, and the 9 comes from the table set above.
  EXPECT_EQ(model->getIsNoticeGoto(0).reason, concat("解锁条件：官品达到", userModel::getOfficeName(9)));

  walk("clock +36000");  // every charge has grown back
  // No charges in store, but five spans of 1800 have passed since they were last counted, enough
  // for a full set.
  const Charge full{0, timelib::getCurTime() - 5 * 1800};
  store::event.set(full);
  store::iStart.set(0);
  EXPECT_FALSE(model->getIconRed()) << "an instance not yet left";
  store::iStart.set(model->activeTimeConfig.iStart);
  // Once the stored start matches this run, a full set lights the dot, though just while the run
  // is in its open phase.
  EXPECT_EQ(model->getIconRed(), model->getActiveState().code == Phase::open);
  // Four spans leave the set one short of full, so the dot stays off.
  store::event.set({0, timelib::getCurTime() - 4 * 1800});
  EXPECT_FALSE(model->getIconRed());

  // The call itself changes the answer: the first gives false and the next true, so the order of
  // these two lines matters.
  EXPECT_FALSE(model->isShowGlod());
  EXPECT_TRUE(model->isShowGlod());
}

}  // namespace
}  // namespace yingtianAc
