#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/navigation/bound.hpp"
#include "scene/active/regression/regressionViewModel.hpp"

namespace regression {

// What the frame lends to a page. The model outlives both nodes.
struct PageHost {
  Node screen, area;
  RegressionViewModel& model;
  Callback leave;

  // Builds a page's layout into the area, with its close button and rules button.
  Prefab open(std::string_view builder, Section section) const;
  // Binds the page's own names and its count-down, written at each change of the model and each second.
  void bind(Prefab page, Section section, cui::Bindings bindings, BindOptions options = {}) const;
  // With a toast.
  bool refusesAsEnded(Section section) const;
};

Prefab createPiece(std::string_view builder, const Value& with = {});
// One of the numbers that the layout names.
double number(std::string_view name);
// A row of the sign and task lists, its frame `_imgBg` tall enough for its awards at `lineStep` a line.
Prefab createAwardRow(std::string_view builder, const Awards& awards, double lineStep);

void showSignPage(const PageHost& host);
void showTaskPage(const PageHost& host);
void showGiftPage(const PageHost& host);

}  // namespace regression
