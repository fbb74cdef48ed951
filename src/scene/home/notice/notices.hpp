/*
 * Turns positional rows into plain notice records, one type for picture notices and one for text.
 * Each type's from reads its fields by index, so the row layout is known only here, and Notices
 * gathers both lists for whoever shows them.
 */
#pragma once

#include <string>
#include <vector>

#include "gamelib/fileCache/icons.hpp"
#include "util/value.hpp"

struct PictureNotice {
  bool isSummit = false;
  std::string title;
  gFileCache::IconSource banner, poster;
  int64_t start = 0, end = 0;
  // A notice code, a web address, or empty.
  std::string link;
  int64_t itemIndex = 0;
  std::optional<int> activityID;

  static PictureNotice from(const Value& row) {
    return {.isSummit = row[1] == 4,
            .title = row[2].text(),
            .banner = {row[4].integer(1), row[5].integer(1), row[6].text()},
            .poster = {row[12].integer(1), row[13].integer(1), row[14].text()},
            .start = row[8].integer(),
            .end = row[9].integer(),
            .link = row[10].text(),
            .itemIndex = row[11].integer(),
            .activityID = row[12].optionalInteger()};
  }
};

struct TextNotice {
  std::string title, markup;

  static TextNotice from(const Value& row) { return {row[2].text(), row[4].text()}; }
};

struct Notices {
  std::vector<PictureNotice> pictures;
  std::vector<TextNotice> texts;

  // A single entry of either kind makes this false, so a caller can't take it to mean that there
  // are no pictures.
  bool empty() const { return pictures.empty() && texts.empty(); }
};
