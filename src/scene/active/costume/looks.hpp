#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/award.hpp"

namespace costume {

// What one paid draw takes: gold, or pieces of a prop.
struct DrawPrice {
  bool isGold = false;
  int propID = 0;
  int64_t amount = 0;

  static DrawPrice from(const Value& entry);
};

// What the next draw takes: nothing while free draws are left.
struct DrawCost {
  int64_t goldCost = 0;
  std::optional<Award> prop;
};
DrawCost drawCost(int64_t haveUse, int64_t freeDraws, const DrawPrice& price);

struct FashionRow {
  int id = 0;
  int kind = 0;  // also names the row's pictures
  int number = 0;

  static FashionRow from(const Value& row) { return {row[1].asInt(), row[2].asInt(), row[3].asInt()}; }
  bool isLimited() const { return kind == 1; }
};

struct HeadRow {
  int headID = 0, propID = 0, kind = 0;  // 1 limited, 2 normal; another kind is in neither section

  static HeadRow from(const Value& row) { return {row[1].asInt(), row[2].asInt(), row[3].asInt()}; }
};

struct Notice {
  std::string name;
  int lookID = 0;

  static Notice from(const Value& row) { return {row[1].text(), row[2].asInt()}; }
};

// The rolling strip: limited then normal, each by id and numbered from 1; the second half first, so that
// number 1 stands at the centre of three copies.
struct Strip {
  std::vector<FashionRow> rows;
  int spcialID = 0, normalID = 0;  // the last of each kind as configured
};
Strip getClothList(const std::vector<FashionRow>& configured);
// Where number 1 stands when the strip is first built, counted from 1.
inline size_t centreOf(const Strip& strip) { return strip.rows.size() / 2 + 1; }

}  // namespace costume
