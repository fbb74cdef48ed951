#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/display/color.hpp"
#include "util/rng.hpp"

namespace art {

// One file to make: a line of a picture list with its ranges spelled out.
struct Entry {
  // "a|b|c" gives each file of a range its own choice; "{}" stands for the range's value.
  std::string text(const std::string& option, const std::string& fallback = "") const;
  double number(const std::string& option, double fallback) const;
  // A name of the palette, or six hexadecimal digits.
  Color color(const std::string& option, const std::string& fallback) const;
  bool has(const std::string& option) const { return options.contains(option); }
  rng::Generator chance() const;
  // All that the result depends on.
  std::string recipe() const;

  std::string path;
  double width = 0, height = 0;
  std::string style;
  std::map<std::string, std::string> options;
  std::string origin;      // the list and line, for messages
  std::string rangeValue;  // of the last range in the path
  std::string seed;
  size_t rangeIndex = 0, rangeSize = 1;
  double phase = 0;  // how far through its animation a frame is
};

Color colorNamed(const std::string& name);

struct Expansion {
  std::string text, lastValue;
};
// Spells out "{1..9}", "{01..12}" and "{a,b,3..5}".
std::vector<Expansion> expand(const std::string& pattern);

// Every ".pictures" file below the folder, by path. Of two lines that name one file the narrower wins.
std::map<std::string, Entry> readLists(const std::string& folder);

}  // namespace art
