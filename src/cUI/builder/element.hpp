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
  Value keys;
  // A row's text keys with its record's names left unfilled, to bind to the record.
  Value patterns = Value::record();
};

// The elements that a line stands for: one, unless it repeats. A row's record fills them as placeholders do,
// except in text, where its names bind.
std::vector<Element> expand(const Module& module, const Value& line, const Value& placeholders,
                            const Value& record = {});

}  // namespace prefabs
