// The stand-in's edge numbers, as the client reads them back from the JSON it is sent.
#include <gtest/gtest.h>

#include <set>

#include "server/edges.hpp"

namespace {

// Holds a number in each place the damage must reach: a plain field, a list, a numeric string, a
// nested table and JSON kept as text inside a string.
const Value answer = Value::fromJson(R"({"stat": 1, "msg": "好", "isOpen": true, "count": 5,
    "rows": [[1, "2", "名"], {"score": 0.25}], "cell": "{\"limit\": 3, \"name\": \"甲\"}"})");

// What the client parses from the damaged answer.
Value received(const Value& sent) { return Value::fromJson(sent.toJson()); }

TEST(Edges, ReachTheClientPastEveryLimitAndLeaveTheRestAlone) {
  std::set<std::string> limits;
  bool isAbove = false, isBelow = false, wasUntouched = false, wasPartly = false, wasWhole = false;
  for (uint64_t seed = 1; seed <= 400; ++seed) {
    rng::Generator chance(seed);
    const Value got = received(server::edged(answer, chance));
    ASSERT_EQ(got["stat"], 1);
    EXPECT_EQ(got["msg"], "好");
    EXPECT_EQ(got["isOpen"].kind(), Value::Kind::boolean);
    // Lists are read from 1, so this is the third item of the first row.
    EXPECT_EQ(got["rows"][1][3], "名");
    const Value cell = Value::fromJson(got["cell"].text());
    ASSERT_TRUE(cell.isTable()) << got["cell"].text();
    EXPECT_EQ(cell["name"], "甲");
    const std::vector<Value> numbers{got["count"], got["rows"][1][1], got["rows"][1][2],
                                     got["rows"][2]["score"], cell["limit"]};
    // The counter at walks the original values in step with numbers, so both lists must keep the
    // same order. The "2" is compared as a string, as the client gets it when untouched.
    const auto changed = std::ranges::count_if(numbers, [&, at = 0](const Value& number) mutable {
      return !(number == std::vector<Value>{5, 1, "2", 0.25, 3}[at++]);
    });
    wasUntouched |= changed == 0;
    // One to three changes count as partly and all five as wholly; four prove neither.
    wasPartly |= changed > 0 && changed <= 3;
    wasWhole |= changed == std::ssize(numbers);
    for (const Value& number : numbers) {
      limits.insert(number.text());
      // One past the 64-bit limits survives the JSON, as a double beyond them or as exact digits.
      isAbove |= number.isNumber() && number.number() >= 0x1p63;
      // Strict, unlike the upper check: -2^63 still fits 64 bits, while 2^63 is already one too
      // many.
      isBelow |= number.isNumber() && number.number() < -0x1p63;
    }
  }
  EXPECT_TRUE(wasUntouched && wasPartly && wasWhole);
  EXPECT_TRUE(isAbove && isBelow);
  for (const char* edge : {"2147483647", "-2147483648", "2147483648", "-2147483649", "9223372036854775807",
                           "-9223372036854775808", "9223372036854775808", "-9223372036854775809", "-1", "0",
                           "9007199254740992", "1e308", "-1e308", "0.5", "-0.5"}) {
    EXPECT_TRUE(limits.contains(edge)) << edge;
  }
}

TEST(Edges, OneSeedDamagesTheSameWayEachTime) {
  rng::Generator first(9), second(9);
  // Both generators run on from round to round, so a difference in what one round draws would show
  // in the next.
  for (int round = 0; round < 20; ++round) {
    EXPECT_EQ(server::edged(answer, first).toJson(), server::edged(answer, second).toJson());
  }
}

}  // namespace
