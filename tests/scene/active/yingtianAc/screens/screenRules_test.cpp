/*
 * Checks the decisions behind the academy's screens without opening one: why a lesson or pick is
 * refused, what the counter lines say, how the rank rows are ordered and where the tour points.
 * The functions take plain numbers and return a text, a flag or a row order, so no game fixture or
 * clock is needed. Choice is the one type with state, and pickerRefusal reads it after the taps.
 */
#include <gtest/gtest.h>

#include "scene/active/yingtianAc/rules/lessonRules.hpp"
#include "scene/active/yingtianAc/rules/rows.hpp"
#include "scene/active/yingtianAc/screens/mainRank.hpp"
#include "scene/active/yingtianAc/screens/tour.hpp"

namespace yingtianAc {
namespace {

TEST(AcademyScreen, ALessonIsRefusedForTheFirstMissingCostInOrder) {
  struct Case {
    Lesson lesson;
    int64_t charges, points;
    const char* text;
    bool offersTopUp;
  };
  // When both costs are missing the joint text wins, and no top-up is offered, because points
  // alone would not allow the lesson. Counts below zero are treated like zero.
  const Case cases[] = {
      {Lesson::outing, 0, 0, "行动力及出游次数不足", false},
      {Lesson::outing, 0, 3, "出游次数不足", false},
      {Lesson::outing, 2, 0, "行动力不足", true},
      {Lesson::lecture, -1, -1, "行动力及开课次数不足", false},
      {Lesson::lecture, 0, 1, "开课次数不足", false},
      {Lesson::lecture, 1, 0, "行动力不足", true},
  };
  for (const Case& c : cases) {
    const auto refusal = lessonRefusal(c.lesson, c.charges, c.points);
    ASSERT_TRUE(refusal) << c.text;
    EXPECT_EQ(refusal->text, c.text);
    EXPECT_EQ(refusal->offersTopUp, c.offersTopUp) << c.text;
  }
  EXPECT_FALSE(lessonRefusal(Lesson::outing, 1, 1));
  EXPECT_FALSE(lessonRefusal(Lesson::lecture, 1, 1));
}

TEST(AcademyScreen, ChargeLinesCountDownOnlyOnceNoChargeIsLeft) {
  EXPECT_EQ(chargeLine(Lesson::lecture, 2, 5, 100), "剩余开课数：<text color = '6CFF00'>2/5</text>");
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds. An unknown time shows dashes, not zeros.
  EXPECT_EQ(chargeLine(Lesson::outing, 0, 5, 3725), "出游倒计时：<text color = 'DF320A'>01:02:05</text>");
  EXPECT_EQ(chargeLine(Lesson::outing, 0, 5, std::nullopt),
            "出游倒计时：<text color = 'DF320A'>--:--:--</text>");
  EXPECT_EQ(actionPointsLine(1), "剩余行动力：<text color = '6CFF00'>1</text>");
  EXPECT_EQ(actionPointsLine(0), "剩余行动力：<text color = 'DF320A'>0</text>");
}

TEST(AcademyScreen, APickKeepsItsOrderAndItsLimit) {
  Choice choice(3);
  EXPECT_EQ(choice.toggle(12), Choice::Tap::picked);
  EXPECT_EQ(choice.toggle(5), Choice::Tap::picked);
  EXPECT_EQ(choice.toggle(7), Choice::Tap::picked);
  // A tap beyond the limit changes nothing, so the three picks and their order stand.
  EXPECT_EQ(choice.toggle(9), Choice::Tap::full);
  EXPECT_FALSE(choice.has(9));
  EXPECT_EQ(choice.joined(), "12,5,7");
  EXPECT_FALSE(choice.isShort());

  // Dropping a student closes the gap, and the next pick goes to the end instead of the free
  // place.
  EXPECT_EQ(choice.toggle(5), Choice::Tap::dropped);
  EXPECT_EQ(choice.toggle(9), Choice::Tap::picked);
  EXPECT_EQ(choice.joined(), "12,7,9");
}

TEST(AcademyScreen, ThePickerAsksForTheOutingsCostsButADispatchOnlyForStudents) {
  const Choice none(3);
  Choice one(3);
  one.toggle(4);
  // An outing's costs are checked before the number of students. A dispatch ignores them, and in
  // both cases one student out of three is enough to pass.
  EXPECT_EQ(pickerRefusal(true, 0, 5, one)->text, "出游条件未满足");
  EXPECT_TRUE(pickerRefusal(true, 2, 0, one)->offersTopUp);
  EXPECT_EQ(pickerRefusal(true, 2, 5, none)->text, "派遣人数不足");
  EXPECT_EQ(pickerRefusal(false, 0, 0, none)->text, "派遣人数不足");
  EXPECT_FALSE(pickerRefusal(false, 0, 0, one));
  EXPECT_FALSE(pickerRefusal(true, 1, 1, one));
}

TEST(AcademyScreen, TheOwnRowTakesThePresentPrestigeAndEqualPrestigeGoesByTime) {
  std::vector<MainRankRow> rows{{1, "甲", 500, 10}, {2, "乙", 300, 20}, {9, "我", 300, 40}};
  // The own row is handed in with a time of 0; the list's time stays while the prestige is equal,
  // otherwise the last argument becomes the new time.
  standOwnRow(rows, {9, "我", 300, 0}, 99);
  EXPECT_EQ(rows[2].userID, 9) << "an unchanged prestige keeps its time";
  EXPECT_EQ(rows[2].reachedAt, 40);

  standOwnRow(rows, {9, "我", 500, 0}, 99);
  EXPECT_EQ(rows[1].userID, 9) << "reached later than the equal row";
  EXPECT_EQ(rows[1].reachedAt, 99);

  std::vector<MainRankRow> without{{1, "甲", 500, 10}};
  // A player missing from the list is inserted at the place the prestige earns.
  standOwnRow(without, {9, "我", 600, 0}, 77);
  ASSERT_EQ(without.size(), 2u);
  EXPECT_EQ(without[0].userID, 9);
  EXPECT_EQ(without[0].reachedAt, 77);
}

TEST(AcademyScreen, TheOwnBarShowsWhileTheOwnRowIsOutOfTheWindow) {
  constexpr double window = 169;
  // The third argument is the scroll offset, which turns negative as the list moves up.
  EXPECT_TRUE(showsOwnBar(5, window, 0)) << "below the window at rest";
  EXPECT_FALSE(showsOwnBar(5, window, -60)) << "scrolled into view";
  EXPECT_FALSE(showsOwnBar(4, window, 0));
  EXPECT_TRUE(showsOwnBar(1, window, -50)) << "scrolled out above";
  EXPECT_FALSE(showsOwnBar(1, window, -30));
}

TEST(AcademyScreen, TheTourLightsFourBuildingsAndNamesTheOutingsSize) {
  const std::vector<TourStop> stops = tourStops(4);
  ASSERT_EQ(stops.size(), 5u);
  EXPECT_FALSE(stops[0].hole);
  const std::array<std::array<double, 4>, 4> holes{
      {{100, 560, 180, 270}, {650, 580, 180, 270}, {375, 860, 300, 280}, {375, 420, 300, 260}}};
  for (size_t stop = 1; stop < stops.size(); ++stop) {
    // The first stop has no hole, so the loop starts at 1 and reads holes one index lower.
    ASSERT_TRUE(stops[stop].hole);
    const gGuide::Hole& hole = *stops[stop].hole;
    EXPECT_EQ((std::array{hole.x, hole.y, hole.width, hole.height}), holes[stop - 1]);
    EXPECT_TRUE(stops[stop].line.starts_with("\u3000\u3000"));
  }
  EXPECT_NE(stops[3].line.find("每次可选4名学生出游"), std::string::npos);
}

}  // namespace
}  // namespace yingtianAc
