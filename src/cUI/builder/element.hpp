#pragma once

#include "cUI/cui.hpp"
#include "util/value.hpp"

namespace prefabs {

// A layout file, and how deep in other pieces it is being built.
struct Module {
  static Module load(const std::string& path, int depth = 0);
  // The module and the name that "module:name", ":name" or, with `isName`, a bare "name" points to.
  std::pair<Module, std::string> resolve(const std::string& reference, bool isName) const;
  std::vector<std::string> builders() const;

  std::string path;
  Value data;
  int depth = 0;
  // "path:builder" of each piece that this one is being built inside.
  std::vector<std::string> within;
};

// One line of a layout, with its styles and placeholders filled in.
struct Element {
  const Value& operator[](const char* key) const { return keys[key]; }
  bool has(const char* key) const { return keys.has(key); }
  // Empty when the key is missing.
  std::string art(const char* key) const;
  std::optional<Color> color(const char* key) const { return colorOf(keys[key]); }
  std::optional<Color> colorOf(const Value& value) const;
  // A single number stands for both.
  Point pair(const char* key, Point fallback = {}) const;
  void complain(const std::string& fault) const;

  const Module& module;
  // As shown; but `with` and `repeat` keep the guarded braces of what code gave, for the lines they fill.
  Value keys;
  // The text keys as they bind, where they differ from those shown: a row's with its record's names left
  // unfilled, and any with the guarded braces of what code gave.
  Value patterns = Value::record();
};

// What code gives a layout as it is built is text, never a name that binds nor markup: its braces and its "<"
// are guarded, and given back where it shows, the "<" escaped in rich text. What it gives as `markup` is
// markup of its own making, and keeps its "<".
Value given(const Value& with, const Value& markup = {});
std::string unguarded(std::string_view text, bool isRich);
// A "{1}" that `fill` writes.
bool hasFillSlot(std::string_view text);

// The elements that a line stands for: one, unless it repeats. A row's record fills them as what code gives
// does, except in text, where its names bind.
std::vector<Element> expand(const Module& module, const Value& line, const Value& placeholders,
                            const Value& record = {});

}  // namespace prefabs
