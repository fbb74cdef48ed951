/*
 * Runs command text line by line through the test's driver, whose directory is named after the
 * suite, and reports at the end of a test what the client logged. The PrintTo overloads make
 * failed comparisons readable.
 */
#include "support/gameTest.hpp"

#include "drive/checkout.hpp"
#include "drive/screen.hpp"
#include "util/stringUtil.hpp"

GameTest::GameTest()
    : driver(checkout::sourcePath(
          concat("build/shots/", testing::UnitTest::GetInstance()->current_test_suite()->name()))) {}

void GameTest::TearDown() {
  for (const std::string& error : drive::loggedErrors()) ADD_FAILURE() << "The client logged: " << error;
}

void GameTest::walk(const std::string& lines) {
  for (const std::string& line : stringUtil::split(lines, "\n")) {
    try {
      driver.run(line);
    } catch (const drive::Failure& failure) {
      // The new failure names the command and the texts visible at that moment; the remaining
      // lines are not run.
      throw drive::Failure(concat(stringUtil::trim(line), ": ", failure.what(),
                                  "\nvisible: ", stringUtil::join(drive::visibleTexts(), " | ")));
    }
  }
}

void PrintTo(const Value& value, std::ostream* out) { *out << value.toJson(); }
void PrintTo(const Point& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(const Bounds& bounds, std::ostream* out) {
  *out << '(' << bounds.xMin << ", " << bounds.yMin << ") to (" << bounds.xMax << ", " << bounds.yMax << ')';
}
