#pragma once

#include <cstdint>
#include <string>

// How a server is named. A line is a family of servers; 0 is none.
namespace gFunc {

struct Plat {
  int group = 0;
  int64_t area = 0;  // within the group
  bool operator==(const Plat&) const = default;
};

struct PlatLine {
  std::string name;
  int64_t base = 0;
};

Plat getPlat(int64_t area, int64_t line = 0);
PlatLine getLineString(int64_t line);
// "1服12区", behind the line's name when it has one.
std::string getPlatString(int64_t area, int64_t line = 0);
// Without the line's name.
std::string getPlatStringWithoutLine(int64_t area, int64_t line = 0);
// "1服12".
std::string getPlatQu(int64_t area);

}  // namespace gFunc
