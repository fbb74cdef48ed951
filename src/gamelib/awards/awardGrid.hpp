#pragma once

#include <optional>
#include <vector>

#include "gamelib/awards/awardIcon.hpp"

// Lists of awards as tappable icons: `root["_gAward"].add(gUI::createAwardIconTable(tier.awards))`.
namespace gUI {

class AwardGrid : public Handle<AwardGrid> {
 public:
  // In slot order.
  std::vector<AwardIcon> icons() const;
  AwardGrid closeLight() const;
};

// The lines that the awards fill.
int awardRowCount(const Awards& awards, int columns = 5);

struct AwardTableOptions {
  std::optional<int> rows;  // by default as many as the awards need
  double spacing = 125;
  double rowStep = 112;
  int columns = 5;
  bool stopAtEnd = false;  // no empty frames after the last award
};
// Glowing icons at 0.87. The first stands at (spacing, 180); rows are `rowStep` apart.
AwardGrid createAwardIconTable(const Awards& awards, const AwardTableOptions& options = {});
// The same, a slot every 10 ms.
AwardGrid createAwardIconTableDelay(const Awards& awards, const AwardTableOptions& options = {});

struct AwardRowsOptions {
  int columns = 5;
  double step = 125;
  std::optional<double> rowStep;  // by default the step
  double scale = 0.87;
  // A list that fits one row is centred with this gap; without it, it keeps to the columns.
  std::optional<double> gap = 10;
  bool fillsLastRow = false;  // with empty frames
  bool hasGlow = false;
  Millis glowTime = 600ms;
};
// The origin is the middle of the first row.
AwardGrid createAwardRows(const Awards& awards, const AwardRowsOptions& options = {});

// Rows from (-250, 180); a single row is centred on x 0.
AwardGrid createAwardIconList(const Awards& awards, int rowNum = 5, double iRowX = 125);

}  // namespace gUI
