/*
 * Pins down how Value reads, writes and copies JSON-like data, and how numbers and templates
 * become text. Value cases parse or build a value, then compare its elements or its JSON.
 */
#include "support/gameTest.hpp"
#include "util/stringUtil.hpp"

TEST(Value, ReadsFromOneAndGivesAbsentForWhatIsNotThere) {
  const Value row = Value::fromJson(R"(["甲", "12", 3.75, null, {"7": [5]}])");
  EXPECT_EQ(row[1].text(), "甲");
  EXPECT_EQ(row[2].integer(), 12);
  // The text key "3" reaches position 3, and integer() drops the fraction of 3.75.
  EXPECT_EQ(row["3"].integer(), 3);
  EXPECT_EQ(row[5][7][1], 5);
  for (const Value& missing : {row[0], row[4], row[6], row[-1], row["x"], row[1][1], row[9][9]}) {
    EXPECT_TRUE(missing.isAbsent());
    EXPECT_NE(missing, 0);
    EXPECT_NE(missing, 1);
    EXPECT_NE(missing, "");
  }
}

TEST(Value, NumberKeysAndTheirTextsAreOneKeyAcrossJson) {
  Value store;
  // "12" overwrites the entry set under 12, but "007" stays a separate text key, so has(7) is
  // false below.
  store.set(12, "a").set("12", "b").set("007", "c").set(3, "d").slot("user").slot(1).set("seen", true);
  EXPECT_EQ(store.toJson(), R"({"3":"d","12":"b","007":"c","user":[{"seen":true}]})");
  EXPECT_EQ(Value::fromJson(store.toJson()), store);
  EXPECT_FALSE(store.has(7));
  EXPECT_EQ(Value::fromJson("[]"), Value::fromJson("{}"));
}

TEST(Value, CopiesAreIndependent) {
  const Value original{{"list", Value::list({1, 2})}};
  Value copy = original;
  // The push gives [1,2,3]; erasing position 1 closes the gap, leaving [2,3].
  copy.slot("list").push(3).erase(1);
  // "self" receives the state from before this call, so it has no "self" inside it.
  copy.set("self", copy);
  EXPECT_EQ(original.toJson(), R"({"list":[1,2]})");
  EXPECT_EQ(copy.toJson(), R"({"list":[2,3],"self":{"list":[2,3]}})");
}

TEST(Value, SurvivesHostileJson) {
  EXPECT_TRUE(Value::fromJson("{\"a\":").isAbsent());
  EXPECT_TRUE(Value::fromJson(std::string(100000, '[') + std::string(100000, ']')).isAbsent());
  EXPECT_EQ(Value::fromJson("1e300").integer(), INT64_MAX);
  EXPECT_EQ(Value::fromJson("-99999999999").asInt(), INT32_MIN);
  // 2^53 + 1 has no exact double, so parsing through one would change the last digit.
  EXPECT_EQ(Value::fromJson("9007199254740993").text(), "9007199254740993");
  EXPECT_EQ(Value("nan").number(4), 4);
}

TEST(Text, NumbersShowFourteenDigitsAndNoPointZero) {
  const std::pair<double, const char*> cases[] = {{3, "3"},
                                                  {-0.0, "0"},
                                                  {0.1 + 0.2, "0.3"},
                                                  {1 / 3.0, "0.33333333333333"},
                                                  {12345678901234, "12345678901234"}};
  for (const auto& [number, text] : cases) EXPECT_EQ(numberText(number), text);
}

TEST(Text, AValueIsNeverReadAsAPlaceholder) {
  EXPECT_EQ(stringUtil::format("{2}:{1}{1} {3} {", "{2}", 2.5), "2.5:{2}{2} {3} {");
  const std::map<int, std::string> names{{0, "无"}, {2, "{1}"}, {7, "乙"}};
  // 4294967303 is 2^32 + 7 and would pick name 7 if cut to 32 bits. Numbers without a name stay as
  // written.
  EXPECT_EQ(stringUtil::fill("{0}{1}{2}{7}{-7}{4294967303}", names), "{0}{1}{1}乙{-7}{4294967303}");
}
