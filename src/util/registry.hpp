#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

// Named entries that source files add before main() runs; constant from then on. One registry per entry type:
//   const Registered<Command> tap{"tap", {...}};
template <class Entry>
class Registered {
 public:
  using Entries = std::map<std::string, Entry, std::less<>>;

  Registered(const std::string& name, Entry entry) {
    if (entries().emplace(name, std::move(entry)).second) return;
    std::fprintf(stderr, "%s is registered twice\n", name.c_str());
    std::abort();
  }

  static const Entries& all() { return entries(); }

  static const Entry* find(std::string_view name) {
    const auto found = entries().find(name);
    return found == entries().end() ? nullptr : &found->second;
  }

 private:
  static Entries& entries() {
    static Entries registered;
    return registered;
  }
};
