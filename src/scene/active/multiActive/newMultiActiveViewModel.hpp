#pragma once

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/multiActive/themeRules.hpp"

namespace newMultiActive {

// One listed theme.
struct ListedTheme {
  ActivityTime time;
  bool isAreaFlag = false;
};

// What the theme's red-point record holds, as the theme's own screen last wrote it.
struct ThemeVisit {
  int64_t last = 0;
  bool isAwardLeft = false;
  std::optional<std::pair<int64_t, int64_t>> day;
  bool isPackLeft = false;

  static ThemeVisit from(const Value& cells);
};

// Whether a theme's dot shows; `isPropRed` adds the clause of a limited pack still to buy.
bool isShowSingleRed(const ActivityTime& time, const ThemeVisit& visit, bool isPropRed, int64_t now);
// Running themes before ended ones, cross-server before local, each by end descending and then by id.
std::vector<ListedTheme> listOrder(std::vector<ListedTheme> themes, int64_t now);

class NewMultiActiveViewModel : public ViewModel, public entryBar::OwnDot {
 public:
  // Both ends included, unlike a theme's own open test.
  std::vector<ListedTheme> getAllOpenActive() const;
  bool getIsOpen(int = 0) const override { return !getAllOpenActive().empty(); }
  bool isShowOutSideRed(int = 0) const override;
  bool isShowSingleRed(const ListedTheme& theme, bool isPropRed) const;
  std::optional<multiActive::ThemeRow> getMultiActiveMsgConfig(int activeID, bool isAreaFlag) const;
  // The open themes, in the list's order, as the screen opens, with or without a request.
  void mapEntered(const Value& enterData) override;

  std::vector<ListedTheme> tActiveConfig;
};

}  // namespace newMultiActive
