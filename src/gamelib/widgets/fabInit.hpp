#pragma once

#include "cUI/prefab.hpp"

// Turns pieces of a layout into working controls.
namespace gFabInit {

struct ButtonOptions {
  double size = 22;  // of the caption, when one is given
  double width = 0, height = 0;
};
// Only the first call on a piece counts. `Prefab::button` works without it.
cui::Button initButtonFab(Node piece, std::optional<std::string> caption = {},
                          const ButtonOptions& options = {});

// Tabs count from 1.
struct TabGroup {
  std::vector<cui::Button> tTabs;
  int iOpenIndex = 1;
  Fn<void(int)> onTabClick;
};
// Selects the opening tab at once, and returns the function that selects a tab.
Fn<void(int)> initTabGroup(const TabGroup& group);

struct ViewTitle {
  std::string title;
  Callback onClose;
  bool hasRule = false;
  Callback onRule;
};
void initViewTitle(Prefab bar, const ViewTitle& title);

}  // namespace gFabInit
