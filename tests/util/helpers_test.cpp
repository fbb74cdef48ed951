/*
 * Checks the helpers for numbers, stored counts, minutes, typed text, tables and random draws,
 * mostly as rows of input and expected result. Many rows sit at the ends of a type's range, where
 * plain arithmetic or a cast would overflow; there the result is held at the nearest end, or is
 * absent when it would be an ID. The typed-text test makes a Context before it sets the tellPlayer
 * hook, through which it hears the reasons.
 */
#include <gtest/gtest.h>

#include <optional>
#include <tuple>

#include "support/gameTest.hpp"
#include "util/context.hpp"
#include "util/counts.hpp"
#include "util/fightRandom.hpp"
#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/numlib.hpp"
#include "util/rng.hpp"
#include "util/tablelib.hpp"

using namespace numlib;

TEST(Numlib, ShortensWithoutOverstating) {
  // Digits that are not shown are cut, not rounded: 129999 gives 12万 and 1999999999 gives 19亿. The
  // cut must work on the whole number, since 1.13 times 100 as a double falls just short of 113
  // and would turn 11300 into 1.12万. The limit of greaterToY belongs to the shortened side:
  // 999999999 stays as it is, and 1e9 becomes 10亿.
  const std::pair<std::string, std::string> cases[] = {{Y(19999), "19999"},
                                                       {Y(129999), "12万"},
                                                       {Y(150'000'000), "15000万"},
                                                       {Y(1'999'999'999), "19亿"},
                                                       {Y(-250000), "-25万"},
                                                       {YW(9999), "9999"},
                                                       {YW(19999), "1.99万"},
                                                       {YW(11300), "1.13万"},
                                                       {YW(20000), "2万"},
                                                       {Y(123'456'789, 4), "1.2345亿"},
                                                       {greaterToY(999'999'999, 1e9), "999999999"},
                                                       {greaterToY(1e9, 1e9), "10亿"}};
  for (const auto& [shown, expected] : cases) EXPECT_EQ(shown, expected);
  // As a double 1.005 lies just below its written value, so multiplying by 100 and rounding would
  // give 1.
  EXPECT_EQ(numPointTwo(1.005), 1.01);
  EXPECT_EQ(numPointTwoCeil(12.341), 12.35);
  // 0.07 times 100 comes out slightly above 7, and a bare ceil would make it 0.08.
  EXPECT_EQ(numPointTwoCeil(0.07), 0.07);
}

TEST(Numlib, WritesNumeralsAndServerRuns) {
  // Ten and fourteen drop the leading 一, while 110 keeps it before 十. A run of empty places is
  // read as a single 零, as in 100020.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "零"},     {10, "十"},        {14, "十四"},      {21, "二十一"},
      {100, "一百"}, {105, "一百零五"}, {110, "一百一十"}, {100'020, "十万零二十"}};
  for (const auto& [number, numeral] : cases) EXPECT_EQ(numToCh(number), numeral);
  const Context context;
  // The input is unsorted and holds 3 twice: duplicates merge, neighbours join into a run and 9
  // stands alone.
  EXPECT_EQ(quSortConnact({12, 3, 5, 4, 9, 3, 11}), (std::vector<std::string>{"3-5", "9", "11-12"}));
}

TEST(Mathlib, ScalesAndAddsUpToTheEndsOfTheRange) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  // An overflowing product is held at the end that matches its sign. -1 times the least value
  // would be 2^63, one more than the type holds, so it gives the greatest value.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {
      {20, 60, 1200},    {-3, 1000, -3000},  {0, 60, 0},       {609'007'199'254'740'993, 60, most},
      {-1, least, most}, {least, 60, least}, {most, -2, least}};
  for (const auto& [count, unit, product] : cases)
    EXPECT_EQ(mathlib::scaled(count, unit), product) << count << " x " << unit;
  // Values of opposite sign cannot overflow when added, so the greatest plus the least is exactly
  // -1.
  const std::tuple<int64_t, int64_t, int64_t> sums[] = {
      {1000, 43200, 44200}, {most, 43200, most}, {least, -1, least}, {most, least, -1}, {-5, 3, -2}};
  for (const auto& [time, span, sum] : sums)
    EXPECT_EQ(mathlib::added(time, span), sum) << time << " + " << span;
  // Fractions are cut towards zero and NaN gives 0. Doubles just inside 2^63 are 1024 apart, so
  // the last one that fits is 2^63 - 1024, which is the greatest integer less 1023.
  const std::pair<double, int64_t> wholes[] = {
      {1e3, 1000}, {-2.5, -2}, {-1.9e22, least + 1024}, {1e300, most - 1023}, {std::nan(""), 0}};
  for (const auto& [value, whole] : wholes) EXPECT_EQ(mathlib::wholeOf(value), whole) << value;
  // -1 minus the greatest value is exactly the least one and needs no holding, whereas 0 minus the
  // least would be 2^63 and is held.
  const std::tuple<int64_t, int64_t, int64_t> differences[] = {
      {5, 7, -2}, {least, 1, least}, {most, -1, most}, {-1, most, least}, {0, least, most}};
  for (const auto& [a, b, difference] : differences)
    EXPECT_EQ(mathlib::subtracted(a, b), difference) << a << " - " << b;
  // The least value has no positive counterpart, so its magnitude is held one short.
  const std::pair<int64_t, int64_t> magnitudes[] = {{-5, 5}, {5, 5}, {least + 1, most}, {least, most}};
  for (const auto& [value, size] : magnitudes) EXPECT_EQ(mathlib::magnitude(value), size) << value;
}

TEST(Counts, HoldWithinZeroAndTheTopOfInt32) {
  // A quoted number counts like a bare one, a fraction is cut and null reads as 0. Negative cells
  // give 0 too, so a count can be used without a check of its sign.
  const std::pair<const char*, int64_t> cases[] = {{"7", 7},
                                                   {"-1", 0},
                                                   {"-9223372036854775808", 0},
                                                   {"9223372036854775807", 2147483647},
                                                   {"2147483648", 2147483647},
                                                   {"1e308", 2147483647},
                                                   {"2.9", 2},
                                                   {R"("12")", 12},
                                                   {"null", 0}};
  for (const auto& [json, held] : cases) EXPECT_EQ(countFrom(Value::fromJson(json)), held) << json;
}

TEST(Counts, TalliesHoldWithinZeroAndAMillion) {
  const std::pair<const char*, int> cases[] = {{"7", 7},
                                               {"-1", 0},
                                               {"1000000", 1000000},
                                               {"1000001", 1000000},
                                               {"9223372036854775807", 1000000},
                                               {"-9223372036854775808", 0},
                                               {"2.9", 2},
                                               {R"("12")", 12},
                                               {"null", 0}};
  for (const auto& [json, held] : cases) EXPECT_EQ(tallyFrom(Value::fromJson(json)), held) << json;
}

TEST(Minutes, KeepTheirFractionAndHoldWithinTheActivitysTimes) {
  // The cap is 2^36 = 68719476736 seconds. 2147483648 minutes would be 128849018880 seconds and is
  // held to it.
  constexpr int64_t longest = int64_t{1} << 36;
  // Seconds are rounded to the nearest: 0.0125 minutes is 0.75 s and gives 1, 0.0083 is 0.498 s
  // and gives 0.
  const std::pair<const char*, int64_t> cases[] = {{"0.5", 30},
                                                   {"1.5", 90},
                                                   {R"("2.25")", 135},
                                                   {"0.0125", 1},
                                                   {"0.0083", 0},
                                                   {"-0.5", 0},
                                                   {"1000000", 60000000},
                                                   {"2147483648", longest},
                                                   {"9223372036854775807", longest},
                                                   {"-9223372036854775808", 0},
                                                   {"1e308", longest},
                                                   {"-1e308", 0},
                                                   {"null", 0}};
  for (const auto& [json, seconds] : cases) {
    EXPECT_EQ(secondsOfMinutes(minutesFrom(Value::fromJson(json))), seconds) << json;
    // The raw number must give the same seconds, so secondsOfMinutes keeps the range itself and
    // does not lean on minutesFrom.
    EXPECT_EQ(secondsOfMinutes(Value::fromJson(json).number()), seconds) << json;
  }
  EXPECT_EQ(minutesFrom(Value(), 240), 240) << "an absent cell reads the fallback";
  EXPECT_EQ(secondsOfMinutes(std::numeric_limits<double>::infinity()), longest);
}

TEST(Mathlib, NarrowsToTheEndsOfTheSmallerType) {
  constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  // 2147483647.9 is cut to the greatest int rather than rounded past it.
  const std::pair<double, int> wholes[] = {
      {2147483647.9, top}, {1e300, top}, {-std::numeric_limits<double>::infinity(), bottom}, {-7.9, -7}};
  for (const auto& [value, whole] : wholes) EXPECT_EQ(mathlib::wholeOf<int>(value), whole) << value;
  EXPECT_EQ(mathlib::wholeOf<int>(std::nan("")), 0);
  const std::pair<int64_t, int> narrowed[] = {
      {int64_t{1} << 40, top}, {-(int64_t{1} << 40), bottom}, {42, 42}};
  for (const auto& [value, held] : narrowed) EXPECT_EQ(mathlib::heldTo<int>(value), held) << value;
}

TEST(Mathlib, AnIDAtTheEndOfItsTypeHasNoNeighbourPastIt) {
  constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  // The step is wider than the ID, so the sum must be checked before it is narrowed. A held result
  // would be wrong here: the greatest ID plus 1 would name the same entry again, so there is no
  // result instead.
  const std::tuple<int, int64_t, std::optional<int>> ints[] = {{7, 1, 8},
                                                               {7, -1, 6},
                                                               {top, 1, std::nullopt},
                                                               {bottom, -1, std::nullopt},
                                                               {top, -300, top - 300},
                                                               {-5, 300, 295},
                                                               {1, int64_t{1} << 40, std::nullopt}};
  for (const auto& [id, by, shifted] : ints)
    EXPECT_EQ(mathlib::shiftedID(id, by), shifted) << id << " " << by;
  EXPECT_EQ(mathlib::shiftedID(std::numeric_limits<int64_t>::max(), 1), std::nullopt);
  EXPECT_EQ(mathlib::shiftedID(std::numeric_limits<int64_t>::min(), -1), std::nullopt);
  EXPECT_EQ(mathlib::shiftedID(int64_t{1} << 40, 1), (int64_t{1} << 40) + 1);
}

TEST(Mathlib, WrapsIntoACycleFromZeroWhateverTheSign) {
  constexpr int64_t most = std::numeric_limits<int64_t>::max(), least = std::numeric_limits<int64_t>::min();
  // 2^63 is 3 past a multiple of five, so -2^63 is 2 past the one below it, and 2^63 - 1 is 2 past one.
  const std::tuple<int64_t, int64_t, int64_t> cases[] = {
      {7, 5, 2}, {10, 5, 0}, {0, 5, 0}, {-3, 5, 2}, {-5, 5, 0}, {least, 5, 2}, {most, 5, 2}, {-1, 12, 11}};
  for (const auto& [value, count, place] : cases)
    EXPECT_EQ(mathlib::wrapped(value, count), place) << value << " in " << count;
}

TEST(Numlib, ChecksTypedText) {
  const Context context;
  std::string told;
  hooks().tellPlayer = [&](const std::string& text) { told = text; };
  // The blank and the line break are trimmed before the length is checked, and the length counts
  // characters, not bytes: these three fill a limit of 3.
  EXPECT_EQ(inputLimit({.str = " 青云阁\n", .inType = InputType::teamName, .len = 3}), "青云阁");
  // Without a restricted cnType a phone number passes in chat; the last refusal below is the same
  // number under the restriction.
  EXPECT_EQ(inputLimit({.str = "13800138000", .inType = InputType::chat}), "13800138000");
  // strTip replaces 昵称 as the name of the field in the message.
  const std::pair<Input, const char*> refusals[] = {
      {{.str = "  "}, "昵称不能为空"},
      {{.str = "青云阁", .strTip = "领地名称", .inType = InputType::title, .len = 2},
       "领地名称不能超过2个字"},
      {{.str = "a<b>"}, "昵称只能包含汉字、字母和数字"},
      {{.str = "加13800138000", .inType = InputType::chat, .cnType = ChatLimit::restricted},
       "内容不能包含联系方式"}};
  for (const auto& [input, reason] : refusals) {
    EXPECT_FALSE(inputLimit(input));
    EXPECT_EQ(told, reason);
  }
}

TEST(Numlib, EscapingIsUndoneExactly) {
  // The second text already looks escaped; if escape left such runs alone, unescape would turn
  // them into other characters.
  for (const std::string text : {"好<text color='f00'>&\"100%\"\n", "^26; and ^5E;26; as typed", "^_^"}) {
    EXPECT_EQ(escape(text).find_first_of("<>&\"'%\n"), std::string::npos);
    EXPECT_EQ(unescape(escape(text)), text);
  }
  // Text that was not escaped passes through, lone carets and per cent signs included.
  EXPECT_EQ(unescape("^_^ 100% <b>"), "^_^ 100% <b>");
}

TEST(Tablelib, SortsStablyWithAnyOrdering) {
  std::vector<int> items{21, 10, 35, 22, 11, 23, 36};
  // The >= answers true both ways for equal tens, which std::sort does not allow. Tens come in
  // descending order here, and equals keep their input order: 21, 22, 23.
  tablelib::bubbleSort(items, [](int a, int b) { return a / 10 >= b / 10; });
  EXPECT_EQ(items, (std::vector{35, 36, 21, 22, 23, 10, 11}));

  rng::Generator chance;
  // The comparison answers at random, and the order must still name 1000 different positions.
  const auto order = tablelib::sortedOrder(1000, [&] { return chance.fraction() < 0.5; });
  EXPECT_EQ(std::set(order.begin(), order.end()).size(), 1000u);
}

TEST(Tablelib, FillsDefaultsUnderStoredValues) {
  Value stored = Value::fromJson(R"({"list": [5], "flag": false, "box": 7, "own": 1})");
  // Lists are filled by position, so 5 stays and two zeros follow. A stored false counts as a
  // value and stays, but 7 where the default is an object gives way to it.
  tablelib::fillDefaults(stored,
                         Value::fromJson(R"({"list": [0, 0, 0], "flag": true, "box": {"a": 1}, "new": 2})"));
  EXPECT_EQ(stored,
            Value::fromJson(R"({"list": [5, 0, 0], "flag": false, "box": {"a": 1}, "own": 1, "new": 2})"));
}

TEST(Mathlib, AnglesGrowDownwards) {
  EXPECT_EQ(mathlib::pGetAngle(Point{0, 5}, Point{0, 0}), 90);
  // With a negative zero for y, atan2 yields -180, so the sign has to be cleared to reach 180.
  EXPECT_EQ(mathlib::pGetAngle(Point{-1, -0.0}, Point{0, 0}), 180);
}

// From seed 0 the first states are 0x14057B7EF767814F and 0x1A08EE1184BA6D32.
TEST(FightRandom, DrawsAFixedSequence) {
  fightRandom::Generator draws(0);
  // A draw uses the upper 32 bits of the state: 0x14057B7E is 335903614, whose remainder by 10000
  // is 3614, so the draw is 3615. Adding 1 makes the range 1 to 10000.
  EXPECT_EQ(draws.randomNext(10000), 0x14057B7E % 10000 + 1);
  // Dividing 32 bits by 2^32 gives a fraction from 0 up to but not including 1.
  EXPECT_EQ(draws.randomFloat(0, 1), 0x1A08EE11 / 0x1p32);
}
