#pragma once

#include <gtest/gtest.h>

#include "drive/walk.hpp"
#include "platform/display/node.hpp"

// A test with a headless context of its own. An error that the client logs fails it, unless it is taken with
// `drive::takeError`.
class GameTest : public testing::Test {
 protected:
  GameTest();
  void TearDown() override;

  // Driver commands, one a line, as in a ".walk" file.
  void walk(const std::string& lines);

  drive::Walk driver;
};

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Point& point, std::ostream* out);
void PrintTo(const Bounds& bounds, std::ostream* out);
