#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/skin.hpp"

struct SkinRankRow {
  int64_t area = 0;
  std::string name;
  double value = 0;  // the servant's attributes, or the wife's intimacy
  int64_t userID = 0;

  static SkinRankRow from(const Value& row) {
    return {row[1].integer(), row[2].text(), row[4].number(), row[5].integer()};
  }
};

struct SkinRankOptions {
  std::vector<SkinRankRow> rankInfo;
  SkinType aType = SkinType::servant;
  int goalID = 0;
  Node parent;
};

namespace gNewUI {

// The players who hold one skin.
Popup pifuRankView(const SkinRankOptions& options);

}  // namespace gNewUI
