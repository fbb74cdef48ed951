#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "model/servant.hpp"
#include "model/skin.hpp"

// The player who is shown as a skin's holder.
struct SkinHolder {
  std::string name;
  int64_t area = 0;
  int64_t favor = 0, charm = 0;  // of the wife

  static SkinHolder from(const Value& row) {
    return {row[3].text(), row[4].integer(), row[5].integer(), row[6].integer()};
  }
};

// The holder's servant.
struct SkinWearer {
  Attributes attributes;
  std::vector<Leveled> books;

  static SkinWearer from(const Value& row) {
    return {{row[1].number(), row[2].number(), row[3].number(), row[4].number()}, row[6].rows<Leveled>()};
  }
};

struct SkinDetailsOptions {
  Node parent;
  Skin itemBaseConfig;
  std::optional<SkinHolder> itemData;
  SkinWearer infoData;
};

namespace gNewUI {

Popup dermaDetailsView(const SkinDetailsOptions& options);

}  // namespace gNewUI
