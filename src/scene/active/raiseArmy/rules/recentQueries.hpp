#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/value.hpp"

namespace raiseArmy {

struct RecentQuery {
  std::string number;  // as typed
  std::string name;
  int64_t area = 0;
  bool operator==(const RecentQuery&) const = default;
};

// The searches of every player and theme on this device, dropped together when a later theme is saved.
struct RecentQueries {
  static constexpr size_t kept = 10;

  std::optional<int64_t> iEnd;
  std::map<std::string, std::vector<RecentQuery>> tList;

  // "1234ID:240"
  static std::string keyOf(int64_t userID, int smallType);
  void save(const std::string& key, const RecentQuery& query, int64_t themeEnd);
  const std::vector<RecentQuery>& of(const std::string& key) const;

  static RecentQueries from(const Value& stored);
  Value toValue() const;
};

}  // namespace raiseArmy
