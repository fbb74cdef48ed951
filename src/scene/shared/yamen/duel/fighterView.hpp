#pragma once

#include <memory>
#include <string>

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/records.hpp"

// One side of the replay's stage: the figure, its hit-point bar and its name panel.
namespace yamen::duel {

struct FighterView {
  // What the stage's bindings show of this side.
  struct Panel {
    std::string name, attr, hp;
  };

  Node figure;  // scaled by `scale`; the blows grow and shrink it from there
  double scale = 1;
  cui::Progress front, back;
  Node hpText;   // the line that the roll of the hit points runs on
  Prefab stage;  // updated when the panel changes
  std::shared_ptr<Panel> panel = std::make_shared<Panel>();

  // The stage's bindings of this side, as `{side}Name`, `{side}Attr` and `{side}Hp`.
  cui::Bindings bindings(const std::string& side) const;
  // Refreshes the name panel from the record.
  void showName(const yamen::Fighter& fighter) const;
  void showHp(int64_t hp, int64_t maxHP) const;
  // The bars and their text move from `from` to the record's hit points.
  void lowerHp(int64_t from, const yamen::Fighter& fighter) const;
};

std::string hpText(int64_t hp, int64_t maxHP);

}  // namespace yamen::duel
