/*
 * Checks that OfficeConfig turns minutes into whole seconds in the same way for both areas.
 * Negative and null values give 0, and results stop at 2^36 seconds, so a count that would
 * overflow when multiplied by 60 is held too.
 */
#include <gtest/gtest.h>

#include "model/config.hpp"

namespace {

// The office table gives its cool-downs in minutes, which may hold a fraction.
TEST(OfficeConfig, CoolDownsAreMinutesInWholeSecondsHeldAtTheEnds) {
  struct Case {
    const char* minutes;
    int64_t seconds;
  };
  for (const Case& c : {Case{"30", 1800},
                        {"0.5", 30},
                        {"1.25", 75},
                        {"-3", 0},
                        {"1e308", int64_t{1} << 36},
                        {"9223372036854775807", int64_t{1} << 36},
                        {"null", 0}}) {
    // The number goes in as raw JSON text, so fractions, exponents and null reach the parser
    // unchanged.
    const std::string json = std::string(R"({"areaDemonSpanMinutes": )") + c.minutes +
                             R"(, "areaImperialSpanMinutes": )" + c.minutes + "}";
    const OfficeConfig office = OfficeConfig::from(Value::fromJson(json));
    EXPECT_EQ(office.areaDemonSpanSeconds, c.seconds) << c.minutes;
    EXPECT_EQ(office.areaImperialSpanSeconds, c.seconds) << c.minutes;
  }
}

}  // namespace
