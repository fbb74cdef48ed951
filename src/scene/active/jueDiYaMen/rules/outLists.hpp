#pragma once

#include <string>
#include <vector>

#include "scene/active/jueDiYaMen/rules/rows.hpp"

// The elimination lists kept on the device under the server's digest pair, and the marks of an own
// elimination already seen. Both releases share the store.
namespace jueDiYaMen::outLists {

struct Digests {
  std::string person, alliance;

  bool operator==(const Digests&) const = default;
  // An answer's `md5`; a missing digest reads "0".
  static Digests of(const Value& answer);
};

// False too while nothing is stored.
bool isCurrent(const Digests& digests);
// The pair and its lists are written together, so the lists never stand under another pair's name.
void replace(const Digests& digests, const Value& persons, const Value& alliances);

// By place at elimination.
std::vector<PersonRow> persons();
std::vector<AllianceRow> alliances(int strengthField);

bool isMarked(int64_t userID);
void setMark(int64_t userID, bool isMarked);

}  // namespace jueDiYaMen::outLists
