#include <atomic>
#include <cstdlib>
#include <new>

#include "support/gameTest.hpp"

namespace {
std::atomic<size_t> allocations = 0;
}  // namespace

void* operator new(size_t bytes) {
  ++allocations;
  if (void* memory = std::malloc(bytes ? bytes : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace {

std::string rowsOf(const std::string& row) {
  std::string json = "[" + row;
  for (int count = 1; count < 300; ++count) json += "," + row;
  return json + "]";
}

size_t allocationsToRead(const std::string& json) {
  const size_t before = allocations;
  const Value read = Value::fromJson(json);
  EXPECT_EQ(read.size(), 300);
  return allocations - before;
}

}  // namespace

// A layout or table repeats a few names and words over thousands of rows; each distinct one is held once, so
// that a row of them costs what a row keyed by positions does, but for those few.
TEST(SharedTexts, ARepeatedNameOrWordIsHeldOnceInADocument) {
  const size_t named = allocationsToRead(rowsOf(R"({"name":"left","size":1})"));
  EXPECT_LE(named, allocationsToRead(rowsOf(R"({"1":1,"2":2})")) + 10);
}

// Shared or not, copies stay independent, and a name of digits is still the position it spells.
TEST(SharedTexts, RowsSharingTextsChangeApart) {
  Value read = Value::fromJson(R"([{"name":"left","2":"left"},{"name":"left","2":"left"}])");
  read.slot(1).set("name", "right").set(2, "up");
  read.slot(2).slot("name");
  EXPECT_EQ(read[1]["name"], "right");
  EXPECT_EQ(read[1][2], "up");
  EXPECT_EQ(read[2]["name"], "left");
  EXPECT_EQ(read[2]["2"], "left");
  Value copy = read[2];
  copy.set("name", "down");
  EXPECT_EQ(read[2]["name"], "left");
  EXPECT_EQ(Value::fromJson(read.toJson()), read);
}
