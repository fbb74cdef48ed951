/*
 * Looks up a badge's name and, through the type id in the badge's own row, the name of its type,
 * and joins them as "name（type）".
 */
#pragma once

#include <string>

#include "data/serverData.hpp"

// Empty where the tables have no row.
struct BadgeNames {
  std::string name, typeName;

  static BadgeNames of(int badgeID) {
    const Value& row = serverData::table("brageConfig")[badgeID];
    return {row["name"].text(), serverData::table("brageTypeConfig")[row["iType"]]["name"].text()};
  }
  std::string full() const { return name + "（" + typeName + "）"; }
};
